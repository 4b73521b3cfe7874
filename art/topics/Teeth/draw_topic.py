"""Draws topic.svg beside this file: the permanent dentition in occlusal view
(front) and a lower first molar in mesiodistal section in its jaw (back).

    /usr/bin/python3 art/topics/Teeth/draw_topic.py            # rewrites topic.svg
    /usr/bin/python3 art/topics/Teeth/draw_topic.py --preview  # to stdout, hit areas hidden, for rsvg-convert
    /usr/bin/python3 art/topics/Teeth/draw_topic.py --hits     # to stdout, hit areas shown in green
"""
import math
import random
import re
import sys
from pathlib import Path

from svg_geometry import (fmt, pt, smooth_path, poly_path, sample_smooth, offset, clip_halfplane, lerp,
                          ellipse_points)

W, H = 1600, 2600
CX, CY = W / 2, H / 2

# ---------------------------------------------------------------- palette
TOOTH = "#F4EEDB"
TOOTH_LIGHT = "#FFFCF3"
TOOTH_LINE = "#B7A881"
TOOTH_GROOVE = "#C5B58C"
GUM = "#EE9CA7"
GUM_LIGHT = "#F6BBC3"
GUM_LINE = "#CF7482"
PALATE = "#F2AFB7"
PALATE_LIGHT = "#F8C9CE"
PALATE_LINE = "#D98491"
MOUTH_FLOOR = "#E6949E"
MOUTH_FLOOR_LINE = "#C97683"
SOFT_PALATE = "#E4939D"

ENAMEL = "#F8F7F0"
ENAMEL_LIGHT = "#FFFFFF"
ENAMEL_LINE = "#B9B6A6"
DENTIN = "#F0DDA8"
DENTIN_LIGHT = "#F7E9C2"
DENTIN_LINE = "#C9AE6E"
DENTIN_TUBULE = "#E3CB8E"
PULP = "#EE8C8C"
PULP_LIGHT = "#F5AAA8"
PULP_LINE = "#C9656A"
CEMENTUM = "#D9BE7E"
CEMENTUM_LINE = "#B59550"
PDL = "#E7A3A1"
PDL_LINE = "#C7787A"
PDL_FIBRE = "#D48A8B"
BONE = "#E9DCC3"
BONE_SPONGY = "#DCCAA8"
BONE_CORTEX = "#DCCBAA"
BONE_LINE = "#B9A27A"
CANAL = "#CDB58E"
ARTERY = "#D9493F"
ARTERY_LIGHT = "#EE7A6E"
ARTERY_LINE = "#A8302A"
VEIN = "#4E72C9"
VEIN_LIGHT = "#7A98DD"
VEIN_LINE = "#34539E"
NERVE = "#F3CD4F"
NERVE_LIGHT = "#F9E28F"
NERVE_LINE = "#C49A1F"

out = []


def emit(s):
    out.append(s)


def path(d, fill="none", stroke="none", sw=None, extra=""):
    a = ['d="%s"' % d]
    a.append('fill="%s"' % fill)
    if stroke != "none":
        a.append('stroke="%s"' % stroke)
        a.append('stroke-width="%s"' % fmt(sw if sw is not None else 3))
        a.append('stroke-linejoin="round"')
        a.append('stroke-linecap="round"')
    if extra:
        a.append(extra)
    return "<path %s/>" % " ".join(a)


def hit(d):
    return '<path class="hit" d="%s" fill="#000000"/>' % d


# ================================================================ FRONT: the arches
S = 19.0  # SVG units per mm on the arches

# Centre lines of the arches in mm (x to the patient's left seen from the
# front = viewer's right, y backwards from the incisors).
UPPER_CURVE = [(0, 0), (8, 2), (14, 6.6), (18.8, 13), (21.8, 20.8), (24.2, 29.6), (26.0, 39.5), (27.3, 49.5), (28.2, 58)]
LOWER_CURVE = [(0, 0), (5.4, 1.2), (10.6, 4.4), (15.0, 9.6), (18.3, 16.3), (20.9, 24.6), (22.9, 34.2), (24.4, 44.2), (25.4, 55)]

# (key, mesiodistal width, buccolingual depth) in mm, from the midline back.
UPPER_TEETH = [("CENTRAL_INCISOR", 8.5, 7.0), ("LATERAL_INCISOR", 6.6, 6.2), ("CANINE", 7.6, 8.1),
               ("FIRST_PREMOLAR", 7.0, 9.0), ("SECOND_PREMOLAR", 6.6, 8.9), ("FIRST_MOLAR", 10.2, 11.2),
               ("SECOND_MOLAR", 9.2, 11.0), ("THIRD_MOLAR", 8.6, 10.2)]
LOWER_TEETH = [("CENTRAL_INCISOR", 5.2, 6.0), ("LATERAL_INCISOR", 5.7, 6.4), ("CANINE", 7.0, 7.6),
               ("FIRST_PREMOLAR", 7.0, 7.6), ("SECOND_PREMOLAR", 7.1, 8.1), ("FIRST_MOLAR", 11.2, 10.4),
               ("SECOND_MOLAR", 10.5, 10.0), ("THIRD_MOLAR", 10.0, 9.6)]
GAP = 0.12  # mm between neighbouring teeth along the arch


