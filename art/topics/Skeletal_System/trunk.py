"""The axial skeleton below the skull and the pelvis: vertebrae, ribs and
costal cartilages, sternum, hip bones, sacrum and coccyx.

Vertebral levels (y of the middle of each body): C1 at -1655 down to C7 at
-1373, T1 at -1323 down to T12 at -729 (54 units each), L1 at -661 down to
L5 at -318, the sacral promontory at -276. The iliac crests reach L4.
"""

from svgkit import (band, ellipse_points, mirror_points, mirrored, path, sample, smooth,
                    symmetric, thin)
import style as s


def thoracic_y(i):
    """The middle of the body of thoracic vertebra i (1..12)."""
    return -1350 + 54 * (i - 0.5)


LUMBAR = [(-700, -622, 40), (-614, -536, 43), (-528, -450, 46), (-442, -364, 48), (-356, -280, 50)]
LUMBAR_PROCESS = [72, 82, 95, 86, 80]


# ---------------------------------------------------------------- vertebrae, front

def _body(top, bottom, hw, waist=3):
    """A vertebral body seen from the front: a short drum, slightly waisted."""
    mid = (top + bottom) / 2
    return symmetric([(0, top - 1), (hw * 0.6, top), (hw, top + 3, True), (hw - waist, mid),
                      (hw, bottom - 3, True), (hw * 0.6, bottom), (0, bottom + 1)])


def _disc(top, bottom, hw):
    return path(smooth(symmetric([(0, top), (hw, top + 1, True), (hw + 1, (top + bottom) / 2),
                                  (hw, bottom - 1, True), (0, bottom)])),
                fill=s.CARTILAGE, stroke=s.CARTILAGE_LINE, width=2)


def _body_shading(top, bottom, hw):
    return [s.shade([(hw - 10, top + 5), (hw - 3, top + 6), (hw - 5, bottom - 6), (hw - 11, bottom - 5)]),
            s.shade(mirror_points([(hw - 10, top + 5), (hw - 3, top + 6), (hw - 5, bottom - 6),
                                   (hw - 11, bottom - 5)])),
            s.light([(-hw * 0.4, top + 6), (hw * 0.3, top + 6), (hw * 0.25, bottom - 8), (-hw * 0.35, bottom - 8)])]


def cervical_front():
    parts = []
    levels = [(-1568, -1534, 27), (-1527, -1492, 28), (-1485, -1449, 29), (-1442, -1405, 31),
              (-1398, -1360, 33)]
    for k, (top, bottom, hw) in enumerate(levels):
        mid = (top + bottom) / 2
        process = [(hw - 4, mid - 9), (hw + 14, mid - 12), (hw + 22, mid - 4), (hw + 20, mid + 6),
                   (hw + 8, mid + 8), (hw - 4, mid + 6)]
        parts.append(mirrored([s.bone(process)]))
        parts.append(s.bone(_body(top, bottom, hw)))
        parts += _body_shading(top, bottom, hw)
        # Uncinate lips on the upper corners.
        parts.append(mirrored([s.line([(hw - 6, top + 1), (hw - 1, top - 4)], width=3)]))
        if k + 1 < len(levels):
            parts.append(_disc(bottom, levels[k + 1][0], hw - 2))
    parts.append(s.hit(symmetric([(0, -1502), (46, -1500), (55, -1470), (55, -1382), (47, -1352), (0, -1350)])))
    return parts


def thoracic_front():
    """T1 above the manubrium and T10 to T12 seen through the infrasternal angle."""
    parts = []
    for i in (10, 11, 12):
        mid = thoracic_y(i)
        top, bottom = mid - 23, mid + 23
        hw = 34 + (i - 10) * 3
        parts.append(s.bone(_body(top, bottom, hw)))
        parts += _body_shading(top, bottom, hw)
        parts.append(_disc(bottom, bottom + 8, hw - 2))
    t1 = thoracic_y(1)
    parts.append(s.bone(_body(t1 - 22, t1 + 20, 32)))
    parts += _body_shading(t1 - 22, t1 + 20, 32)
    parts.append(s.hit(symmetric([(0, -870), (46, -868), (54, -840), (54, -732), (46, -703), (0, -701)])))
    return parts


