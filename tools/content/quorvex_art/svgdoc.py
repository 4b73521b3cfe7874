"""Reading a topic's drawing: views, sections, their attributes, and the
geometry imported from art packages (docs/content.md, "Authoring a topic's art")."""

import copy
import math
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)

VIEWS = ("front", "back")
LEVELS = ("1", "2", "1+2")
DIVIDED = ("F", "M", "Y")
CODE_PATTERN = re.compile(r"^[A-Z][A-Z0-9_]*$")
HREF = "{%s}href" % XLINK_NS
# Attributes of editors that mean nothing to a renderer.
EDITOR_NAMESPACES = ("http://www.inkscape.org/namespaces/inkscape", "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd")


class ArtError(Exception):
    """A drawing that breaks the authoring rules; the message says where."""


def local(tag):
    return tag.split("}", 1)[1] if "}" in tag else tag


def svg(tag):
    return "{%s}%s" % (SVG_NS, tag)


def classes(element):
    return (element.get("class") or "").split()


def set_paint(element, prop, value):
    """Sets a paint property both as attribute and in the style, so that it wins."""
    element.set(prop, value)
    style = element.get("style") or ""
    kept = [part for part in style.split(";") if part.strip() and part.split(":", 1)[0].strip() != prop]
    kept.append("%s:%s" % (prop, value))
    element.set("style", ";".join(kept))


def drop_paint(element, props=("fill", "stroke", "fill-opacity", "stroke-opacity", "opacity")):
    for prop in props:
        element.attrib.pop(prop, None)
    style = element.get("style")
    if style is not None:
        kept = [part for part in style.split(";") if part.strip() and part.split(":", 1)[0].strip() not in props]
        if kept:
            element.set("style", ";".join(kept))
        else:
            del element.attrib["style"]


@dataclass
class Section:
    code: str
    view: str
    element: ET.Element
    level: str
    divided: str
    parts: list = field(default_factory=list)
    label: tuple = None  # SVG user units, when the drawing fixes it

    @property
    def element_id(self):
        return self.code + ("b" if self.view == "back" else "")

    def in_level(self, level):
        return str(level) in self.level.split("+")


@dataclass
class Frame:
    """The drawing's frame, widened symmetrically so that the key textures
    have even sizes (their centre pixel must sit on the origin)."""
    width: float
    height: float
    pad_x: float
    pad_y: float

    @property
    def full_width(self):
        return self.width + 2 * self.pad_x

    @property
    def full_height(self):
        return self.height + 2 * self.pad_y

    def view_box(self):
        return "%g %g %g %g" % (-self.pad_x, -self.pad_y, self.full_width, self.full_height)

    def to_world(self, x, y):
        """SVG user units of the drawing to world units about the origin (y up)."""
        return ((x - self.width / 2) / 100.0, (self.height / 2 - y) / 100.0)


@dataclass
class Topic:
    path: Path
    root: ET.Element
    frame: Frame
    views: dict  # view name -> <g> element
    sections: list  # Section, in document order
    accent: str = None
    pixels_per_unit: int = None
    warnings: list = field(default_factory=list)

    def codes(self):
        seen = []
        for section in self.sections:
            if section.code not in seen:
                seen.append(section.code)
        return seen

    def on_view(self, view):
        return [s for s in self.sections if s.view == view]

    def find(self, code, view):
        for section in self.sections:
            if section.code == code and section.view == view:
                return section
        return None


# ---------------------------------------------------------------- imports

class PackageFiles:
    """SVG files of the art packages, read once each."""

    def __init__(self, packages_dir):
        self.packages_dir = Path(packages_dir) if packages_dir else None
        self.cache = {}

    def load(self, relative, where):
        if self.packages_dir is None:
            raise ArtError("%s: imports %s, but no art packages folder was given" % (where, relative))
        parts = PurePosixPath(relative).parts
        if not parts or PurePosixPath(relative).is_absolute() or ".." in parts:
            raise ArtError("%s: import path %r must stay inside the packages folder" % (where, relative))
        path = self.packages_dir.joinpath(*parts)
        if relative not in self.cache:
            if not path.is_file():
                raise ArtError("%s: imported file %s not found (are the art packages fetched?)" % (where, path))
            self.cache[relative] = ET.parse(path).getroot()
        return self.cache[relative]


def find_with_ancestors(root, element_id):
    """The element with that id and its ancestors below the root, outermost first."""
    stack = [(root, [])]
    while stack:
        node, chain = stack.pop()
        for child in node:
            if child.get("id") == element_id:
                return child, chain
            stack.append((child, chain + [child]))
    return None, None