class Curve:
    """A smooth arch centre line with arc-length lookup."""

    def __init__(self, pts):
        ext = [(-pts[1][0], pts[1][1])] + pts  # mirror point so the midline is smooth
        dense = sample_smooth(ext, closed=False, per_segment=40)
        # drop the mirrored first segment
        self.p = [q for q in dense if q[0] >= -1e-9]
        self.s = [0.0]
        for i in range(1, len(self.p)):
            self.s.append(self.s[-1] + math.dist(self.p[i - 1], self.p[i]))

    def at(self, s):
        s = max(0.0, min(s, self.s[-1]))
        lo, hi = 0, len(self.s) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.s[mid] <= s:
                lo = mid
            else:
                hi = mid
        t = (s - self.s[lo]) / ((self.s[hi] - self.s[lo]) or 1)
        c = lerp(self.p[lo], self.p[hi], t)
        tx, ty = self.p[hi][0] - self.p[lo][0], self.p[hi][1] - self.p[lo][1]
        ln = math.hypot(tx, ty) or 1
        return c, (tx / ln, ty / ln)


# Occlusal outlines in fractions of (width, depth): u from mesial (-) to
# distal (+), v from lingual (-) to buccal (+).
SHAPES = {
    "CENTRAL_INCISOR": [(-0.50, 0.30), (-0.38, 0.48), (0.0, 0.53), (0.38, 0.48), (0.50, 0.30), (0.42, 0.02),
                        (0.24, -0.34), (0.0, -0.50), (-0.24, -0.34), (-0.42, 0.02)],
    "LATERAL_INCISOR": [(-0.50, 0.24), (-0.36, 0.47), (0.0, 0.53), (0.36, 0.47), (0.50, 0.24), (0.42, -0.06),
                        (0.24, -0.38), (0.0, -0.50), (-0.24, -0.38), (-0.42, -0.06)],
    "CANINE": [(-0.50, 0.10), (-0.28, 0.42), (0.0, 0.53), (0.28, 0.42), (0.50, 0.10), (0.32, -0.30),
               (0.0, -0.50), (-0.32, -0.30)],
    "PREMOLAR": [(-0.50, 0.18), (-0.38, 0.45), (0.0, 0.53), (0.38, 0.45), (0.50, 0.18), (0.48, -0.20),
                 (0.34, -0.45), (0.0, -0.51), (-0.34, -0.45), (-0.48, -0.20)],
    "LOWER_PREMOLAR": [(-0.50, 0.15), (-0.36, 0.45), (0.0, 0.53), (0.36, 0.45), (0.50, 0.15), (0.42, -0.25),
                       (0.22, -0.47), (0.0, -0.50), (-0.22, -0.47), (-0.42, -0.25)],
    "UPPER_MOLAR": [(-0.50, 0.34), (-0.32, 0.50), (0.10, 0.51), (0.44, 0.42), (0.52, 0.06), (0.44, -0.32),
                    (0.18, -0.50), (-0.22, -0.48), (-0.47, -0.22)],
    "LOWER_MOLAR": [(-0.50, 0.28), (-0.36, 0.48), (0.05, 0.51), (0.36, 0.46), (0.51, 0.22), (0.50, -0.24),
                    (0.34, -0.48), (-0.05, -0.50), (-0.38, -0.47), (-0.51, -0.26)],
    "UPPER_THIRD_MOLAR": [(-0.50, 0.30), (-0.30, 0.50), (0.10, 0.50), (0.42, 0.34), (0.48, 0.0), (0.34, -0.34),
                          (0.05, -0.50), (-0.30, -0.44), (-0.48, -0.15)],
    "LOWER_THIRD_MOLAR": [(-0.50, 0.26), (-0.34, 0.48), (0.08, 0.50), (0.40, 0.40), (0.50, 0.10), (0.44, -0.28),
                          (0.22, -0.48), (-0.12, -0.50), (-0.42, -0.42), (-0.51, -0.15)],
}

# Occlusal details (open lines) in the same fractions.
DETAILS = {
    "CENTRAL_INCISOR": [[(-0.40, 0.30), (0.0, 0.36), (0.40, 0.30)], [(-0.14, -0.26), (0.0, -0.34), (0.14, -0.26)]],
    "LATERAL_INCISOR": [[(-0.38, 0.26), (0.0, 0.33), (0.38, 0.26)], [(-0.14, -0.28), (0.0, -0.36), (0.14, -0.28)]],
    "CANINE": [[(-0.38, 0.10), (-0.15, 0.2), (0.0, 0.24)], [(0.0, 0.24), (0.15, 0.2), (0.38, 0.10)], [(0.0, 0.2), (0.0, -0.28)]],
    "UPPER_PREMOLAR": [[(-0.30, 0.0), (0.0, 0.04), (0.30, 0.0)], [(-0.30, 0.0), (-0.38, 0.14)], [(-0.30, 0.0), (-0.38, -0.14)],
                       [(0.30, 0.0), (0.38, 0.14)], [(0.30, 0.0), (0.38, -0.14)]],
    "LOWER_PREMOLAR": [[(-0.26, -0.10), (0.0, -0.06), (0.26, -0.10)], [(0.0, -0.06), (0.0, 0.22)]],
    "UPPER_MOLAR": [[(-0.30, 0.10), (0.0, 0.02), (0.12, 0.02)], [(0.0, 0.02), (0.04, 0.44)],
                    [(0.12, 0.02), (0.22, -0.12), (0.30, -0.38)], [(-0.30, 0.10), (-0.36, -0.12)],
                    [(-0.10, -0.30), (0.12, -0.02)]],
    "LOWER_MOLAR": [[(-0.36, 0.0), (-0.05, 0.04), (0.22, -0.02), (0.38, 0.02)], [(-0.12, 0.02), (-0.10, 0.46)],
                    [(0.22, -0.02), (0.30, 0.40)], [(0.05, 0.03), (0.08, -0.46)]],
    "THIRD_MOLAR": [[(-0.30, 0.04), (-0.05, -0.04), (0.20, 0.06), (0.32, -0.06)], [(-0.05, -0.04), (0.0, 0.40)],
                    [(0.10, 0.02), (0.05, -0.40)]],
}