def lumbar_front():
    parts = []
    for k, (top, bottom, hw) in enumerate(LUMBAR):
        reach = LUMBAR_PROCESS[k]
        y = top + 30 if k < 4 else top + 22
        process = [(hw - 6, y - 10), (hw + 20, y - 12), (reach - 6, y - 14 - (8 if k == 4 else 0)),
                   (reach, y - 6 - (8 if k == 4 else 0)), (reach - 4, y + 6), (hw + 20, y + 10),
                   (hw - 6, y + 12)]
        parts.append(mirrored([s.bone(process),
                               s.line([(hw + 14, y + 6), (reach - 8, y + 1)], colour=s.BONE_SHADE, width=4)]))
        parts.append(s.bone(_body(top, bottom, hw, waist=5)))
        parts += _body_shading(top, bottom, hw)
        if k + 1 < len(LUMBAR):
            parts.append(_disc(bottom, LUMBAR[k + 1][0], hw - 1))
    parts.append(_disc(-280, -272, 48))
    return parts


# ---------------------------------------------------------------- vertebrae, back

def cervical_back():
    parts = []
    for k in range(6):  # C2 to C7
        top = -1628 + k * 46
        bottom = top + 38
        mid = (top + bottom) / 2
        pillar = [(12, top + 2), (34, top), (44, mid - 4), (42, mid + 6), (34, bottom), (14, bottom - 2)]
        parts.append(mirrored([s.bone(pillar), s.shade([(30, top + 6), (38, mid), (32, bottom - 6),
                                                         (26, mid)])]))
        length = 26 if k < 5 else 44
        spine = [(0, top + 4), (13, top + 6), (11, mid + 4), (7, bottom + length - 24), (0, bottom + length - 20),
                 (-7, bottom + length - 24), (-11, mid + 4), (-13, top + 6)]
        parts.append(s.bone(spine))
        if k < 5:  # bifid tips of C2 to C6
            parts.append(s.line([(0, bottom + length - 24), (0, bottom + length - 34)], width=3))
    parts.append(s.hit(symmetric([(0, -1644), (44, -1642), (55, -1604), (55, -1382), (47, -1350), (0, -1348)])))
    return parts


def thoracic_back():
    parts = []
    for i in range(1, 13):
        mid = thoracic_y(i)
        reach = 56 - (i - 1) * 1.6 if i < 11 else 40 - (i - 11) * 6
        wing = [(10, mid - 22), (reach - 10, mid - 24), (reach, mid - 16), (reach - 2, mid - 4),
                (reach - 14, mid), (16, mid + 6), (10, mid + 2)]
        parts.append(mirrored([s.bone(wing), s.shade([(reach - 12, mid - 18), (reach - 4, mid - 12),
                                                       (reach - 12, mid - 5)])]))
        lamina = symmetric([(0, mid - 26), (18, mid - 24), (20, mid - 2), (10, mid + 10), (0, mid + 12)])
        parts.append(s.bone(lamina))
        tip = mid + 38
        spine = [(0, mid - 14), (8, mid - 10), (7, tip - 10), (0, tip), (-7, tip - 10), (-8, mid - 10)]
        parts.append(s.bone(spine))
        parts.append(s.light([(-3, mid - 8), (3, mid - 8), (2, tip - 14), (-2, tip - 14)]))
    parts.append(s.hit(symmetric([(0, -1352), (50, -1350), (57, -1300), (52, -730), (44, -700), (0, -698)])))
    return parts


def lumbar_back():
    parts = []
    for k, (top, bottom, hw) in enumerate(LUMBAR):
        reach = LUMBAR_PROCESS[k]
        y = top + 34
        process = [(24, y - 12), (reach - 8, y - 10), (reach, y - 2), (reach - 6, y + 8), (24, y + 10)]
        facet = [(12, top - 6), (28, top - 4), (32, top + 18), (26, bottom - 4), (12, bottom - 8)]
        parts.append(mirrored([s.bone(process), s.bone(facet),
                               s.shade([(18, top + 4), (27, top + 6), (25, bottom - 12), (17, bottom - 14)])]))
        spine = symmetric([(0, top + 4), (16, top + 8), (18, bottom - 14, True), (12, bottom - 4), (0, bottom - 2)])
        parts.append(s.bone(spine))
        parts.append(s.light([(-8, top + 14), (8, top + 14), (8, bottom - 18), (-8, bottom - 18)]))
    parts.append(s.hit(symmetric([(0, -708), (48, -706), (55, -660), (55, -322), (47, -282), (0, -280)])))
    return parts