def split_subpaths(d, keep, where):
    pieces = [p for p in re.split(r"(?=[Mm])", d) if p.strip()]
    chosen = []
    for index in keep:
        if index < 0 or index >= len(pieces):
            raise ArtError("%s: data-subpaths index %d, the path has %d subpaths" % (where, index, len(pieces)))
        piece = pieces[index].strip()
        if piece.startswith("m") and index != 0:
            raise ArtError("%s: subpath %d starts with a relative move; only absolute ones can be picked" % (where, index))
        chosen.append(piece)
    return " ".join(chosen)


def clean_copy(element, source_root, where, depth=0):
    """A copy ready to sit in our drawing: editor attributes, ids and titles
    dropped, <use> references inlined, the source's own paint removed from
    the copied element so that the importing element's paint applies."""
    if depth > 16:
        raise ArtError("%s: <use> references nest too deep" % where)
    if local(element.tag) == "use":
        target_id = (element.get(HREF) or element.get("href") or "").lstrip("#")
        target, _ = find_with_ancestors(source_root, target_id)
        if target is None:
            raise ArtError("%s: <use> refers to a missing element %r" % (where, target_id))
        group = ET.Element(svg("g"))
        if depth > 0:
            for name in ("style", "fill", "stroke", "class"):
                if element.get(name) is not None:
                    group.set(name, element.get(name))
        transforms = [element.get("transform") or "",
                      "translate(%s,%s)" % (element.get("x") or "0", element.get("y") or "0")]
        group.set("transform", " ".join(t for t in transforms if t))
        # As with an import, the referenced element's own paint gives way to the reference's.
        inner = clean_copy(target, source_root, where, depth + 1)
        drop_paint(inner)
        group.append(inner)
        return group
    result = ET.Element(element.tag)
    for name, value in element.attrib.items():
        if name == "id" or any(name.startswith("{%s}" % ns) for ns in EDITOR_NAMESPACES):
            continue
        result.set(name, value)
    for child in element:
        if local(child.tag) in ("title", "desc", "metadata") or not isinstance(child.tag, str):
            continue
        result.append(clean_copy(child, source_root, where, depth + 1))
    if depth == 0:
        drop_paint(result)
    return result


def resolve_imports(root, packages):
    for element in list(root.iter()):
        reference = element.get("data-import")
        if reference is None:
            continue
        where = "element %s" % (element.get("id") or local(element.tag))
        if local(element.tag) != "g":
            raise ArtError("%s: data-import belongs on a <g>" % where)
        relative, _, target_id = reference.partition("#")
        if not target_id:
            raise ArtError("%s: data-import %r names no element (file#id)" % (where, reference))
        source_root = packages.load(relative, where)
        target, chain = find_with_ancestors(source_root, target_id)
        if target is None:
            raise ArtError("%s: %s has no element %r" % (where, relative, target_id))
        imported = clean_copy(target, source_root, where)
        subpaths = element.get("data-subpaths")
        if subpaths is not None:
            if local(imported.tag) != "path":
                raise ArtError("%s: data-subpaths needs an imported <path>" % where)
            keep = [int(i) for i in subpaths.split()]
            imported.set("d", split_subpaths(imported.get("d"), keep, where))
        # The source's enclosing transforms, outermost first.
        holder = element
        for ancestor in chain:
            if ancestor.get("transform"):
                group = ET.SubElement(holder, svg("g"), {"transform": ancestor.get("transform")})
                holder = group
        holder.append(imported)
        for name in ("data-import", "data-subpaths"):
            element.attrib.pop(name, None)


# ---------------------------------------------------------------- the model

def parse_length(value, what):
    if value is None:
        raise ArtError("the root <svg> needs %s" % what)
    match = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", value)
    if not match:
        raise ArtError("the root <svg> %s %r is not a plain number of user units" % (what, value))
    return float(match.group(1))


def read_frame(root):
    width = parse_length(root.get("width"), "width")
    height = parse_length(root.get("height"), "height")
    box = (root.get("viewBox") or "").replace(",", " ").split()
    if len(box) != 4 or [float(v) for v in box] != [0.0, 0.0, width, height]:
        raise ArtError('the root <svg> needs viewBox="0 0 %g %g", the same as its width and height' % (width, height))
    # Key textures are a quarter of the user units and must have even sizes.
    step = 8.0
    full_width = math.ceil(width / step) * step
    full_height = math.ceil(height / step) * step
    return Frame(width, height, (full_width - width) / 2, (full_height - height) / 2)


def section_code(element, view):
    """The section code an element's id gives on a view, else None."""
    element_id = element.get("id")
    if element_id is None:
        return None
    if view == "back":
        return element_id[:-1] if element_id.endswith("b") and CODE_PATTERN.match(element_id[:-1]) else None
    return element_id if CODE_PATTERN.match(element_id) else None


def read_label(element, where):
    value = element.get("data-label")
    if value is None:
        return None
    parts = value.replace(",", " ").split()
    if len(parts) != 2:
        raise ArtError('%s: data-label needs "x y"' % where)
    return (float(parts[0]), float(parts[1]))