def shape_for(arch, key):
    if key in ("FIRST_PREMOLAR", "SECOND_PREMOLAR"):
        return SHAPES["PREMOLAR" if arch == "UPPER" else "LOWER_PREMOLAR"]
    if key in ("FIRST_MOLAR", "SECOND_MOLAR"):
        return SHAPES[arch + "_MOLAR"]
    if key == "THIRD_MOLAR":
        return SHAPES[arch + "_THIRD_MOLAR"]
    return SHAPES[key]


def details_for(arch, key):
    if key in ("FIRST_PREMOLAR", "SECOND_PREMOLAR"):
        return DETAILS[arch + "_PREMOLAR"]
    if key in ("FIRST_MOLAR", "SECOND_MOLAR"):
        return DETAILS[arch + "_MOLAR"]
    if key == "THIRD_MOLAR":
        return DETAILS["THIRD_MOLAR"]
    return DETAILS[key]


class Arch:
    def __init__(self, name, curve_pts, teeth, origin_y, direction):
        self.name = name
        self.curve = Curve(curve_pts)
        self.teeth = teeth
        self.oy = origin_y
        self.dir = direction  # +1: back is down the page (upper arch), -1: up (lower arch)
        self.place()

    def to_svg(self, p, side):
        return (CX + side * p[0] * S, self.oy + self.dir * p[1] * S)

    def place(self):
        self.slots = []  # (key, w, d, centre s)
        s = GAP / 2
        for key, w, d in self.teeth:
            self.slots.append((key, w, d, s + w / 2))
            s += w + GAP
        self.end_s = s

    def depth_at(self, s):
        # buccolingual depth of the tooth row at arc length s
        cs = [c for _, _, _, c in self.slots]
        ds = [d for _, _, d, _ in self.slots]
        if s <= cs[0]:
            return ds[0]
        for i in range(1, len(cs)):
            if s <= cs[i]:
                t = (s - cs[i - 1]) / (cs[i] - cs[i - 1])
                t = t * t * (3 - 2 * t)
                return ds[i - 1] + (ds[i] - ds[i - 1]) * t
        return ds[-1]

    def local(self, s, u, v):
        """mm point at arc length s moved u along the arch and v buccally."""
        c, t = self.curve.at(s)
        n = (t[1], -t[0])  # buccal normal (outward)
        return (c[0] + t[0] * u + n[0] * v, c[1] + t[1] * u + n[1] * v)

    def tooth_outline(self, key, w, d, cs, side, frac_pts, scale=1.0, shift=(0.0, 0.0)):
        pts = []
        for (fu, fv) in frac_pts:
            u = (fu * scale * 1.08 + shift[0]) * w
            v = (fv * scale + shift[1]) * d
            # follow the arch: place each outline point by its own arc length
            pts.append(self.to_svg(self.local(cs + u, 0.0, v), side))
        if side < 0:
            pts.reverse()
        return pts

    def tooth_svg(self, key, w, d, cs, side):
        shape = shape_for(self.name, key)
        outline = self.tooth_outline(key, w, d, cs, side, shape)
        light = self.tooth_outline(key, w, d, cs, side, shape, 0.74, (0.0, 0.07))
        parts = [path(smooth_path(outline), TOOTH, TOOTH_LINE, 3.2),
                 path(smooth_path(light), TOOTH_LIGHT)]
        for line in details_for(self.name, key):
            pts = [self.to_svg(self.local(cs + fu * w, 0.0, fv * d), side) for fu, fv in line]
            parts.append(path(smooth_path(pts, closed=False), "none", TOOTH_GROOVE, 2.6))
        return parts

    def band(self, out_margin, in_margin, cap):
        """Closed outline of the gum: buccal edge from one end round the
        front to the other end, capped behind the last molars, and the
        lingual edge back."""
        n = 90
        end = self.end_s
        buccal, lingual = [], []
        for i in range(n + 1):
            s = end * i / n
            d = self.depth_at(s) / 2
            buccal.append(self.local(s, 0, d + out_margin))
            lingual.append(self.local(s, 0, -d - in_margin))
        capc = []
        d_end = self.slots[-1][2] / 2
        for i in range(1, 12):
            a = math.pi * i / 12
            # half ellipse behind the last tooth
            v = (d_end + out_margin) * math.cos(a) - (in_margin - out_margin) * (1 - math.cos(a)) / 2
            capc.append(self.local(end + cap * math.sin(a), 0, v))
        right = buccal + capc + list(reversed(lingual))
        return right


def arch_band_outline(arch, out_margin, in_margin, cap):
    """Closed SVG outline of a horseshoe band around the tooth row."""
    n = 90
    end = arch.end_s
    buccal, lingual = [], []
    for i in range(n + 1):
        s = end * i / n
        d = arch.depth_at(s) / 2
        buccal.append(arch.local(s, 0, d + out_margin))
        lingual.append(arch.local(s, 0, -d - in_margin))
    d_end = arch.slots[-1][2] / 2
    cap_pts = []
    for i in range(1, 14):
        a = math.pi * i / 14
        mid = (out_margin - in_margin) / 2
        half = d_end + (out_margin + in_margin) / 2
        cap_pts.append(arch.local(end + cap * math.sin(a), 0, mid + half * math.cos(a)))
    right = [arch.to_svg(p, 1) for p in buccal] + [arch.to_svg(p, 1) for p in cap_pts] + \
            [arch.to_svg(p, 1) for p in reversed(lingual)]
    left = [arch.to_svg(p, -1) for p in lingual] + [arch.to_svg(p, -1) for p in reversed(cap_pts)] + \
           [arch.to_svg(p, -1) for p in reversed(buccal)]
    # right: buccal midline -> back -> lingual midline; left: lingual midline -> back -> buccal midline
    return right[1:-1] + left[1:-1]