# ---------------------------------------------------------------- sacrum and coccyx

def sacrum_front():
    half = [(0, -277), (35, -279), (56, -272), (76, -284), (96, -278), (103, -255), (100, -220),
            (89, -185), (73, -150), (58, -118), (44, -92), (30, -70), (16, -56), (0, -52)]
    parts = [s.bone(symmetric(half)),
             s.light(symmetric([(0, -270), (40, -270), (46, -248), (0, -244)])),
             s.shade(symmetric([(0, -120), (30, -118), (22, -75), (0, -62)]))]
    for k, (y, rx, ry) in enumerate([(-228, 10, 8), (-187, 9, 7), (-150, 8, 6), (-116, 6, 5)]):
        x = 33 - k * 4
        hole = smooth(ellipse_points(x, y, rx, ry, 8))
        parts.append(mirrored([path(hole, fill=s.CAVITY, stroke=s.BONE_LINE, width=2)]))
    for y, w in [(-207, 26), (-168, 22), (-132, 18), (-100, 13)]:
        parts.append(s.line([(-w, y), (0, y + 2), (w, y)], colour=s.BONE_DEEP, width=4))
    parts.append(mirrored([s.line([(60, -262), (95, -262)], colour=s.BONE_DEEP, width=4)]))
    return parts


def sacrum_back():
    half = [(0, -292), (26, -293), (36, -283), (60, -283), (88, -274), (101, -246), (97, -205),
            (85, -170), (69, -136), (55, -108), (41, -84), (27, -66), (14, -54), (0, -50)]
    parts = [s.bone(symmetric(half)),
             s.shade(symmetric([(0, -70), (10, -74), (12, -56), (0, -54)]))]
    # Median sacral crest and the dorsal foramina.
    parts.append(path(smooth(symmetric([(0, -286), (8, -280), (9, -110), (6, -80), (0, -76)])),
                      fill=s.BONE_LIGHT, stroke=s.BONE_LINE, width=2))
    for k, y in enumerate([-244, -204, -166, -132]):
        x = 30 - k * 3
        hole = smooth(ellipse_points(x, y, 8 - k, 7 - k * 0.8, 8))
        parts.append(mirrored([path(hole, fill=s.CAVITY, stroke=s.BONE_LINE, width=2)]))
    parts.append(mirrored([s.line([(46, -270), (52, -120), (34, -80)], colour=s.BONE_SHADE, width=5),
                           s.line([(22, -283), (26, -262)], width=3)]))
    parts.append(path(smooth(symmetric([(0, -78), (10, -74), (12, -56, True), (0, -62)])), fill=s.CAVITY))
    return parts


def coccyx_back():
    parts = []
    segments = [(-50, -30, 24), (-28, -12, 18), (-10, 3, 13), (5, 14, 8)]
    for top, bottom, hw in segments:
        parts.append(s.bone(symmetric([(0, top), (hw, top + 2), (hw - 2, bottom - 3), (hw * 0.5, bottom), (0, bottom)])))
    parts.append(mirrored([s.line([(22, -48), (30, -56)], width=4)]))  # coccygeal cornua
    parts.append(s.hit(ellipse_points(0, -16, 50, 52, 20)))
    return parts


# ---------------------------------------------------------------- ribs and sternum

# Lateral-most point of each rib in the frontal projection, the front end of
# its bone (where the costal cartilage starts) and the cartilage's end on the
# sternum; ribs 8 to 10 end on the cartilage above, 11 and 12 are free.
RIB_SIDE = {1: (150, -1288), 2: (212, -1236), 3: (255, -1186), 4: (285, -1132), 5: (306, -1074),
            6: (321, -1012), 7: (331, -948), 8: (337, -880), 9: (337, -810), 10: (330, -740),
            11: (318, -672), 12: (205, -657)}
RIB_FRONT = {1: (96, -1228), 2: (125, -1150), 3: (150, -1090), 4: (172, -1030), 5: (194, -965),
             6: (216, -896), 7: (240, -822), 8: (264, -748), 9: (284, -676), 10: (298, -608),
             11: (312, -598), 12: (205, -657)}
RIB_STERNUM = {1: (60, -1238), 2: (47, -1152), 3: (46, -1103), 4: (47, -1053), 5: (45, -1003),
               6: (41, -959), 7: (30, -931)}
