"""The palette and the strokes of the skeleton drawing: flat fills, a lighter
and a darker tone of each, outlines a little darker than the fill."""

from svgkit import offset_outline, path, smooth

BONE = "#EFE4C8"
BONE_LIGHT = "#FAF5E8"
BONE_SHADE = "#DDCBA2"
BONE_DEEP = "#C7AF80"
BONE_LINE = "#9E8557"
CAVITY = "#A48D66"
CAVITY_DEEP = "#8A7452"

BEHIND = "#E0D2AE"
BEHIND_LINE = "#B7A37A"

CARTILAGE = "#D5E3E7"
CARTILAGE_LIGHT = "#EAF2F4"
CARTILAGE_LINE = "#8FA9B2"

TOOTH = "#FBF8EF"
TOOTH_LINE = "#B3A582"

SKIN = "#E2AD89"
SKIN_SHADE = "#C58C68"

OUTLINE = 5
DETAIL = 3


def bone(points, fill=BONE, line=BONE_LINE, width=OUTLINE):
    """A bone's outline, filled."""
    return path(smooth(points), fill=fill, stroke=line, width=width, stroke_linejoin="round")


def bone_d(d, fill=BONE, line=BONE_LINE, width=OUTLINE, **kw):
    return path(d, fill=fill, stroke=line, width=width, stroke_linejoin="round", **kw)


def shade(points, fill=BONE_SHADE):
    return path(smooth(points), fill=fill)


def light(points, fill=BONE_LIGHT):
    return path(smooth(points), fill=fill)


def cavity(points, fill=CAVITY, line=BONE_LINE):
    """An opening or deep recess of a bone (orbit, foramen, fossa)."""
    return path(smooth(points), fill=fill, stroke=line, width=DETAIL, stroke_linejoin="round")


def line(points, colour=BONE_LINE, width=DETAIL, closed=False):
    """A detail line: a suture, a ridge, an edge seen on the surface."""
    return path(smooth(points, closed=closed), fill="none", stroke=colour, width=width,
                stroke_linecap="round", stroke_linejoin="round")


def cartilage(points):
    return path(smooth(points), fill=CARTILAGE, stroke=CARTILAGE_LINE, width=DETAIL + 1,
                stroke_linejoin="round")


def hit(points):
    """An undrawn part of a section's region that makes it easier to tap."""
    return path(smooth(points), fill="#FF00FF", class_="hit")


def hit_d(d):
    return path(d, fill="#FF00FF", class_="hit")


def halo(points, d):
    """A hit region hugging a bone's outline d units outside it, so that a
    slender bone stays easy to tap and its highlight reads as a glow."""
    return hit(offset_outline(points, d))