def lingual_edge(arch, in_margin, side):
    n = 90
    pts = []
    for i in range(n + 1):
        s = arch.end_s * i / n
        d = arch.depth_at(s) / 2
        pts.append(arch.to_svg(arch.local(s, 0, -d - in_margin), side))
    return pts


def front_view():
    upper = Arch("UPPER", UPPER_CURVE, UPPER_TEETH, CY - 1185, 1)
    lower = Arch("LOWER", LOWER_CURVE, LOWER_TEETH, CY + 1185, -1)
    GUM_OUT, GUM_IN, CAP = 3.9, 3.0, 5.2

    emit('<g id="front">')
    # --- plain: the start of the soft palate behind the hard palate, and the
    # floor of the mouth inside the lower arch (the tongue lifted away)
    ul = lingual_edge(upper, GUM_IN - 0.3, 1)
    end_u = ul[-1]
    half = end_u[0] - CX
    soft = [(CX - half - 6, end_u[1] - 30), (CX, end_u[1] - 20), (CX + half + 6, end_u[1] - 30),
            (CX + half * 0.8, end_u[1] + 55), (CX, end_u[1] + 80), (CX - half * 0.8, end_u[1] + 55)]
    emit(path(smooth_path(soft, tension=0.8), SOFT_PALATE, PALATE_LINE, 3))
    ll = lingual_edge(lower, GUM_IN - 0.3, 1)
    half = ll[-1][0] - CX
    floor = [p for p in ll] + [(CX + half * 0.75, ll[-1][1] - 30), (CX, ll[-1][1] - 55),
                               (CX - half * 0.75, ll[-1][1] - 30)] + \
            [(2 * CX - p[0], p[1]) for p in reversed(ll)]
    emit(path(poly_path(floor), MOUTH_FLOOR, MOUTH_FLOOR_LINE, 3))
    inner = [lerp((CX, (ll[0][1] + ll[-1][1]) / 2 + 60), p, 0.62) for p in floor[::4]]
    emit(path(smooth_path(inner), "#EBA3AC"))
    # lingual frenulum with the sublingual caruncles either side of it
    fy = ll[0][1]
    emit(path(smooth_path([(CX, fy - 40), (CX, fy - 330)], closed=False), "none", MOUTH_FLOOR_LINE, 5))
    for side in (-1, 1):
        emit(path(smooth_path(ellipse_points(CX + side * 34, fy - 70, 20, 15, 10)), "#F0B0B8", MOUTH_FLOOR_LINE, 2.5))
        fold = [(CX + side * 50, fy - 90), (CX + side * 110, fy - 240), (CX + side * 170, fy - 420)]
        emit(path(smooth_path(fold, closed=False), "none", "#DB8892", 4))

    # --- S_HARD_PALATE
    pal = [p for p in ul] + [(2 * CX - p[0], p[1]) for p in reversed(ul)]
    emit('<g id="S_HARD_PALATE" data-level="1+2">')
    emit(path(poly_path(pal), PALATE, PALATE_LINE, 3))
    # lighter centre, median raphe, incisive papilla and the transverse rugae
    inner = [lerp((CX, (ul[0][1] + ul[-1][1]) / 2), p, 0.72) for p in pal[::3]]
    emit(path(smooth_path(inner), PALATE_LIGHT))
    emit(path(smooth_path([(CX, ul[0][1] + 70), (CX, ul[-1][1] - 30)], closed=False), "none", PALATE_LINE, 3))
    emit(path(smooth_path(ellipse_points(CX, ul[0][1] + 40, 30, 40, 10)), "#F6C0C6", PALATE_LINE, 2.5))
    for i, (y, spread) in enumerate([(130, 150), (200, 190), (272, 215), (345, 225)]):
        for side in (-1, 1):
            y0 = ul[0][1] + y
            pts = [(CX + side * 20, y0 + 5), (CX + side * spread * 0.35, y0 - 18), (CX + side * spread * 0.7, y0 + 8),
                   (CX + side * spread, y0 - 10)]
            emit(path(smooth_path(pts, closed=False), "none", PALATE_LINE, 4))
    emit('</g>')

    # --- S_GUM (both arches)
    emit('<g id="S_GUM" data-level="1+2">')
    for arch in (upper, lower):
        band = arch_band_outline(arch, GUM_OUT, GUM_IN, CAP)
        emit(path(smooth_path(band, tension=0.6), GUM, GUM_LINE, 3.2))
        # a lighter line along the buccal gum (the ridge)
        ridge = [arch.to_svg(arch.local(arch.end_s * i / 60, 0, arch.depth_at(arch.end_s * i / 60) / 2 + GUM_OUT * 0.45), 1)
                 for i in range(61)]
        emit(path(smooth_path(ridge, closed=False), "none", GUM_LIGHT, 18, 'stroke-opacity="0.9"'))
        emit(path(smooth_path([(2 * CX - p[0], p[1]) for p in ridge], closed=False), "none", GUM_LIGHT, 18,
                  'stroke-opacity="0.9"'))
    emit('</g>')

    # --- the teeth, one section per tooth type and arch (both sides)
    for arch in (upper, lower):
        for key, w, d, cs in arch.slots:
            code = "S_%s_%s" % (arch.name, key)
            emit('<g id="%s" data-level="2" data-divided="Y">' % code)
            for side in (-1, 1):
                for p in arch.tooth_svg(key, w, d, cs, side):
                    emit(p)
            emit('</g>')

    # --- basic sections made of the tooth types
    groups = [("S_INCISORS", ["CENTRAL_INCISOR", "LATERAL_INCISOR"]), ("S_CANINES", ["CANINE"]),
              ("S_PREMOLARS", ["FIRST_PREMOLAR", "SECOND_PREMOLAR"]), ("S_MOLARS", ["FIRST_MOLAR", "SECOND_MOLAR"]),
              ("S_WISDOM_TEETH", ["THIRD_MOLAR"])]
    for code, keys in groups:
        parts = " ".join("S_%s_%s" % (a, k) for a in ("UPPER", "LOWER") for k in keys)
        emit('<g id="%s" data-level="1" data-parts="%s"/>' % (code, parts))
    emit('</g>')
    return upper, lower


