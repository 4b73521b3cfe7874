"""Section regions: each section's mask, the colour-key textures painted from
them in drawing order, the tappable-size check, and the points well inside a
region where its label and hint anchor go."""

import copy
import hashlib

import numpy as np
from scipy import ndimage

from . import catalogue
from .raster import render
from .svgdoc import VIEWS, local

RESOURCE_TAGS = {"defs", "style", "clipPath", "linearGradient", "radialGradient", "pattern", "mask", "marker", "symbol"}


def assign_keys(codes):
    """A colour key per code: six upper-case hexadecimal digits, unique,
    stable for a code whatever the other sections are, never black (the
    keys' background)."""
    keys, used = {}, set()
    for code in codes:
        salt = 0
        while True:
            digest = hashlib.sha1(("%s#%d" % (code, salt)).encode()).hexdigest()[:6].upper()
            if digest not in used and digest != "000000":
                break
            salt += 1
        keys[code] = digest
        used.add(digest)
    return keys


def key_value(key):
    """A colour key as the packed value of an opaque RGBA pixel."""
    r, g, b = int(key[0:2], 16), int(key[2:4], 16), int(key[4:6], 16)
    return np.array([r, g, b, 255], dtype=np.uint8).view(np.uint32)[0]


def key_size(frame):
    scale = catalogue.KEY_PIXELS_PER_UNIT / catalogue.SVG_UNITS_PER_UNIT
    return int(round(frame.full_width * scale)), int(round(frame.full_height * scale))


class Isolator:
    """Documents that draw one element of the drawing and nothing else."""

    def __init__(self, root):
        self.root = root
        self.parents = {child: parent for parent in root.iter() for child in parent}

    def _shell(self, node):
        shell = copy.copy(node)
        shell[:] = []
        for child in node:
            if isinstance(child.tag, str) and local(child.tag) in RESOURCE_TAGS:
                shell.append(copy.deepcopy(child))
        return shell

    def document(self, element):
        chain = []
        node = element
        while node is not self.root:
            chain.append(node)
            node = self.parents[node]
        chain.reverse()
        document = self._shell(self.root)
        holder = document
        for ancestor in chain[:-1]:
            shell = self._shell(ancestor)
            shell.set("opacity", "1")
            holder.append(shell)
            holder = shell
        holder.append(copy.deepcopy(element))
        return document


class Regions:
    """Masks, keys and regions of every section of a topic, in key pixels
    (rows from the top, as rendered)."""

    def __init__(self, topic):
        self.topic = topic
        self.width, self.height = key_size(topic.frame)
        self.keys = assign_keys(topic.codes())
        self.masks = {}
        isolator = Isolator(topic.root)
        for section in topic.sections:
            if section.parts:
                continue
            pixels = render(isolator.document(section.element), topic.frame, self.width, self.height, crisp=True)
            self.masks[(section.code, section.view)] = pixels[:, :, 3] > 0
        for section in topic.sections:
            if section.parts:
                mask = np.zeros((self.height, self.width), dtype=bool)
                for part in section.parts:
                    mask |= self.masks[(part, section.view)]
                self.masks[(section.code, section.view)] = mask
        self.textures = {}
        for view in VIEWS:
            if view in topic.views:
                for level in (1, 2):
                    self.textures[(view, level)] = self._paint(view, level)

    def _owner(self, section, level):
        """Whose key a section's drawing paints at a level: its own, the basic
        section it is a part of, or nobody's."""
        if section.in_level(level) and not section.parts:
            return section.code
        if section.divided == "Y" and not section.in_level(level):
            for whole in self.topic.on_view(section.view):
                if section.code in whole.parts and whole.in_level(level):
                    return whole.code
        return None

    def _paint(self, view, level):
        texture = np.zeros((self.height, self.width), dtype=np.uint32)
        for section in self.topic.on_view(view):
            owner = self._owner(section, level)
            if owner is not None:
                texture[self.masks[(section.code, view)]] = key_value(self.keys[owner])
        return texture

    def texture_rgba(self, view, level):
        return self.textures[(view, level)].view(np.uint8).reshape(self.height, self.width, 4)

    def region(self, code, view, level):
        texture = self.textures[(view, level)]
        return texture == key_value(self.keys[code])

    def stray_pixels(self, view, level):
        """Pixels that are neither a key nor the background (0 when all is well)."""
        texture = self.textures[(view, level)]
        allowed = np.isin(texture, [key_value(k) for k in self.keys.values()] + [0])
        return int((~allowed).sum())


def inner_distance(mask):
    """Distance of each region pixel to the nearest pixel outside it (the
    texture's edge counts as outside)."""
    padded = np.pad(mask, 1)
    return ndimage.distance_transform_edt(padded)[1:-1, 1:-1]


def largest_disc(mask):
    return float(inner_distance(mask).max()) if mask.any() else 0.0


def inner_point(mask):
    """A pixel well inside the region: among the pixels nearly as deep as the
    deepest, the one nearest their centre of mass, so that a crescent gets a
    point on its body and a round region its middle."""
    distance = inner_distance(mask)
    deepest = distance.max()
    rows, cols = np.nonzero(distance >= deepest * 0.85)
    centre_row, centre_col = rows.mean(), cols.mean()
    best = np.argmin((rows - centre_row) ** 2 + (cols - centre_col) ** 2)
    return int(rows[best]), int(cols[best]), float(deepest)


def pixel_to_world(row, col, width, height):
    """The centre of a key pixel (row from the top) in world units about the origin."""
    scale = float(catalogue.KEY_PIXELS_PER_UNIT)
    return ((col + 0.5 - width / 2) / scale, (height / 2 - (row + 0.5)) / scale)