RIB_WIDTH = {1: 15, 2: 13, 3: 13, 4: 13, 5: 13, 6: 13, 7: 13, 8: 12, 9: 12, 10: 11, 11: 10, 12: 9}

COSTAL_CARTILAGE = {
    1: [(96, -1228), (78, -1234), (58, -1238)],
    2: [(125, -1150), (85, -1152), (45, -1152)],
    3: [(150, -1090), (98, -1096), (44, -1103)],
    4: [(172, -1030), (110, -1040), (45, -1053)],
    5: [(194, -965), (120, -980), (43, -1003)],
    6: [(216, -896), (150, -920), (85, -945), (40, -959)],
    7: [(240, -822), (200, -838), (150, -862), (95, -893), (55, -914), (28, -931)],
    8: [(264, -748), (246, -776), (224, -806), (200, -836)],
    9: [(284, -676), (272, -705), (256, -742), (244, -772)],
    10: [(298, -608), (292, -640), (281, -676), (272, -702)],
}


def _rib_line(i):
    """The rib's course from its head on the vertebra round its side to its front end."""
    hy = thoracic_y(i)
    side = RIB_SIDE[i]
    front = RIB_FRONT[i]
    head = (24, hy)
    neck = (side[0] * 0.42 + 10, hy - 4)
    bend = (side[0] * 0.82, hy + (side[1] - hy) * 0.45)
    turn = (side[0] - (side[0] - front[0]) * 0.25 + 6, side[1] + (front[1] - side[1]) * 0.5)
    if i == 12:
        # The last rib is short and lies behind: it runs out and down to a free tip.
        return [head, (80, hy + 5), (150, hy + 32), (205, hy + 72)], None, None
    return [head, neck, bend, side, turn, front], 2, 4


def rib(i, view):
    """One rib; the part nearer the viewer in bone colour, the far part behind it.

    Seen from the front the rib comes forward from its bend to its front end;
    seen from behind it runs from its head round its side.
    """
    course, bend, turn = _rib_line(i)
    hw = RIB_WIDTH[i]
    if bend is None:
        shape = band(course, hw, steps=6)
        if view == "front":
            return [path(smooth(shape), fill=s.BEHIND, stroke=s.BEHIND_LINE, width=3, stroke_linejoin="round")]
        return [s.bone(shape),
                path(smooth(band(course, hw * 0.3, steps=6, caps=False, shift=-hw * 0.5)), fill=s.BONE_SHADE)]
    if view == "front":
        near_line, far_line = course[bend:], course[:bend + 1]
        near = band(near_line, hw, steps=6, cap_start=False, cap_end=True)
        far = band(far_line, hw * 0.9, steps=6, cap_start=True, cap_end=False)
        shade_line = near_line
    else:
        near_line, far_line = course[:turn + 1], course[turn:]
        near = band(near_line, hw * 0.9, steps=6, cap_start=True, cap_end=False)
        far = band(far_line, hw, steps=6, cap_start=False, cap_end=True)
        shade_line = near_line
    return [path(smooth(far), fill=s.BEHIND, stroke=s.BEHIND_LINE, width=3, stroke_linejoin="round"),
            s.bone(near),
            path(smooth(band(shade_line, hw * 0.3, steps=6, caps=False, shift=-hw * 0.5)), fill=s.BONE_SHADE)]


def _cartilages():
    parts = []
    for i in range(10, 0, -1):
        pts = COSTAL_CARTILAGE[i]
        hw = 10 if i < 6 else 9
        parts.append(s.cartilage(thin(band(pts, hw, steps=5, caps=False), 1)))
    return parts


RIB_CAGE_FRONT = [(0, -1350), (40, -1346), (110, -1318), (165, -1298), (222, -1256), (266, -1206),
                  (297, -1150), (320, -1090), (335, -1026), (345, -960), (351, -890), (351, -815),
                  (345, -742), (333, -672), (324, -612), (317, -580), (306, -594), (297, -645),
                  (284, -698), (263, -752), (233, -800), (200, -840), (150, -868), (95, -899),
                  (40, -930), (0, -940)]
RIB_CAGE_BACK = RIB_CAGE_FRONT[:16] + [(290, -598), (255, -628), (200, -658), (130, -690), (60, -712),
                                       (0, -716)]


