"""Builds one topic's content from its art folder (docs/content.md)."""

import hashlib
import json
import shutil
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from . import catalogue
from .labels import place_labels
from .pictures import picture_size, render_pictures
from .raster import save_png
from .regions import Regions, inner_point, largest_disc, pixel_to_world
from .svgdoc import VIEWS, ArtError, load_topic

VIEW_SUFFIX = {"front": "", "back": "b"}


@dataclass
class Report:
    topic: str
    warnings: list = field(default_factory=list)
    counts: dict = field(default_factory=dict)
    decoded_bytes: int = 0
    pixels_per_unit: int = 0


def read_names(path, codes):
    try:
        names = json.loads(path.read_text(encoding="utf-8"))
    except FileNotFoundError:
        raise ArtError("%s is missing" % path)
    except (json.JSONDecodeError, UnicodeDecodeError) as error:
        raise ArtError("%s: not JSON: %s" % (path, error))
    if not isinstance(names, dict):
        raise ArtError("%s: expected an object of codes" % path)
    errors = []
    for code in codes:
        entry = names.get(code)
        if not isinstance(entry, dict):
            errors.append("%s has no names" % code)
            continue
        for key in catalogue.NAME_KEYS:
            value = entry.get(key)
            if not isinstance(value, str) or not value.strip():
                errors.append("%s has no %s name" % (code, key))
    if errors:
        raise ArtError("%s: %s" % (path.name, "; ".join(errors)))
    extra = [code for code in names if code not in codes]
    return names, extra


def round_point(point):
    return [round(point[0], 4), round(point[1], 4)]


def check_tappable(topic, regions, report_errors):
    for section in topic.sections:
        for level in (1, 2):
            if not section.in_level(level):
                continue
            radius = largest_disc(regions.region(section.code, section.view, level))
            if radius < catalogue.MIN_TAP_RADIUS:
                report_errors.append(
                    "%s (%s view, level %d): too small to tap: its visible region holds a disc of %.1f key pixels "
                    "radius, at least %.0f are needed (widen it with class=\"hit\" children, or move it to a level "
                    "where it is bigger)" % (section.element_id, section.view, level, radius, catalogue.MIN_TAP_RADIUS))


def section_levels(section):
    return [level for level in (1, 2) if section.in_level(level)]


def overlay_of(regions, section, pixels_per_unit):
    """The overlay sprite (white, the region's pixels opaque) and where its
    centre sits, from the section's key pixels on its levels."""
    mask = np.zeros((regions.height, regions.width), dtype=bool)
    for level in section_levels(section):
        mask |= regions.region(section.code, section.view, level)
    rows, cols = np.nonzero(mask)
    top, bottom, left, right = rows.min(), rows.max() + 1, cols.min(), cols.max() + 1
    factor = pixels_per_unit // catalogue.KEY_PIXELS_PER_UNIT
    crop = mask[top:bottom, left:right].repeat(factor, axis=0).repeat(factor, axis=1)
    image = np.zeros(crop.shape + (4,), dtype=np.uint8)
    image[crop] = (255, 255, 255, 255)
    scale = float(catalogue.KEY_PIXELS_PER_UNIT)
    centre = ((left + right) / 2.0 - regions.width / 2.0) / scale, (regions.height / 2.0 - (top + bottom) / 2.0) / scale
    return image, centre


def anchor_region(regions, section):
    """Where the anchor must lie: in the region at every level of the
    section, so that a tap there finds it whichever level is played."""
    masks = [regions.region(section.code, section.view, level) for level in section_levels(section)]
    both = np.logical_and.reduce(masks)
    return both if both.any() else np.logical_or.reduce(masks)


def unique_files(pictures, name_of):
    """Writes each distinct picture once; answers {key: file name}."""
    by_digest, names = {}, {}
    for key, pixels in pictures.items():
        digest = hashlib.sha1(pixels.tobytes()).hexdigest()
        if digest not in by_digest:
            by_digest[digest] = (name_of(key), pixels)
        names[key] = by_digest[digest][0]
    return names, [entry for entry in by_digest.values()]