# ================================================================ BACK: a molar in section
K = 70.0  # SVG units per mm in the section
OY = 7.2  # mm of the tooth drawn at the view's centre


def b(p):
    return (CX + p[0] * K, CY + (p[1] - OY) * K)


def bl(pts):
    return [b(p) for p in pts]


# Enamel outer surface (crown), CEJ to CEJ over the cusps (mm, y down, CEJ at 0).
CROWN_OUT = [(-4.65, 0.0), (-5.15, -1.6), (-5.45, -3.6), (-4.9, -5.7), (-3.6, -7.25), (-2.55, -7.55),
             (-1.45, -6.9), (-0.55, -5.85), (0.0, -5.7), (0.55, -5.85), (1.45, -6.85), (2.55, -7.45),
             (3.6, -7.15), (4.9, -5.6), (5.45, -3.6), (5.15, -1.6), (4.65, 0.0)]
# Dentino-enamel junction.
DEJ = [(-4.6, 0.0), (-4.55, -1.5), (-4.45, -3.3), (-3.6, -4.9), (-2.45, -5.45), (-1.3, -4.8), (-0.4, -4.05),
       (0.0, -3.95), (0.4, -4.05), (1.3, -4.75), (2.45, -5.35), (3.6, -4.85), (4.45, -3.3), (4.55, -1.5), (4.6, 0.0)]
# Root surface (outer cementum) from CEJ mesial round both roots to CEJ distal.
ROOT_OUT = [(-4.65, 0.0), (-4.75, 2.2), (-4.8, 4.6), (-4.65, 7.4), (-4.3, 10.2), (-3.8, 12.6), (-3.15, 14.05),
            (-2.4, 14.25), (-1.8, 13.5), (-1.5, 11.0), (-1.3, 8.0), (-1.0, 5.3), (-0.45, 3.85), (0.0, 3.65),
            (0.45, 3.85), (1.05, 5.3), (1.4, 8.0), (1.7, 10.8), (2.1, 12.9), (2.75, 13.8), (3.45, 13.6),
            (3.95, 12.3), (4.4, 9.8), (4.7, 7.0), (4.82, 4.4), (4.75, 2.2), (4.65, 0.0)]
# Pulp chamber, with its horns under the cusps; its floor opens into the canals.
PULP_CHAMBER = [(-3.05, 1.2), (-3.25, -0.6), (-3.05, -2.2), (-2.45, -3.25), (-1.75, -2.75), (-0.9, -2.05),
                (0.0, -1.9), (0.9, -2.05), (1.75, -2.7), (2.45, -3.15), (3.05, -2.15), (3.25, -0.6),
                (3.05, 1.2), (2.7, 1.85), (1.9, 1.75), (0.0, 1.55), (-1.9, 1.75), (-2.7, 1.85)]
# Root canal centre lines (mesial and distal) from the chamber floor to the foramen.
CANAL_M = [(-2.5, 1.0), (-2.75, 4.0), (-2.95, 7.0), (-2.95, 10.0), (-2.8, 12.6), (-2.75, 14.3)]
CANAL_D = [(2.45, 1.0), (2.7, 4.0), (2.95, 7.0), (3.0, 9.8), (3.0, 12.0), (3.1, 13.85)]
BLOCK_X = 11.0
CREST_Y = 1.55  # alveolar crest, below the CEJ
CANAL_TOP, CANAL_BOTTOM = 15.9, 19.7
BONE_BOTTOM = 22.4


def canal_band(line, w_top, w_bottom):
    pts = sample_smooth(line, closed=False, per_segment=10)
    left = offset(pts, lambda f: w_top / 2 + (w_bottom - w_top) / 2 * f, closed=False)
    right = offset(pts, lambda f: -(w_top / 2 + (w_bottom - w_top) / 2 * f), closed=False)
    return left + list(reversed(right))