def ribs(view):
    right = []
    order = range(12, 0, -1)
    for i in order:
        right += rib(i, view)
    if view == "front":
        right += _cartilages()
    outline = RIB_CAGE_FRONT if view == "front" else RIB_CAGE_BACK
    return [mirrored(right), s.hit(symmetric(outline))]


def sternum():
    half = [(0, -1268), (20, -1273), (40, -1276), (56, -1266), (68, -1250), (72, -1230),
            (64, -1196), (52, -1166), (44, -1153, True), (48, -1138), (50, -1090), (50, -1040),
            (48, -990), (42, -950), (30, -930, True), (20, -924), (17, -900), (11, -878), (0, -870)]
    parts = [s.bone(symmetric(half)),
             s.light(symmetric([(0, -1258), (30, -1256), (40, -1210), (26, -1170), (0, -1166)])),
             s.light(symmetric([(0, -1140), (22, -1136), (24, -1000), (16, -950), (0, -946)])),
             s.line([(-42, -1152), (0, -1149), (42, -1152)]),
             s.line([(-19, -926), (0, -923), (19, -926)]),
             mirrored([s.shade([(40, -1140), (47, -1140), (46, -980), (38, -950), (38, -1000)]),
                       s.line([(46, -1100), (36, -1100)], width=2), s.line([(46, -1052), (36, -1052)], width=2),
                       s.line([(44, -1002), (35, -1002)], width=2)])]
    return parts


# ---------------------------------------------------------------- hip bones

# Right hip bone seen from the front: the outer border from the back of the
# iliac crest round the ischial tuberosity and the pubic arch to the
# symphysis, then the pelvic brim back up to the sacroiliac joint. The
# girl's is lower and wider, with a wide round pubic arch and a large
# triangular obturator foramen; the boy's taller and narrower, with a narrow
# arch and an oval foramen.
HIP_F_BORDER = [(95, -322), (135, -365), (190, -392), (245, -396), (294, -380), (328, -346), (340, -308),
                (333, -276), (316, -250), (302, -232, True), (294, -214), (288, -193, True), (281, -168),
                (271, -140), (263, -105), (257, -60), (250, -15), (242, 35), (230, 80), (215, 112),
                (192, 135), (165, 142), (140, 134), (105, 115), (72, 92), (42, 66), (16, 42, True),
                (14, 20), (14, -10), (16, -30, True), (35, -37)]
HIP_F_BRIM = [(58, -38), (85, -48), (115, -66), (142, -95), (158, -130), (160, -165), (148, -198),
              (125, -222), (104, -238), (99, -270), (97, -300)]
HIP_M_BORDER = [(95, -325), (130, -380), (180, -416), (233, -422), (278, -402), (306, -364), (316, -322),
                (310, -286), (296, -256), (286, -236, True), (279, -216), (275, -194, True), (270, -168),
                (264, -140), (258, -105), (252, -60), (246, -15), (238, 38), (226, 84), (208, 118),
                (182, 140), (152, 147), (125, 145), (100, 140), (75, 125), (50, 100), (30, 70), (15, 40, True),
                (13, 20), (13, -10), (15, -30, True), (34, -36)]
HIP_M_BRIM = [(56, -38), (80, -48), (106, -68), (130, -98), (146, -135), (149, -172), (138, -205),
              (118, -228), (103, -242), (99, -272), (97, -300)]
HIP_F = HIP_F_BORDER + HIP_F_BRIM
HIP_M = HIP_M_BORDER + HIP_M_BRIM
OBTURATOR_F = [(60, 2), (98, -28), (148, -24), (180, 8), (176, 45), (150, 85), (118, 92), (88, 72),
               (66, 40)]
OBTURATOR_M = [(68, -2), (100, -30), (140, -28), (168, 0), (172, 45), (155, 95), (125, 108), (95, 95),
               (74, 55)]
FOSSA_F = [(112, -300), (142, -342), (195, -366), (250, -369), (295, -350), (318, -316), (312, -286),
           (290, -262), (250, -248), (200, -228), (160, -200), (140, -222), (118, -262)]
FOSSA_M = [(112, -300), (138, -352), (185, -386), (235, -392), (278, -374), (300, -336), (296, -298),
           (280, -268), (245, -252), (200, -232), (150, -205), (132, -226), (116, -264)]