def read_sections(view_name, view, errors, warnings):
    sections = []

    def visit(node, inside):
        for child in node:
            if not isinstance(child.tag, str):
                continue
            code = section_code(child, view_name)
            level = child.get("data-level")
            where = "%s (%s view)" % (child.get("id"), view_name)
            if level is not None and code is None:
                errors.append("%s: has data-level, but its id is no section code%s" % (
                    where, " followed by 'b'" if view_name == "back" else ""))
            elif code is not None and level is None:
                warnings.append("%s: looks like a section but has no data-level; drawn as a plain element" % where)
                code = None
            if code is None:
                visit(child, inside)
                continue
            if inside:
                errors.append("%s: a section inside section %s" % (where, inside))
            divided = child.get("data-divided") or ""
            if level not in LEVELS:
                errors.append('%s: data-level %r, expected "1", "2" or "1+2"' % (where, level))
            if divided and divided not in DIVIDED:
                errors.append('%s: data-divided %r, expected "F", "M" or "Y"' % (where, divided))
            try:
                label = read_label(child, where)
            except ArtError as error:
                errors.append(str(error))
                label = None
            parts = (child.get("data-parts") or "").split()
            sections.append(Section(code, view_name, child, level, divided, parts, label))
            visit(child, child.get("id"))

    visit(view, None)
    return sections


def check_sections(topic, errors):
    for view in VIEWS:
        seen = set()
        for section in topic.on_view(view):
            where = "%s (%s view)" % (section.element_id, view)
            if section.code in seen:
                errors.append("%s: the code appears twice on this view" % where)
            seen.add(section.code)
            if section.parts:
                if section.level != "1":
                    errors.append('%s: a section made of parts is a basic section: data-level="1"' % where)
                if local(section.element.tag) != "g" or any(
                        isinstance(c.tag, str) and local(c.tag) not in ("title", "desc") for c in section.element):
                    errors.append("%s: a section made of parts draws nothing of its own" % where)
                for code in section.parts:
                    part = topic.find(code, view)
                    if part is None:
                        errors.append("%s: part %s is not on this view" % (where, code))
                    elif part.level != "2" or part.divided != "Y":
                        errors.append('%s: part %s needs data-level="2" data-divided="Y"' % (where, code))
    for code in topic.codes():
        front, back = topic.find(code, "front"), topic.find(code, "back")
        if front and back and (front.level, front.divided) != (back.level, back.divided):
            errors.append("%s: data-level and data-divided differ between the front and the back" % code)


def load_topic(path, packages_dir=None):
    path = Path(path)
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ArtError("%s: not a well-formed SVG file: %s" % (path, error))
    if root.tag != svg("svg"):
        raise ArtError("%s: the root element is not an SVG <svg>" % path)
    resolve_imports(root, PackageFiles(packages_dir))
    frame = read_frame(root)
    views = {}
    errors = []
    for child in root:
        if isinstance(child.tag, str) and local(child.tag) == "g" and child.get("id") in VIEWS:
            views[child.get("id")] = child
        elif isinstance(child.tag, str) and local(child.tag) == "g" and child.get("id") == "icon":
            # It would be drawn into every picture: the menu takes its icon from art/icons/topics.
            errors.append('<g id="icon">: the menu icon is art/icons/topics/%s.svg; remove the group'
                          % path.parent.name)
    if "front" not in views:
        raise ArtError('%s: no top-level <g id="front">' % path)
    warnings = []
    sections = []
    for view in VIEWS:
        if view in views:
            sections += read_sections(view, views[view], errors, warnings)
    pixels = root.get("data-pixels-per-unit")
    topic = Topic(path, root, frame, views, sections, root.get("data-accent"),
                  int(pixels) if pixels and pixels.isdigit() else None, warnings)
    if pixels is not None and topic.pixels_per_unit is None:
        errors.append("data-pixels-per-unit %r is not a whole number" % pixels)
    if topic.accent is not None and not re.fullmatch(r"#[0-9A-Fa-f]{6}", topic.accent):
        errors.append("data-accent %r is not #RRGGBB" % topic.accent)
    if not sections:
        errors.append("no sections: elements with an upper-case code as id and data-level")
    check_sections(topic, errors)
    if "back" in views:
        for element in views["back"].iter():
            if element.get("data-sex"):
                topic.warnings.append("data-sex on the back view has no effect: the back picture serves girl and boy")
                break
    if errors:
        raise ArtError("\n".join("%s: %s" % (path.name, e) for e in errors))
    return topic


def without(root, keep_view):
    """A copy of the document with only one view left."""
    document = copy.deepcopy(root)
    for child in list(document):
        if isinstance(child.tag, str) and local(child.tag) == "g" and child.get("id") in VIEWS and child.get("id") != keep_view:
            document.remove(child)
    return document