def data_divided(section):
    """The data file's "divided" of a section. Girl-only and boy-only stay as
    drawn; a section of one level only is "Y" (parts, the basic sections they
    make up, and the rest), so that outside the played level the game hides
    it without darkening it: only the sections a learner switches off show
    dark over the picture."""
    if section.divided in ("F", "M"):
        return section.divided
    return "Y" if section.level in ("1", "2") else section.divided


def build_topic(art_dir, out_dir, packages_dir=None, log=print):
    art_dir, out_dir = Path(art_dir), Path(out_dir)
    resource = art_dir.name
    if resource not in catalogue.RESOURCE_NAMES:
        raise ArtError("%s: the folder is named after no topic's resource name (%s, ...)" % (art_dir, catalogue.RESOURCE_NAMES[0]))
    topic = load_topic(art_dir / "topic.svg", packages_dir)
    report = Report(resource, list(topic.warnings))
    codes = topic.codes()
    names, extra = read_names(art_dir / "names.json", codes)
    if extra:
        report.warnings.append("names.json names codes the drawing lacks: %s" % ", ".join(extra))

    pixels_per_unit = topic.pixels_per_unit or catalogue.DEFAULT_PIXELS_PER_UNIT
    if pixels_per_unit not in catalogue.ALLOWED_PIXELS_PER_UNIT:
        raise ArtError("data-pixels-per-unit must be one of %s" % ", ".join(map(str, catalogue.ALLOWED_PIXELS_PER_UNIT)))
    report.pixels_per_unit = pixels_per_unit

    regions = Regions(topic)
    errors = []
    for (view, level) in regions.textures:
        stray = regions.stray_pixels(view, level)
        if stray:
            errors.append("%s keys at level %d: %d pixels are neither a key nor the background" % (view, level, stray))
    for section in topic.sections:
        for level in section_levels(section):
            if not regions.region(section.code, section.view, level).any():
                errors.append("%s (%s view, level %d): draws nothing, or later sections cover it all" % (
                    section.element_id, section.view, level))
    if errors:
        raise ArtError("\n".join(errors))
    check_tappable(topic, regions, errors)
    girl = [s for s in topic.sections if s.divided == "F"]
    boy = [s for s in topic.sections if s.divided == "M"]
    for g in girl:
        for b in boy:
            if g.view == b.view and (regions.masks[(g.code, g.view)] & regions.masks[(b.code, b.view)]).any():
                errors.append("%s and %s overlap: girl-only and boy-only sections share the keys" % (g.element_id, b.element_id))
    if errors:
        raise ArtError("\n".join(errors))

    pictures = render_pictures(topic, pixels_per_unit)

    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=".staging-", dir=out_dir) as staging:
        staging = Path(staging)
        topic_dir = staging / "topic"
        data_dir = staging / "data"
        topic_dir.mkdir()
        data_dir.mkdir()

        def picture_name(key):
            view, sex, tone = key
            return "%s%s-%d.png" % (view, "-boy" if sex == "M" else "", tone)

        files, distinct = unique_files(pictures, picture_name)
        decoded = 0
        for name, pixels in distinct:
            save_png(pixels, topic_dir / name)
            decoded += pixels.nbytes
        tones = len(catalogue.SKIN_TONES)

        def picture_list(view, sex):
            available = [k for k in pictures if k[0] == view and k[1] == sex]
            if not available:
                return []
            return [files[(view, sex, min(t, max(k[2] for k in available)))] for t in range(tones)]

        has_sexes = any(k[1] == "M" for k in pictures)
        description = {
            "gameID": catalogue.game_id(resource),
            "pixelsPerUnit": pixels_per_unit,
            "cameraSize": round(topic.frame.full_height / 200.0, 4),
            "pictures": {"front": picture_list("front", "F" if has_sexes else None)},
            "colorKeys": {},
            "colliders": [],
            "sections": [],
        }
        if topic.accent:
            description["accent"] = topic.accent.upper()
        if "back" in topic.views:
            description["pictures"]["back"] = picture_list("back", None)
        if has_sexes:
            description["pictures"]["frontBoy"] = picture_list("front", "M")

        for (view, level) in regions.textures:
            name = "keys-%s-%d.png" % (view, level)
            save_png(regions.texture_rgba(view, level), topic_dir / name)
            description["colorKeys"]["%s%d" % (view, level)] = name
            decoded += regions.width * regions.height * 4

        # Taps land where any picture draws.
        alpha = np.zeros(next(iter(pictures.values())).shape[:2], dtype=bool)
        for pixels in pictures.values():
            alpha |= pixels[:, :, 3] > 0
        rows, cols = np.nonzero(alpha)
        width, height = picture_size(topic, pixels_per_unit)
        left, right = cols.min() / pixels_per_unit - width / 2 / pixels_per_unit, (cols.max() + 1) / pixels_per_unit - width / 2 / pixels_per_unit
        top, bottom = height / 2 / pixels_per_unit - rows.min() / pixels_per_unit, height / 2 / pixels_per_unit - (rows.max() + 1) / pixels_per_unit
        description["colliders"].append({"box": {"center": round_point(((left + right) / 2, (top + bottom) / 2)),
                                                 "size": round_point((right - left, top - bottom))}})

        placements = {code: {} for code in codes}
        to_world = lambda row, col: pixel_to_world(row, col, regions.width, regions.height)
        for view in VIEWS:
            requests = []
            for section in topic.on_view(view):
                image, centre = overlay_of(regions, section, pixels_per_unit)
                overlay = section.element_id + ".png"
                save_png(image, topic_dir / overlay)
                decoded += image.nbytes
                anchor_mask = anchor_region(regions, section)
                row, col, _ = inner_point(anchor_mask)
                anchor = to_world(row, col)
                entry = {"overlay": overlay, "position": round_point(centre), "hint": round_point(anchor)}
                if view == "front":
                    entry["mark"] = round_point(anchor)
                placements[section.code][view] = entry
                longest = max((names[section.code][k] for k in catalogue.NAME_KEYS), key=len)
                fixed = section.label is not None
                preferred = topic.frame.to_world(*section.label) if fixed else anchor
                requests.append((section.code, anchor_mask, preferred, longest, fixed))
            for code, point in place_labels(requests, to_world).items():
                placements[code][view]["label"] = round_point(point)
        for code in codes:
            entry = {"code": code}
            entry.update(placements[code])
            description["sections"].append(entry)
        (topic_dir / "topic.json").write_text(json.dumps(description, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")

        keys = regions.keys
        data = []
        for code in codes:
            front, back = topic.find(code, "front"), topic.find(code, "back")
            section = front or back
            zone = "BOTH" if front and back else ("FRONT" if front else "BACK")
            data.append({"code": code, "level": section.level, "divided": data_divided(section), "zone": zone,
                         "color": keys[code]})
        (data_dir / ("%s-Data.json" % resource)).write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")
        for language in catalogue.NAME_KEYS:
            entries = [{"name": names[code][language]} for code in codes]
            (data_dir / ("%s-%s.json" % (resource, language))).write_text(
                json.dumps(entries, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")

        report.decoded_bytes = decoded
        if decoded > catalogue.DECODED_BUDGET_BYTES:
            raise ArtError("the pictures, keys and overlays decode to %.0f MB, more than the game scene's budget leaves "
                           "(%.0f MB): lower data-pixels-per-unit or the frame" % (
                               decoded / 1048576, catalogue.DECODED_BUDGET_BYTES / 1048576))
        report.counts = {"basic": sum(1 for c in codes if (topic.find(c, "front") or topic.find(c, "back")).in_level(1)),
                         "advanced": sum(1 for c in codes if (topic.find(c, "front") or topic.find(c, "back")).in_level(2))}

        for staged, final in ((topic_dir, out_dir / "topics" / resource), (data_dir, out_dir / "resources" / "Game" / resource)):
            final.parent.mkdir(parents=True, exist_ok=True)
            if final.exists():
                shutil.rmtree(final)
            shutil.move(str(staged), str(final))
    return report