def _hip(border, brim, obturator, fossa, crest_top, tuberosity):
    """One hip bone seen from the front, with its opening and the iliac fossa."""
    outline = border + brim
    d = smooth(outline) + " " + smooth(obturator)
    return [path(d, fill=s.BONE, stroke=s.BONE_LINE, width=s.OUTLINE, fill_rule="evenodd",
                 stroke_linejoin="round"),
            s.shade(fossa),
            s.light([(150, crest_top + 22), (215, crest_top + 8), (280, crest_top + 22), (240, crest_top + 30),
                     (180, crest_top + 34)]),
            # Acetabulum round the femoral head.
            path(smooth(ellipse_points(206, -78, 60, 60, 16)), fill=s.BONE_DEEP, stroke=s.BONE_LINE, width=3),
            s.light(tuberosity),
            # The pelvic brim, the ischial spine seen through the inlet, the pubic crest.
            s.line(brim, colour=s.BONE_LIGHT, width=6),
            path(smooth([(154, -114), (132, -102), (114, -94, True), (134, -86), (156, -94)]),
                 fill=s.BEHIND, stroke=s.BEHIND_LINE, width=3),
            s.line([(24, -28), (58, -34)], colour=s.BONE_LIGHT, width=5)]


def hip_bones_front():
    symphysis = path(smooth(symmetric([(0, -32), (15, -31, True), (15, 42, True), (0, 44)])),
                     fill=s.CARTILAGE, stroke=s.CARTILAGE_LINE, width=2)
    girl_parts = _hip(HIP_F_BORDER, HIP_F_BRIM, OBTURATOR_F, FOSSA_F, -396,
                      [(200, 92), (228, 84), (214, 122), (186, 134), (180, 112)])
    boy_parts = _hip(HIP_M_BORDER, HIP_M_BRIM, OBTURATOR_M, FOSSA_M, -422,
                     [(190, 100), (222, 90), (206, 126), (176, 140), (170, 118)])
    girl = '<g data-sex="F">\n' + mirrored(girl_parts) + "\n</g>"
    boy = '<g data-sex="M">\n' + mirrored(boy_parts) + "\n</g>"
    hits = mirrored([s.hit(HIP_F), s.hit(HIP_M)])
    return [girl, boy, symphysis, hits]


HIP_BACK = [(85, -302), (130, -366), (188, -405), (240, -409), (286, -391), (317, -355), (328, -315),
            (322, -281), (306, -253), (294, -234, True), (287, -215), (282, -194, True), (276, -168),
            (267, -140), (260, -105), (254, -60), (248, -15), (240, 36), (228, 82), (212, 116),
            (188, 138), (162, 145), (137, 140), (106, 126), (80, 108), (56, 84), (34, 62), (15, 41, True),
            (13, 20), (14, -30, True), (40, -38), (72, -46), (104, -40), (128, -20), (133, -50),
            (122, -76), (108, -96, True), (144, -114), (154, -142), (150, -176), (132, -208),
            (108, -232), (92, -252), (86, -275)]
OBTURATOR_BACK = [(64, 0), (99, -22), (144, -16), (174, 6), (172, 45), (152, 90), (120, 100), (92, 84),
                  (70, 48)]


def hip_bones_back():
    d = smooth(HIP_BACK) + " " + smooth(OBTURATOR_BACK)
    right = [path(d, fill=s.BONE, stroke=s.BONE_LINE, width=s.OUTLINE, fill_rule="evenodd",
                  stroke_linejoin="round"),
             s.light([(150, -350), (200, -378), (255, -374), (285, -340), (245, -322), (190, -324)]),
             # Posterior, anterior and inferior gluteal lines.
             s.line([(120, -360), (135, -300), (150, -245)], colour=s.BONE_SHADE, width=4),
             s.line([(300, -300), (240, -280), (190, -230), (170, -185)], colour=s.BONE_SHADE, width=4),
             s.line([(282, -200), (240, -170), (205, -150)], colour=s.BONE_SHADE, width=4),
             # Ischial tuberosity.
             s.light([(185, 60), (220, 70), (215, 118), (180, 132), (168, 100)]),
             s.line([(86, -300), (94, -262)], colour=s.BONE_LIGHT, width=5)]
    symphysis = path(smooth(symmetric([(0, -32), (15, -31, True), (15, 42, True), (0, 44)])),
                     fill=s.CARTILAGE, stroke=s.CARTILAGE_LINE, width=2)
    return [symphysis, mirrored(right + [s.hit(HIP_BACK)])]