def back_view():
    emit('<g id="back">')
    # ---------- S_JAW_BONE: the mandible around the roots, with its canal
    crest_l = [(-BLOCK_X, 2.55), (-8.5, 2.45), (-6.6, 2.15), (-5.55, 1.7)]
    crest_r = [(5.6, 1.7), (6.6, 2.15), (8.5, 2.45), (BLOCK_X, 2.55)]
    socket = offset(sample_smooth(ROOT_OUT, closed=False, per_segment=10), -0.55, closed=False)
    socket = [p for p in socket if p[1] >= CREST_Y - 0.2]
    bone_outline = bl(crest_l) + bl(socket) + bl(crest_r) + bl([(BLOCK_X, BONE_BOTTOM), (-BLOCK_X, BONE_BOTTOM)])
    emit('<g id="S_JAW_BONE" data-level="1+2">')
    emit(path(poly_path(bone_outline), BONE, BONE_LINE, 3.5))
    # spongy bone: marrow spaces between the trabeculae
    rnd = random.Random(7)
    spaces = []
    for i in range(260):
        x = rnd.uniform(-BLOCK_X + 0.8, BLOCK_X - 0.8)
        y = rnd.uniform(3.2, BONE_BOTTOM - 2.0)
        if CANAL_TOP - 0.8 < y < CANAL_BOTTOM + 0.8:
            continue
        # keep clear of the roots and their lining
        near = min(math.dist((x, y), q) for q in sample_smooth(ROOT_OUT, closed=False, per_segment=3))
        inside = (abs(x) < 4.9 and y < 14.4 and near > 0 and
                  ((x < -0.8 and x > -4.9) or (x > 0.7 and x < 4.9) or y < 3.8))
        if near < 1.1 or inside:
            continue
        if any(math.dist((x, y), s) < 0.85 for s in spaces):
            continue
        spaces.append((x, y))
    for (x, y) in spaces:
        rx, ry = rnd.uniform(0.28, 0.5), rnd.uniform(0.2, 0.36)
        e = ellipse_points(*b((x, y)), rx * K, ry * K, 9, rnd.uniform(0, math.pi),
                           lambda i: rnd.uniform(-0.15, 0.15))
        emit(path(smooth_path(e), BONE_SPONGY))
    # compact bone: the crest and the socket lining (lamina dura), the lower border
    emit(path(smooth_path(bl(crest_l), closed=False), "none", BONE_CORTEX, 22))
    emit(path(smooth_path(bl(crest_r), closed=False), "none", BONE_CORTEX, 22))
    emit(path(smooth_path(bl(socket), closed=False), "none", BONE_CORTEX, 16))
    emit(path(poly_path(bl([(-BLOCK_X, BONE_BOTTOM - 1.1), (BLOCK_X, BONE_BOTTOM - 1.1), (BLOCK_X, BONE_BOTTOM),
                            (-BLOCK_X, BONE_BOTTOM)])), BONE_CORTEX))
    # the mandibular canal
    canal = bl([(-BLOCK_X, CANAL_TOP), (BLOCK_X, CANAL_TOP), (BLOCK_X, CANAL_BOTTOM), (-BLOCK_X, CANAL_BOTTOM)])
    emit(path(poly_path(canal), CANAL, BONE_LINE, 3))
    emit(path(poly_path(bone_outline), "none", BONE_LINE, 3.5))
    emit('</g>')

    # ---------- S_PERIODONTAL_LIGAMENT: the fibres between root and socket
    root_s = sample_smooth(ROOT_OUT, closed=False, per_segment=10)
    root_s = [p for p in root_s if p[1] >= CREST_Y - 0.35]
    thick = lambda f: -(0.46 + 0.22 * math.exp(-((f - 0.27) / 0.09) ** 2) + 0.22 * math.exp(-((f - 0.8) / 0.09) ** 2))
    pdl_out = offset(root_s, thick, closed=False)
    pdl_hit = offset(root_s, -1.12, closed=False)
    half = len(root_s) // 2
    am = max(range(half), key=lambda i: root_s[i][1])
    ad = max(range(half, len(root_s)), key=lambda i: root_s[i][1])
    emit('<g id="S_PERIODONTAL_LIGAMENT" data-level="2">')
    for lo, hi in ((0, am + 1), (ad, len(root_s))):
        emit(hit(poly_path(bl(root_s[lo:hi] + list(reversed(pdl_hit[lo:hi]))))))
    emit(path(poly_path(bl(root_s + list(reversed(pdl_out)))), PDL, PDL_LINE, 2.5))
    for i in range(2, len(root_s) - 2, 3):
        if abs(i / (len(root_s) - 1) - 0.5) < 0.07:
            continue  # the furcation roof is too tight for fibre marks
        a, c = root_s[i], pdl_out[i]
        m = lerp(a, c, 0.5)
        emit(path(poly_path(bl([lerp(a, c, 0.12), (m[0] + (c[1] - a[1]) * 0.25, m[1] - (c[0] - a[0]) * 0.25), lerp(a, c, 0.88)]),
                            closed=False), "none", PDL_FIBRE, 3))
    emit('</g>')

    # ---------- S_CEMENTUM: thin at the neck, thickest round the apices
    root_c = sample_smooth(ROOT_OUT, closed=False, per_segment=10)
    n = len(root_c)

    # fractions along the root outline where the two apices lie
    half = n // 2
    fm = max(range(half), key=lambda i: root_c[i][1]) / (n - 1)
    fd = max(range(half, n), key=lambda i: root_c[i][1]) / (n - 1)

    def cem(f):
        apices = 0.78 * math.exp(-((f - fm) / 0.075) ** 2) + 0.78 * math.exp(-((f - fd) / 0.075) ** 2)
        apices += 0.9 * math.exp(-((f - 0.5) / 0.06) ** 2)  # thicker over the furcation too
        ends = min(f, 1 - f)
        return 0.14 + 0.2 * min(ends / 0.15, 1.0) + apices
    cem_in = offset(root_c, cem, closed=False)
    emit('<g id="S_CEMENTUM" data-level="2">')
    emit(path(poly_path(bl(root_c + list(reversed(cem_in)))), CEMENTUM, CEMENTUM_LINE, 2.5))
    emit('</g>')

    # ---------- S_GUM: the gingiva over the crest and round the neck
    gum_l = [(-BLOCK_X, -0.75), (-8.6, -0.9), (-6.7, -1.25), (-5.6, -1.85), (-5.18, -2.05), (-4.95, -1.6),
             (-4.78, -0.6), (-4.72, 0.5), (-4.74, 1.3), (-5.55, 1.72), (-6.6, 2.17), (-8.5, 2.47), (-BLOCK_X, 2.57)]
    gum_r = [(2 * 0 - x, y) for (x, y) in gum_l]
    emit('<g id="S_GUM" data-level="1+2">')
    for g in (gum_l, gum_r):
        emit(path(poly_path(bl(sample_smooth(g, closed=False, per_segment=6))), GUM, GUM_LINE, 3.5))
    for sign in (-1, 1):
        hl = [(sign * BLOCK_X, -0.35), (sign * 8.6, -0.5), (sign * 6.7, -0.85), (sign * 5.6, -1.4)]
        emit(path(smooth_path(bl(hl), closed=False), "none", GUM_LIGHT, 16))
    emit('</g>')
    return root_c, cem_in


