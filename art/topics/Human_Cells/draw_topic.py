"""Draws topic.svg beside this file: a human (animal) cell in section.

    /usr/bin/python3 art/topics/Human_Cells/draw_topic.py            # rewrites topic.svg
    /usr/bin/python3 art/topics/Human_Cells/draw_topic.py --preview  # to stdout, hit areas hidden
    /usr/bin/python3 art/topics/Human_Cells/draw_topic.py --hits     # to stdout, hit areas shown
"""
import math
import random
import sys
from pathlib import Path

# The curve helpers are shared with the Teeth drawing.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "Teeth"))
from svg_geometry import fmt, smooth_path, poly_path, sample_smooth, offset, lerp, ellipse_points  # noqa: E402

W, H = 2600, 2000
CX, CY = W / 2, H / 2

MEMBRANE = "#E59A6B"
MEMBRANE_LIGHT = "#F6CDA9"
MEMBRANE_LINE = "#B8693E"
CYTO = "#FBEFD7"
CYTO_LIGHT = "#FFF8EA"
CYTO_LINE = "#E3CFA6"
NUC_ENV = "#9C7BC6"
NUC_ENV_LIGHT = "#C9B5E6"
NUC_ENV_LINE = "#6F52A0"
NUCLEOPLASM = "#E3D6F2"
CHROMATIN = "#B49AD6"
CHROMATIN_DARK = "#9478C0"
NUCLEOLUS = "#6D4C9E"
NUCLEOLUS_LIGHT = "#8C6CBD"
NUCLEOLUS_LINE = "#4F3478"
PORE = "#4F3478"
RER = "#7FB3E0"
RER_LIGHT = "#B3D3F0"
RER_LINE = "#4D86BA"
RIBOSOME = "#3C5E9C"
SER = "#8FCFC0"
SER_LIGHT = "#C2E7DE"
SER_LINE = "#4E9F8C"
GOLGI = "#F2B84B"
GOLGI_LIGHT = "#F9D88E"
GOLGI_LINE = "#C18A1F"
MITO = "#EE8A6A"
MITO_LIGHT = "#F6B39C"
MITO_LINE = "#BF5B3E"
MITO_CRISTAE = "#FBD2C2"
LYSO = "#C7709E"
LYSO_LIGHT = "#E2A3C5"
LYSO_LINE = "#97467A"
PEROX = "#9CC66B"
PEROX_LIGHT = "#C4E09E"
PEROX_LINE = "#6B9640"
VESICLE = "#F7D36E"
VESICLE_LIGHT = "#FCE9AE"
VESICLE_LINE = "#C9A233"
CENTRO = "#F3E3B8"
CENTRO_LINE = "#D8BF7E"
CENTRIOLE = "#7E9BB8"
CENTRIOLE_LIGHT = "#AFC3D6"
CENTRIOLE_LINE = "#506F8E"
MICROTUBULE = "#79B05A"
FILAMENT = "#C7964E"

out = []
rnd = random.Random(11)


def emit(s):
    out.append(s)


def path(d, fill="none", stroke="none", sw=3, extra=""):
    a = ['d="%s"' % d, 'fill="%s"' % fill]
    if stroke != "none":
        a += ['stroke="%s"' % stroke, 'stroke-width="%s"' % fmt(sw), 'stroke-linejoin="round"',
              'stroke-linecap="round"']
    if extra:
        a.append(extra)
    return "<path %s/>" % " ".join(a)


def hit(d, extra=""):
    return '<path class="hit" d="%s" fill="#000000"%s/>' % (d, extra)


def hit_stroke(d, width):
    return '<path class="hit" d="%s" fill="none" stroke="#000000" stroke-width="%s" stroke-linecap="round"/>' % (
        d, fmt(width))


def circle_d(cx, cy, r, n=14):
    return smooth_path(ellipse_points(cx, cy, r, r, n))


# ------------------------------------------------------------ cell outline
def cell_outline():
    pts = []
    n = 48
    for i in range(n):
        a = 2 * math.pi * i / n
        rx, ry = 1140, 800
        wob = 1 + 0.035 * math.sin(3 * a + 0.6) + 0.025 * math.sin(5 * a + 1.9)
        x = CX + rx * wob * math.cos(a)
        y = CY + 60 + ry * wob * math.sin(a)
        # the apical surface (top) is flatter, where the microvilli stand
        if math.sin(a) < 0:
            y = CY + 60 + ry * wob * math.sin(a) * (0.93 + 0.07 * abs(math.cos(a)))
        pts.append((x, y))
    return pts