def back_tooth(cem_in):
    # ---------- S_DENTIN: under the enamel and inside the cementum
    dent = sample_smooth(DEJ, closed=False, per_segment=10)[::-1]  # distal CEJ -> over the crown -> mesial CEJ
    dentin_outline = dent + cem_in[1:-1]
    emit('<g id="S_DENTIN" data-level="2">')
    emit(path(poly_path(bl(dentin_outline)), DENTIN, DENTIN_LINE, 2.5))
    # light band under the enamel and faint S-shaped tubules
    emit(path(smooth_path(bl([(-3.9, -1.0), (-3.5, -3.9), (-2.4, -4.7), (-1.3, -4.1), (0, -3.3), (1.3, -4.05),
                                 (2.4, -4.6), (3.5, -3.85), (3.9, -1.0), (3.3, -0.6), (3.5, -2.2), (2.5, -3.7),
                                 (0.9, -2.9), (0, -2.6), (-0.9, -2.9), (-2.5, -3.8), (-3.5, -2.3), (-3.3, -0.6)])),
              DENTIN_LIGHT))
    for x0 in [-3.9, -3.3, -2.6, -1.8, -1.0, -0.2, 0.6, 1.4, 2.2, 3.0, 3.6]:
        top = -5.0 + 0.9 * abs(abs(x0) - 2.4) / 2.4
        pts = [(x0 * 1.04, top + 0.35), (x0 * 1.0 + 0.12, top + 1.1), (x0 * 0.95, top + 1.75)]
        emit(path(smooth_path(bl(pts), closed=False), "none", DENTIN_TUBULE, 3))
    for side, xs in ((-1, [-4.1, -3.75, -1.55, -1.2]), (1, [1.25, 1.6, 3.8, 4.15])):
        for x0 in xs:
            emit(path(smooth_path(bl([(x0, 3.2), (x0 + 0.08 * side, 5.6), (x0 + 0.02, 8.0)]), closed=False), "none",
                      DENTIN_TUBULE, 3))
    emit('</g>')

    # ---------- S_ENAMEL
    crown = sample_smooth(CROWN_OUT, closed=False, per_segment=10)
    dej = sample_smooth(DEJ, closed=False, per_segment=10)
    enamel = crown + list(reversed(dej))
    emit('<g id="S_ENAMEL" data-level="2">')
    emit(path(poly_path(bl(enamel)), ENAMEL, ENAMEL_LINE, 3))
    emit(path(smooth_path(bl([(-4.7, -3.4), (-4.35, -5.3), (-3.3, -6.7), (-2.5, -6.95), (-3.0, -6.3), (-3.9, -5.0),
                                 (-4.3, -3.6)])), ENAMEL_LIGHT))
    emit(path(smooth_path(bl([(1.6, -6.45), (2.5, -6.95), (3.4, -6.6), (2.6, -6.45)])), ENAMEL_LIGHT))
    emit('</g>')

    # ---------- S_ROOT_CANAL: the canals with the root pulp, out to the apical foramina
    emit('<g id="S_ROOT_CANAL" data-level="2">')
    for line in (CANAL_M, CANAL_D):
        hit_pts = canal_band([p for p in line if p[1] <= 8.2], 1.18, 1.16)
        emit(hit(poly_path(bl(hit_pts))))
        emit(path(poly_path(bl(canal_band(line, 0.98, 0.34))), PULP, PULP_LINE, 2.5))
    pulp_strands(chamber=False)
    emit('</g>')

    # ---------- S_PULP: the pulp chamber with its vessels and nerve fibres
    emit('<g id="S_PULP" data-level="2">')
    emit(path(smooth_path(bl(PULP_CHAMBER), tension=0.9), PULP, PULP_LINE, 3))
    emit(path(smooth_path(bl([(-2.6, 0.7), (-2.7, -0.8), (-2.3, -2.3), (-1.2, -1.55), (0, -1.35), (1.2, -1.55),
                                 (2.3, -2.25), (2.7, -0.8), (2.6, 0.7), (1.6, 1.05), (0, 0.9), (-1.6, 1.05)])), PULP_LIGHT))
    pulp_strands(chamber=True)
    emit('</g>')

def pulp_strands(chamber):
    """Arteriole (red), venule (blue) and nerve (yellow) in the pulp: up the
    canals and branching under the roof of the chamber."""
    for line in (CANAL_M, CANAL_D):
        x = line[0][0]
        horn = -2.7 if x < 0 else -2.6
        for colour, shift in ((ARTERY, -0.2), (VEIN, 0.2), (NERVE, 0.0)):
            if chamber:
                trunk = [(x + shift * 0.6, 1.6), (x + shift * 0.55, 0.4), (x * 0.97 + shift * 0.5, -0.8)]
                emit(path(smooth_path(bl(trunk), closed=False), "none", colour, 5))
                for end in ((x * 1.0 + shift * 0.3, horn + 0.45), (x * 0.62 + shift * 0.4, -1.55)):
                    emit(path(smooth_path(bl([trunk[-1], lerp(trunk[-1], end, 0.5), end]), closed=False), "none",
                              colour, 4))
            else:
                pts = [(p[0] + shift * max(0.15, 1 - p[1] / 14.5), p[1]) for p in line]
                pts[-1] = (line[-1][0] + shift * 0.2, line[-1][1] + 0.1)
                emit(path(smooth_path(bl(pts), closed=False), "none", colour, 5))


def back_neurovascular():
    apex_m, apex_d = CANAL_M[-1], CANAL_D[-1]
    # ---------- S_BLOOD_VESSELS: inferior alveolar artery and vein, with branches to the apices
    emit('<g id="S_BLOOD_VESSELS" data-level="1+2">')
    vein = [(-BLOCK_X, 16.45), (-5, 16.6), (0, 16.5), (5, 16.65), (BLOCK_X, 16.55)]
    artery = [(-BLOCK_X, 17.45), (-5, 17.35), (0, 17.5), (5, 17.38), (BLOCK_X, 17.48)]
    emit(path(poly_path(bl([(-BLOCK_X, 15.95), (BLOCK_X, 15.95), (BLOCK_X, 17.95), (-BLOCK_X, 17.95)])), "none",
              extra='class="hit"'))
    for apex, off in ((apex_m, -1), (apex_d, 1)):
        v = [(apex[0] + 0.12, apex[1] + 0.15), (apex[0] + 0.35, apex[1] + 1.0), (apex[0] + off * 0.2 + 0.5, 16.2)]
        a = [(apex[0] - 0.12, apex[1] + 0.15), (apex[0] - 0.4, apex[1] + 1.2), (apex[0] + off * 0.2 - 0.6, 17.2)]
        emit(path(smooth_path(bl(v), closed=False), "none", VEIN_LINE, 13))
        emit(path(smooth_path(bl(v), closed=False), "none", VEIN, 8))
        emit(path(smooth_path(bl(a), closed=False), "none", ARTERY_LINE, 12))
        emit(path(smooth_path(bl(a), closed=False), "none", ARTERY, 7))
    for line, fill, light, edge, wmm in ((vein, VEIN, VEIN_LIGHT, VEIN_LINE, 0.92), (artery, ARTERY, ARTERY_LIGHT, ARTERY_LINE, 0.74)):
        s = sample_smooth(line, closed=False, per_segment=8)
        top = offset(s, wmm / 2, closed=False)
        bot = offset(s, -wmm / 2, closed=False)
        emit(path(poly_path(bl(top + list(reversed(bot)))), fill, edge, 3))
        emit(path(smooth_path(bl([(p[0], p[1] - wmm * 0.18) for p in line]), closed=False), "none", light, wmm * K * 0.22))
    emit('</g>')

    # ---------- S_NERVE: the inferior alveolar nerve with its dental branches
    emit('<g id="S_NERVE" data-level="1+2">')
    nerve = [(-BLOCK_X, 18.65), (-5, 18.55), (0, 18.7), (5, 18.56), (BLOCK_X, 18.66)]
    for apex in (apex_m, apex_d):
        n = [(apex[0], apex[1] + 0.15), (apex[0] + 0.02, apex[1] + 1.6), (apex[0] - 0.1, 18.0)]
        emit(path(smooth_path(bl(n), closed=False), "none", NERVE_LINE, 12))
        emit(path(smooth_path(bl(n), closed=False), "none", NERVE, 7))
    s = sample_smooth(nerve, closed=False, per_segment=8)
    top = offset(s, 0.85, closed=False)
    bot = offset(s, -0.85, closed=False)
    emit(path(poly_path(bl(top + list(reversed(bot)))), NERVE, NERVE_LINE, 3))
    for dy in (-0.4, 0.05, 0.45):
        emit(path(smooth_path(bl([(p[0], p[1] + dy) for p in nerve]), closed=False), "none",
                  NERVE_LIGHT if dy < 0 else "#E2B73A", 5))
    emit('</g>')


def back_regions(root_c):
    """Crown, neck and root: the basic level's parts of the tooth, as tap areas
    over the drawn tissues."""
    NECK_TOP, NECK_BOTTOM = -0.95, 1.0
    crown = sample_smooth(CROWN_OUT, closed=False, per_segment=10)
    # crown and root_c both run from the mesial CEJ to the distal CEJ
    tooth = crown + list(reversed(root_c))[1:-1]
    crown_r = clip_halfplane(tooth, lambda p: NECK_TOP - p[1])
    neck_r = clip_halfplane(clip_halfplane(tooth, lambda p: p[1] - NECK_TOP), lambda p: NECK_BOTTOM - p[1])
    root_r = clip_halfplane(tooth, lambda p: p[1] - NECK_BOTTOM)
    # labels where a learner looks for them: on the crown's enamel, at the
    # neck beside the gum line, on the mesial root (not in the pulp)
    spots = {"S_CROWN": (2.7, -6.0), "S_NECK": (-3.9, 0.05), "S_ROOT": (-3.1, 9.0)}
    for code, reg in (("S_CROWN", crown_r), ("S_NECK", neck_r), ("S_ROOT", root_r)):
        emit('<g id="%s" data-level="1" data-label="%s">' % (code, pt(b(spots[code]))))
        emit(hit(poly_path(bl(reg))))
        emit('</g>')


def main():
    emit('<?xml version="1.0" encoding="UTF-8"?>')
    emit('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-accent="#2BB3A3">'
         % (W, H, W, H))
    if "--preview" in sys.argv:
        emit('<style>.hit{display:none}</style>')
    if "--hits" in sys.argv:
        emit('<style>.hit{fill:#00FF00;fill-opacity:0.5}</style>')
    front_view()
    root_c, cem_in = back_view()
    back_tooth(cem_in)
    back_neurovascular()
    back_regions(root_c)
    emit('</g>')
    emit('</svg>')
    text = "\n".join(o for o in out if o) + "\n"
    # section ids on the back view carry the suffix "b"
    head, sep, back = text.partition('<g id="back">')
    back = re.sub(r'id="(S_[A-Z0-9_]+)"', r'id="\1b"', back)
    text = head + sep + back
    if "--preview" in sys.argv or "--hits" in sys.argv:
        sys.stdout.write(text)
    else:
        (Path(__file__).parent / "topic.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