OUTLINE = cell_outline()
OUTLINE_S = sample_smooth(OUTLINE, per_segment=6)

NUC = (1080, 1090)
NUC_R = (390, 330)


def nucleus_pts(scale=1.0, n=40):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        wob = 1 + 0.02 * math.sin(4 * a + 0.4)
        pts.append((NUC[0] + NUC_R[0] * scale * wob * math.cos(a), NUC[1] + NUC_R[1] * scale * wob * math.sin(a)))
    return pts


def main():
    emit('<?xml version="1.0" encoding="UTF-8"?>')
    emit('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-accent="#8E6AD8">'
         % (W, H, W, H))
    if "--preview" in sys.argv:
        emit('<style>.hit{display:none}</style>')
    if "--hits" in sys.argv:
        emit('<style>.hit{fill:#00FF00;stroke:#00FF00;fill-opacity:0.4;stroke-opacity:0.4}</style>')
    emit('<g id="front">')

    # ---------------- S_CYTOPLASM: the cell's inside, drawn first
    emit('<g id="S_CYTOPLASM" data-level="1+2">')
    emit(path(smooth_path(OUTLINE), CYTO))
    inner = [lerp((CX - 80, CY + 120), p, 0.8) for p in OUTLINE]
    emit(path(smooth_path(inner), CYTO_LIGHT))
    # faint granules of the cytosol
    for i in range(140):
        x, y = rnd.uniform(250, 2350), rnd.uniform(330, 1800)
        if not inside(OUTLINE_S, (x, y), margin=60):
            continue
        emit(path(circle_d(x, y, rnd.uniform(4, 7), 8), CYTO_LINE))
    emit('</g>')

    # ---------------- S_CYTOSKELETON: microtubules from the centrosome, actin under the membrane
    centro = (640, 720)
    emit('<g id="S_CYTOSKELETON" data-level="2">')
    tubes = [[centro, (520, 620), (400, 560)], [centro, (520, 980), (420, 1330)],
             [centro, (780, 560), (1000, 420), (1250, 360)], [centro, (860, 790), (1100, 700)],
             [centro, (700, 1000), (760, 1380), (830, 1640)], [centro, (460, 800), (320, 880)],
             [(1540, 1560), (1800, 1480), (2080, 1380), (2260, 1240)], [(1650, 1700), (1950, 1650), (2200, 1520)]]
    for i, t in enumerate(tubes):
        if i in (2, 4, 6):
            emit(hit_stroke(smooth_path(t, closed=False), 86))
    for t in tubes:
        emit(path(smooth_path(t, closed=False), "none", MICROTUBULE, 9))
        emit(path(smooth_path(t, closed=False), "none", "#A8D48E", 3))
    # actin cortex: a fine mesh just under the membrane
    cortex = offset(OUTLINE_S, -40)
    emit(path(poly_path(cortex), "none", FILAMENT, 4, 'stroke-dasharray="18 10"'))
    emit('</g>')

    # ---------------- the nucleus
    env_outer = sample_smooth(nucleus_pts(1.0), per_segment=6)
    env_inner = sample_smooth(nucleus_pts(0.91), per_segment=6)
    emit('<g id="S_CHROMATIN" data-level="2" data-divided="Y">')
    emit(path(smooth_path(nucleus_pts(0.93)), NUCLEOPLASM))
    # heterochromatin clumps along the envelope and euchromatin threads inside
    for i in range(22):
        a = 2 * math.pi * i / 22 + 0.1
        r = 0.84 + 0.03 * math.sin(i * 1.7)
        x, y = NUC[0] + NUC_R[0] * r * math.cos(a), NUC[1] + NUC_R[1] * r * math.sin(a)
        e = ellipse_points(x, y, 34, 16, 9, a + math.pi / 2, lambda k: rnd.uniform(-0.2, 0.2))
        emit(path(smooth_path(e), CHROMATIN))
    for i in range(26):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(0.15, 0.7)
        x, y = NUC[0] + NUC_R[0] * rr * math.cos(a), NUC[1] + NUC_R[1] * rr * math.sin(a)
        if math.dist((x, y), (1160, 1040)) < 150:
            continue
        pts = [(x, y)]
        ang = rnd.uniform(0, 2 * math.pi)
        for k in range(3):
            ang += rnd.uniform(-1.2, 1.2)
            pts.append((pts[-1][0] + 34 * math.cos(ang), pts[-1][1] + 34 * math.sin(ang)))
        emit(path(smooth_path(pts, closed=False), "none", CHROMATIN_DARK, 6))
    emit('</g>')

    emit('<g id="S_NUCLEOLUS" data-level="2" data-divided="Y">')
    nl = ellipse_points(1170, 1045, 118, 104, 14, 0.3, lambda k: 0.04 * math.sin(k * 2.3))
    emit(path(smooth_path(nl), NUCLEOLUS, NUCLEOLUS_LINE, 4))
    emit(path(smooth_path(ellipse_points(1140, 1010, 62, 48, 12, 0.3)), NUCLEOLUS_LIGHT))
    emit('</g>')

    # the envelope: a double membrane with pores; the outer membrane goes on into the rough ER
    pore_angles = [0.25, 0.95, 1.6, 2.3, 3.0, 3.7, 4.45, 5.2, 5.85]
    emit('<g id="S_NUCLEAR_ENVELOPE" data-level="2" data-divided="Y">')
    ring_hit = sample_smooth(nucleus_pts(1.06), per_segment=6)
    ring_hit_in = sample_smooth(nucleus_pts(0.83), per_segment=6)
    emit(hit(poly_path(ring_hit) + poly_path(list(reversed(ring_hit_in))), ' fill-rule="evenodd"'))
    emit(path(poly_path(env_outer) + poly_path(list(reversed(env_inner))), NUC_ENV, NUC_ENV_LINE, 4,
              'fill-rule="evenodd"'))
    mid = sample_smooth(nucleus_pts(0.955), per_segment=6)
    emit(path(poly_path(mid), "none", NUC_ENV_LIGHT, 6))
    emit('</g>')

    emit('<g id="S_NUCLEAR_PORES" data-level="2" data-divided="Y">')
    for a in pore_angles:
        x, y = NUC[0] + NUC_R[0] * 0.955 * math.cos(a), NUC[1] + NUC_R[1] * 0.955 * math.sin(a)
        emit(hit(circle_d(x, y, 44)))
    for a in pore_angles:
        x, y = NUC[0] + NUC_R[0] * 0.955 * math.cos(a), NUC[1] + NUC_R[1] * 0.955 * math.sin(a)
        # a gap in the envelope, bridged by the pore complex
        tang = math.atan2(NUC_R[1] * math.cos(a), -NUC_R[0] * math.sin(a))
        gap = ellipse_points(x, y, 20, 30, 10, tang)
        emit(path(smooth_path(gap), NUCLEOPLASM))
        for sgn in (-1, 1):
            px, py = x + sgn * 22 * math.cos(tang), y + sgn * 22 * math.sin(tang)
            emit(path(smooth_path(ellipse_points(px, py, 9, 20, 8, tang)), PORE))
    emit('</g>')
    emit('<g id="S_NUCLEUS" data-level="1" data-parts="S_CHROMATIN S_NUCLEOLUS S_NUCLEAR_ENVELOPE S_NUCLEAR_PORES"/>')

    # ---------------- S_ROUGH_ENDOPLASMIC_RETICULUM: flattened sacs round the nucleus, studded with ribosomes
    emit('<g id="S_ROUGH_ENDOPLASMIC_RETICULUM" data-level="2" data-divided="Y">')
    a0, a1 = -0.95, 1.05
    rer_hit = []
    for k in range(31):
        a = a0 + (a1 - a0) * k / 30
        rer_hit.append((NUC[0] + (NUC_R[0] + 40) * math.cos(a), NUC[1] + (NUC_R[1] + 40) * math.sin(a)))
    for k in range(31):
        a = a1 - (a1 - a0) * k / 30
        rer_hit.append((NUC[0] + (NUC_R[0] + 275) * math.cos(a), NUC[1] + (NUC_R[1] + 275) * math.sin(a)))
    emit(hit(poly_path(rer_hit)))
    # where the innermost sac opens into the space between the two nuclear membranes
    bridge = []
    for k in range(7):
        a = a0 + 0.16 + 0.12 * k / 6
        bridge.append((NUC[0] + (NUC_R[0] + 52) * math.cos(a), NUC[1] + (NUC_R[1] + 52) * math.sin(a)))
    for k in range(7):
        a = a0 + 0.28 - 0.12 * k / 6
        bridge.append((NUC[0] + (NUC_R[0] - 8) * math.cos(a), NUC[1] + (NUC_R[1] - 8) * math.sin(a)))
    emit(path(smooth_path(bridge, tension=0.5), RER, RER_LINE, 3.5))
    for j, dr in enumerate((70, 140, 210)):
        sa0, sa1 = a0 + 0.08 * j, a1 - 0.06 * j
        top, bot = [], []
        for k in range(25):
            a = sa0 + (sa1 - sa0) * k / 24
            wav = 6 * math.sin(k * 1.3 + j)
            top.append((NUC[0] + (NUC_R[0] + dr + 22 + wav) * math.cos(a), NUC[1] + (NUC_R[1] + dr + 22 + wav) * math.sin(a)))
            bot.append((NUC[0] + (NUC_R[0] + dr - 22 + wav) * math.cos(a), NUC[1] + (NUC_R[1] + dr - 22 + wav) * math.sin(a)))
        sac = top + list(reversed(bot))
        emit(path(smooth_path(sac, tension=0.5), RER, RER_LINE, 3.5))
        emit(path(smooth_path([lerp(t, b_, 0.5) for t, b_ in zip(top, bot)][1:-1], closed=False), "none", RER_LIGHT, 10))
        for side in (top, bot):
            for k in range(1, len(side) - 1):
                p = side[k]
                d = (p[0] - NUC[0], p[1] - NUC[1])
                ln = math.hypot(*d)
                sgn = 1 if side is top else -1
                q = (p[0] + sgn * 10 * d[0] / ln, p[1] + sgn * 10 * d[1] / ln)
                emit(path(circle_d(q[0], q[1], 8, 8), RIBOSOME))
    emit('</g>')

    # ---------------- S_SMOOTH_ENDOPLASMIC_RETICULUM: a network of tubules below the rough ER
    emit('<g id="S_SMOOTH_ENDOPLASMIC_RETICULUM" data-level="2" data-divided="Y">')
    ser_c = (1640, 1520)
    emit(hit(smooth_path(ellipse_points(ser_c[0], ser_c[1], 230, 130, 14, -0.35))))
    tubules = [[(1440, 1560), (1520, 1500), (1600, 1540), (1690, 1470), (1790, 1430), (1850, 1380)],
               [(1470, 1640), (1560, 1610), (1640, 1640), (1720, 1580), (1810, 1540)],
               [(1600, 1540), (1620, 1600), (1640, 1640)], [(1690, 1470), (1700, 1530), (1720, 1580)],
               [(1500, 1460), (1520, 1500)], [(1790, 1430), (1820, 1500), (1810, 1540)]]
    for t in tubules:
        emit(path(smooth_path(t, closed=False), "none", SER_LINE, 36))
    for t in tubules:
        emit(path(smooth_path(t, closed=False), "none", SER, 29))
    for t in tubules:
        emit(path(smooth_path(t, closed=False), "none", SER_LIGHT, 9))
    emit('</g>')
    emit('<g id="S_ENDOPLASMIC_RETICULUM" data-level="1" '
         'data-parts="S_ROUGH_ENDOPLASMIC_RETICULUM S_SMOOTH_ENDOPLASMIC_RETICULUM"/>')

    # ---------------- S_GOLGI_APPARATUS: a stack of curved cisternae, the cis face towards the nucleus
    g_c, g_rot = (1220, 548), 0.0
    cg, sg = math.cos(g_rot), math.sin(g_rot)
    rot = lambda p: (g_c[0] + p[0] * cg - p[1] * sg, g_c[1] + p[0] * sg + p[1] * cg)
    emit('<g id="S_GOLGI_APPARATUS" data-level="1+2">')
    emit(hit(smooth_path([rot(p) for p in ellipse_points(0, 0, 235, 140, 14)])))
    for j in range(5):
        length = 400 - j * 30
        yj = 80 - j * 44  # from the cis face (nearest the nucleus, below) to the trans face
        top, bot = [], []
        for k in range(17):
            x = -length / 2 + length * k / 16
            t = abs(2 * x / length)
            yc = yj + 0.0016 * (length / 2) ** 2 * (1 - t * t) * 0.9
            th = 14 * (1 + 0.9 * t ** 4)
            top.append(rot((x, yc - th)))
            bot.append(rot((x, yc + th)))
        sac = top + list(reversed(bot))
        emit(path(smooth_path(sac, tension=0.6), GOLGI, GOLGI_LINE, 3.5))
        mid = [lerp(t_, b_, 0.5) for t_, b_ in zip(top, bot)][2:-2]
        emit(path(smooth_path(mid, closed=False), "none", GOLGI_LIGHT, 8))
    # small transport vesicles budding at the rims
    for p in [(-232, 40), (-226, -50), (232, 40), (226, -50), (-200, -120), (195, -125)]:
        x, y = rot(p)
        emit(path(circle_d(x, y, 19, 10), GOLGI, GOLGI_LINE, 3))
    emit('</g>')

    # ---------------- S_MITOCHONDRIA
    emit('<g id="S_MITOCHONDRIA" data-level="1+2">')
    for (x, y, l, w, rot) in [(470, 1150, 170, 72, 1.25), (700, 1560, 175, 74, 0.35), (1250, 1680, 170, 70, -0.1),
                              (2050, 1060, 180, 76, 1.45), (2120, 700, 150, 66, 0.85), (1850, 760, 150, 64, 0.45),
                              (1980, 1640, 140, 62, -0.45)]:
        outer = ellipse_points(x, y, l, w, 16, rot)
        emit(path(smooth_path(outer), MITO, MITO_LINE, 4))
        inner = ellipse_points(x, y, l - 14, w - 14, 16, rot)
        emit(path(smooth_path(inner), MITO_LIGHT, MITO_LINE, 2.5))
        c, s_ = math.cos(rot), math.sin(rot)
        for k in range(-3, 4):
            u = k * l / 4.2
            side = 1 if k % 2 == 0 else -1
            base = (u, side * (w - 14))
            tip = (u + 8, side * (w - 14) * -0.25)
            pts = [(x + p[0] * c - p[1] * s_, y + p[0] * s_ + p[1] * c) for p in (base, tip)]
            emit(path(smooth_path(pts, closed=False), "none", MITO_LINE, 9))
            emit(path(smooth_path(pts, closed=False), "none", MITO_CRISTAE, 4))
    emit('</g>')

    # ---------------- S_LYSOSOMES
    emit('<g id="S_LYSOSOMES" data-level="1+2">')
    for (x, y, r) in [(1830, 590, 62), (640, 1330, 66), (2250, 1320, 64), (1260, 1500, 60)]:
        e = ellipse_points(x, y, r, r * 0.94, 14, 0.4, lambda k: 0.03 * math.sin(k * 2.1))
        emit(path(smooth_path(e), LYSO, LYSO_LINE, 4))
        emit(path(smooth_path(ellipse_points(x - r * 0.25, y - r * 0.25, r * 0.45, r * 0.35, 10, 0.5)), LYSO_LIGHT))
        for k in range(6):
            a = k * 1.05 + 0.3
            emit(path(circle_d(x + r * 0.5 * math.cos(a), y + r * 0.5 * math.sin(a), 7, 8), LYSO_LINE))
    emit('</g>')

    # ---------------- S_PEROXISOMES: smaller, with a crystalline core
    emit('<g id="S_PEROXISOMES" data-level="2">')
    for (x, y, r) in [(380, 880, 54), (1950, 1270, 52), (960, 1700, 50)]:
        emit(path(circle_d(x, y, r), PEROX, PEROX_LINE, 4))
        emit(path(poly_path([(x - 18, y - 14), (x + 16, y - 20), (x + 20, y + 14), (x - 14, y + 20)]), PEROX_LINE))
        emit(path(smooth_path(ellipse_points(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.18, 8, 0.6)), PEROX_LIGHT))
    emit('</g>')

    # ---------------- S_RIBOSOMES: free ribosomes and polysomes in the cytosol
    emit('<g id="S_RIBOSOMES" data-level="1+2">')
    clusters = [(1480, 1720), (880, 1200), (2220, 1000), (1850, 1250), (430, 1450)]
    for (x, y) in clusters:
        emit(hit(circle_d(x, y, 48)))
    for (x, y) in clusters:
        for k in range(7):
            a = k * 0.9
            rr = 12 + k * 4.2
            emit(path(circle_d(x + rr * math.cos(a), y + rr * math.sin(a), 9, 8), RIBOSOME))
    emit('</g>')

    # ---------------- S_VESICLES: secretory vesicles from the Golgi to the membrane
    emit('<g id="S_VESICLES" data-level="1+2">')
    for (x, y, r) in [(1530, 440, 48), (1520, 580, 42), (920, 470, 46), (1650, 470, 40), (980, 640, 40)]:
        emit(path(circle_d(x, y, r), VESICLE, VESICLE_LINE, 4))
        emit(path(smooth_path(ellipse_points(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.25, 8, 0.6)), VESICLE_LIGHT))
    emit('</g>')

    # ---------------- S_CENTROSOME with its two centrioles at right angles
    emit('<g id="S_CENTROSOME" data-level="1+2">')
    halo = ellipse_points(centro[0], centro[1], 165, 150, 16, 0.3, lambda k: 0.05 * math.sin(k * 2.7))
    emit(path(smooth_path(halo), CENTRO, CENTRO_LINE, 3, 'stroke-dasharray="14 10"'))
    for k in range(30):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(95, 140)
        emit(path(circle_d(centro[0] + rr * math.cos(a), centro[1] + rr * math.sin(a), 5, 6), CENTRO_LINE))
    emit('</g>')
    emit('<g id="S_CENTRIOLES" data-level="2">')
    emit(hit(circle_d(centro[0], centro[1], 70)))
    # one seen from the side (a barrel), one end-on (a ring of nine triplets)
    bx, by = centro[0] - 20, centro[1] + 5
    emit(path(poly_path([(bx - 28, by - 55), (bx + 28, by - 55), (bx + 28, by + 55), (bx - 28, by + 55)]), CENTRIOLE,
              CENTRIOLE_LINE, 3.5))
    for dx in (-16, 0, 16):
        emit(path(poly_path([(bx + dx, by - 50), (bx + dx, by + 50)], closed=False), "none", CENTRIOLE_LIGHT, 6))
    ex, ey = centro[0] + 45, centro[1] - 40
    emit(path(circle_d(ex, ey, 34), CENTRIOLE_LIGHT, CENTRIOLE_LINE, 3.5))
    for k in range(9):
        a = 2 * math.pi * k / 9
        emit(path(circle_d(ex + 24 * math.cos(a), ey + 24 * math.sin(a), 7, 6), CENTRIOLE_LINE))
    emit('</g>')

    # ---------------- S_CELL_MEMBRANE: the phospholipid bilayer round the cell
    ring_out = offset(OUTLINE_S, -16)
    ring_in = offset(OUTLINE_S, 16)
    emit('<g id="S_CELL_MEMBRANE" data-level="1+2">')
    emit(hit(poly_path(offset(OUTLINE_S, -44)) + poly_path(list(reversed(offset(OUTLINE_S, 42)))),
             ' fill-rule="evenodd"'))
    emit(path(poly_path(ring_out) + poly_path(list(reversed(ring_in))), MEMBRANE_LIGHT, MEMBRANE_LINE, 4,
              'fill-rule="evenodd"'))
    emit(path(poly_path(OUTLINE_S), "none", MEMBRANE, 7))
    # a secretory vesicle fusing with the membrane (exocytosis) belongs to the vesicles' look, drawn here as a bulge
    emit('</g>')

    # ---------------- S_MICROVILLI on the apical surface
    emit('<g id="S_MICROVILLI" data-level="2">')
    top_pts = [p for p in OUTLINE_S if p[1] < CY - 500 and 850 < p[0] < 1850]
    xs = [900 + k * 80 for k in range(12)]
    fingers = []
    for x in xs:
        # membrane height at x
        y = min((abs(p[0] - x), p[1]) for p in top_pts)[1]
        fingers.append((x, y))
    emit(hit(poly_path([(fingers[0][0] - 40, fingers[0][1] + 10)] + [(x, y - 175) for x, y in fingers] +
                       [(fingers[-1][0] + 40, fingers[-1][1] + 10)] + [(x, y + 6) for x, y in reversed(fingers)])))
    for (x, y) in fingers:
        h = 150 + 18 * math.sin(x * 0.05)
        f = [(x - 27, y + 12), (x - 27, y - h + 24), (x, y - h), (x + 27, y - h + 24), (x + 27, y + 12)]
        emit(path(smooth_path(f, closed=False, tension=0.8) + "Z", MEMBRANE_LIGHT, MEMBRANE_LINE, 4))
        emit(path(poly_path([(x - 9, y + 5), (x - 9, y - h + 30), (x + 9, y - h + 30), (x + 9, y + 5)]), CYTO))
        emit(path(poly_path([(x, y + 5), (x, y - h + 30)], closed=False), "none", FILAMENT, 6))
    emit('</g>')

    emit('</g>')
    emit('</svg>')
    text = "\n".join(out) + "\n"
    if "--preview" in sys.argv or "--hits" in sys.argv:
        sys.stdout.write(text)
    else:
        (Path(__file__).parent / "topic.svg").write_text(text, encoding="utf-8")


def inside(poly, p, margin=0):
    x, y = p
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    if not c:
        return False
    return min(math.dist(p, q) for q in poly) > margin


if __name__ == "__main__":
    main()
