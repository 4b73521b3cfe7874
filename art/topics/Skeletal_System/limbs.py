"""The limbs and their girdles, drawn for the viewer's right side; the
sections mirror them to the other side. Anatomical position: arms at the
sides with the palms forward (thumbs away from the body), feet together.

Landmarks: acromion at y -1310, elbow joint at -527 (waist level), wrist at
+25 (beside the hip joints), fingertips at +480, knee joint at +880, ankle
joint at +1795.
"""

from svgkit import band, convex_hull, ellipse_points, mirrored, path, smooth, thin
import style as s


def _bone_band(centre, widths, fill=s.BONE):
    return s.bone(thin(band(centre, widths, steps=5), 1), fill=fill)


# ---------------------------------------------------------------- shoulder girdle

CLAVICLE = [(58, -1262), (120, -1277), (200, -1285), (280, -1289), (350, -1301), (412, -1318)]


def clavicle(view):
    widths = [20, 14, 12, 12, 13, 16]
    outline = thin(band(CLAVICLE, widths, steps=5), 1)
    parts = [s.bone(outline)]
    if view == "front":
        parts.append(path(smooth(thin(band(CLAVICLE[1:], [5, 5, 5, 6, 7], steps=5, shift=-7), 1)), fill=s.BONE_SHADE))
        parts.append(path(smooth(thin(band(CLAVICLE[:4], [4, 4, 4, 4], steps=5, shift=6), 1)), fill=s.BONE_LIGHT))
    else:
        parts.append(path(smooth(thin(band(CLAVICLE, [6, 5, 5, 5, 6, 7], steps=5, shift=5), 1)), fill=s.BONE_SHADE))
    # Seen from behind the scapula covers its lower edge: widen it upwards there.
    grow, up = (28, 0) if view == "front" else (34, -12)
    parts.append(s.hit(thin(band(CLAVICLE, [w + grow for w in widths], steps=5, shift=up), 1)))
    return [mirrored(parts)]


SCAPULA = [(150, -1300), (200, -1293), (255, -1286), (274, -1280), (292, -1288), (322, -1282),
           (362, -1270), (373, -1242), (369, -1212), (355, -1196), (338, -1150), (310, -1090),
           (280, -1030), (252, -992), (233, -978, True), (213, -998), (182, -1058), (152, -1138),
           (136, -1198), (133, -1240), (138, -1282)]
ACROMION = [(372, -1284), (396, -1314), (430, -1330), (462, -1324), (472, -1303), (456, -1288),
            (420, -1284), (396, -1279)]
SCAPULAR_SPINE = [(138, -1203), (200, -1222), (270, -1250), (340, -1278), (388, -1296)]


def scapula(view):
    parts = [s.bone(SCAPULA)]
    if view == "front":
        # Subscapular fossa, coracoid process and the glenoid rim seen from the front.
        parts += [s.shade([(160, -1260), (240, -1268), (330, -1248), (340, -1200), (290, -1100),
                           (245, -1020), (200, -1070), (160, -1160)]),
                  s.line([(360, -1262), (366, -1236), (362, -1210)], colour=s.BONE_DEEP, width=6),
                  s.bone([(296, -1290), (318, -1298), (344, -1290), (362, -1270), (360, -1256), (346, -1262),
                          (322, -1278), (300, -1276)]),
                  s.bone(ACROMION)]
    else:
        parts += [s.shade([(150, -1290), (250, -1280), (330, -1272), (300, -1258), (200, -1228), (145, -1215)]),
                  s.light([(190, -1160), (240, -1178), (285, -1196), (280, -1160), (250, -1110), (225, -1070),
                           (205, -1100)]),
                  s.bone(ACROMION),
                  s.bone(thin(band(SCAPULAR_SPINE, [9, 9, 11, 13, 16], steps=5), 1)),
                  path(smooth(thin(band(SCAPULAR_SPINE, [3, 3, 4, 5, 6], steps=5, shift=4), 1)), fill=s.BONE_LIGHT),
                  s.line([(356, -1196), (338, -1150), (305, -1085)], colour=s.BONE_SHADE, width=6)]
    return [mirrored(parts)]


# ---------------------------------------------------------------- arm

HUMERUS = [(398, -1208), (436, -1200), (470, -1262), (484, -1236), (480, -1200), (468, -1160),
           (467, -1050), (472, -900), (476, -760), (486, -680), (502, -615), (510, -578, True),
           (500, -552), (488, -533), (466, -528), (452, -535), (440, -525), (420, -528), (408, -540),
           (392, -552), (378, -568, True), (384, -586), (404, -625), (414, -690), (418, -800),
           (414, -950), (410, -1080), (408, -1160)]
HUMERAL_HEAD = (420, -1250, 52)


def humerus(view):
    hx, hy, hr = HUMERAL_HEAD
    head = ellipse_points(hx, hy, hr, hr, 16)
    parts = [s.bone(HUMERUS), s.bone(head),
             s.shade([(410, -1150), (418, -1150), (422, -900), (420, -700), (412, -640), (412, -900)]),
             s.light([(450, -1150), (460, -1150), (462, -900), (468, -720), (458, -720), (452, -900)]),
             s.light([(hx - 25, hy - 30), (hx + 10, hy - 40), (hx + 25, hy - 15), (hx - 5, hy - 10)])]
    if view == "front":
        parts += [s.line([(456, -1232), (452, -1180), (450, -1120)], colour=s.BONE_DEEP, width=4),
                  s.shade(ellipse_points(438, -576, 14, 10, 10)),
                  s.shade(ellipse_points(478, -578, 9, 7, 10)),
                  s.line([(420, -540), (440, -534), (456, -540)], colour=s.BONE_SHADE, width=4)]
    else:
        parts += [s.cavity(ellipse_points(444, -588, 20, 16, 12), fill=s.CAVITY),
                  s.line([(470, -1040), (440, -960), (430, -880)], colour=s.BONE_SHADE, width=4)]
    parts.append(s.hit(thin(band([(440, -1170), (445, -650)], 38, steps=4), 1)))
    return [mirrored(parts)]


ULNA_FRONT = [(404, -548), (428, -556), (452, -546), (462, -522), (466, -500), (470, -470), (474, -400),
              (483, -250), (494, -110), (506, -28), (514, 0), (510, 14), (498, 20), (486, 26, True),
              (478, 14), (473, -10), (466, -60), (452, -170), (437, -300), (423, -420), (412, -478),
              (400, -505), (396, -530)]
ULNA_BACK = [(402, -562), (420, -590), (446, -594), (462, -578), (466, -540)] + ULNA_FRONT[4:]
RADIUS = [(471, -524), (488, -530), (505, -524), (508, -507), (501, -492), (503, -462), (516, -400),
          (540, -250), (561, -120), (584, -42), (602, -8), (612, 22, True), (600, 31), (575, 29),
          (550, 25), (538, 6), (538, -24), (528, -80), (508, -200), (489, -320), (479, -420),
          (468, -452), (475, -476), (478, -496), (470, -510)]


def ulna(view):
    outline = ULNA_FRONT if view == "front" else ULNA_BACK
    parts = [s.bone(outline),
             s.shade([(420, -480), (430, -470), (450, -300), (470, -130), (478, -40), (470, -40),
                      (456, -140), (438, -300)]),
             s.light([(440, -520), (455, -520), (462, -450), (452, -440)])]
    if view == "back":
        parts.append(s.light([(416, -582), (446, -586), (452, -560), (420, -556)]))
    parts.append(s.halo(outline, 32))
    return [mirrored(parts)]


def radius(view):
    parts = [s.bone(RADIUS),
             s.light([(500, -440), (510, -440), (532, -300), (556, -160), (576, -60), (566, -60),
                      (546, -160), (524, -300)]),
             s.shade([(476, -505), (500, -506), (500, -496), (478, -494)]),
             s.shade([(545, 10), (600, 18), (598, 26), (548, 20)])]
    if view == "back":
        parts.append(s.light([(560, -50), (574, -52), (578, -20), (566, -18)]))
    parts.append(s.halo(RADIUS, 34))
    return [mirrored(parts)]


# ---------------------------------------------------------------- hand

CARPALS = {
    "scaphoid": [(580, 30), (603, 28), (614, 45), (611, 70), (592, 78), (578, 62)],
    "lunate": [(552, 30), (575, 31), (578, 55), (568, 67), (552, 62), (546, 45)],
    "triquetrum": [(520, 40), (543, 35), (548, 55), (540, 72), (522, 72), (514, 57)],
    "trapezium": [(599, 81), (619, 77), (631, 95), (625, 112), (604, 114), (595, 98)],
    "trapezoid": [(574, 80), (594, 80), (598, 98), (594, 112), (576, 113), (571, 96)],
    "capitate": [(548, 70), (566, 72), (572, 92), (570, 117), (546, 119), (541, 94)],
    "hamate": [(514, 76), (538, 74), (541, 96), (538, 114), (516, 112), (509, 94)],
}
METACARPALS = [((615, 116), (660, 204), 12, 16), ((586, 116), (608, 252), 11, 15),
               ((558, 120), (570, 262), 11, 16), ((532, 118), (532, 250), 10, 15),
               ((512, 113), (494, 236), 10, 14)]
FINGERS = [  # proximal, middle, distal phalanx of index, middle, ring and little finger
    [((610, 266), (622, 355), 13), ((624, 362), (630, 410), 11), ((631, 417), (634, 446), 9)],
    [((572, 278), (578, 374), 13), ((579, 381), (582, 438), 11), ((583, 445), (585, 476), 9)],
    [((532, 265), (530, 358), 13), ((530, 365), (529, 420), 11), ((529, 427), (528, 455), 9)],
    [((493, 249), (485, 324), 12), ((484, 331), (481, 372), 10), ((481, 379), (479, 402), 8)],
]
THUMB = [((666, 216), (690, 272), 13), ((693, 279), (706, 314), 11)]


def _phalanx(a, b, hw):
    """A finger bone: a shaft with a broader base and head."""
    return s.bone(thin(band([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b], [hw + 1, hw - 3, hw], steps=4), 1))


def carpals(view):
    parts = [s.bone(pts) for pts in CARPALS.values()]
    if view == "front":
        parts.append(s.bone(ellipse_points(522, 64, 12, 12, 10)))  # pisiform
        parts.append(s.line([(520, 104), (512, 96), (516, 88)], colour=s.BONE_DEEP, width=4))  # hook of hamate
    allpts = [p for pts in CARPALS.values() for p in pts]
    parts.append(s.hit(convex_hull(allpts, pad=12)))
    return [mirrored(parts)]


def metacarpals():
    parts = []
    ends = []
    for base, head, hw, head_r in METACARPALS:
        mid = ((base[0] + head[0]) / 2, (base[1] + head[1]) / 2)
        parts.append(s.bone(thin(band([base, mid, head], [hw + 3, hw - 3, hw + 1], steps=4), 1)))
        parts.append(s.bone(ellipse_points(head[0], head[1], head_r * 0.85, head_r * 0.8, 10)))
        # The hull starts a little below the bases, leaving the wrist to the carpals.
        ends += [(base[0] + (head[0] - base[0]) * 0.12, base[1] + (head[1] - base[1]) * 0.12), head]
    parts.append(s.hit(convex_hull(ends, pad=14)))
    return [mirrored(parts)]


def phalanges_of_hand(view):
    parts = []
    finger_ends = []
    for finger in FINGERS:
        for a, b, hw in finger:
            parts.append(_phalanx(a, b, hw))
            finger_ends += [a, b]
    thumb_ends = []
    for a, b, hw in THUMB:
        parts.append(_phalanx(a, b, hw))
        thumb_ends += [a, b]
    parts.append(s.hit(convex_hull(finger_ends, pad=12)))
    parts.append(s.hit(thin(band([THUMB[0][0], THUMB[1][1]], 30, steps=3), 1)))
    return [mirrored(parts)]


# ---------------------------------------------------------------- leg

FEMUR = [(236, -108), (268, -86), (298, -74), (310, -100, True), (334, -100), (354, -76), (360, -38),
         (352, -5), (340, 30), (327, 80), (300, 200), (270, 330), (240, 460), (214, 580), (200, 660),
         (206, 710), (222, 752), (238, 790), (241, 830), (232, 862), (210, 880), (180, 884),
         (150, 872), (132, 864), (112, 873), (84, 886), (56, 878), (40, 852), (38, 815), (48, 775),
         (62, 745), (84, 710), (122, 650), (150, 560), (180, 430), (210, 300), (238, 170),
         (254, 90), (264, 55), (262, 32), (248, 20), (232, 4), (216, -22)]
FEMORAL_HEAD = (200, -75, 50)


def femur(view):
    hx, hy, hr = FEMORAL_HEAD
    parts = [s.bone(FEMUR), s.bone(ellipse_points(hx, hy, hr, hr, 16)),
             s.light([(hx - 28, hy - 25), (hx + 5, hy - 38), (hx + 28, hy - 18), (hx, hy - 8)]),
             s.light([(316, -90), (340, -88), (348, -40), (332, -46), (318, -70)]),
             s.shade([(300, 120), (318, 90), (296, 210), (262, 340), (232, 470), (206, 590),
                      (198, 640), (206, 590), (236, 440), (270, 300)]),
             s.light([(236, 200), (250, 200), (222, 350), (190, 500), (168, 600), (158, 600), (178, 480),
                      (210, 330)])]
    if view == "front":
        parts += [s.line([(312, -66), (290, -20), (262, 26)], colour=s.BONE_SHADE, width=5),
                  s.shade([(232, -96), (262, -76), (290, -62), (276, -30), (248, -12), (226, -30)]),
                  s.shade([(100, 790), (140, 770), (180, 790), (185, 840), (140, 860), (95, 840)]),
                  s.cavity(ellipse_points(178, -82, 7, 6, 8), fill=s.BONE_DEEP)]
    else:
        parts += [s.line([(316, -64), (300, -20), (266, 30)], colour=s.BONE_DEEP, width=7),
                  s.line([(240, 120), (212, 300), (182, 450), (150, 600)], colour=s.BONE_DEEP, width=5),
                  s.line([(250, 120), (226, 300), (196, 450), (166, 600)], colour=s.BONE_DEEP, width=4),
                  s.cavity([(118, 818), (142, 806), (160, 820), (166, 872), (142, 862), (114, 870)]),
                  s.shade([(60, 820), (100, 830), (106, 880), (70, 878)]),
                  s.shade([(172, 830), (214, 822), (222, 870), (180, 878)])]
    return [mirrored(parts)]


PATELLA = [(92, 748), (140, 733), (190, 748), (197, 790), (172, 836), (142, 856, True), (112, 836),
           (86, 790)]


def patella():
    parts = [s.bone(PATELLA),
             s.light([(110, 752), (150, 744), (170, 770), (140, 800), (110, 790)]),
             s.shade([(172, 780), (190, 790), (172, 832), (150, 846), (160, 810)])]
    return [mirrored(parts)]


TIBIA = [(45, 886), (92, 880), (128, 876), (138, 866), (150, 874), (180, 880), (212, 884),
         (228, 900), (230, 925), (216, 956), (190, 985), (172, 1010), (158, 1100), (152, 1300),
         (154, 1500), (160, 1650), (170, 1740), (178, 1772), (168, 1795), (140, 1797), (105, 1796),
         (90, 1822), (76, 1840, True), (62, 1816), (60, 1772), (72, 1722), (86, 1650), (92, 1500),
         (96, 1300), (98, 1100), (86, 1020), (62, 975), (44, 935), (40, 905)]


def tibia(view):
    parts = [s.bone(TIBIA),
             s.shade([(150, 1040), (160, 1040), (148, 1300), (150, 1500), (156, 1650), (162, 1740),
                      (146, 1700), (140, 1500), (138, 1300)]),
             s.light([(60, 900), (110, 896), (100, 940), (70, 940)])]
    if view == "front":
        parts += [s.light([(130, 950), (156, 948), (160, 998), (140, 1010), (128, 990)]),
                  s.line([(148, 1010), (134, 1300), (120, 1600), (108, 1760)], colour=s.BONE_SHADE, width=4)]
    else:
        parts += [s.line([(205, 960), (160, 1010), (110, 1060)], colour=s.BONE_DEEP, width=5),
                  s.line([(122, 1080), (124, 1400), (116, 1700)], colour=s.BONE_SHADE, width=4)]
    return [mirrored(parts)]


FIBULA = [(232, 905), (252, 916), (259, 945), (248, 972), (238, 990), (234, 1100), (224, 1400),
          (214, 1650), (218, 1730), (230, 1768), (232, 1820), (222, 1860, True), (204, 1856),
          (188, 1820), (184, 1776), (192, 1720), (200, 1650), (210, 1400), (219, 1100), (220, 1000),
          (214, 975), (207, 950), (212, 918)]


def fibula(view):
    parts = [s.bone(FIBULA),
             s.shade([(226, 1000), (233, 1000), (228, 1300), (220, 1600), (214, 1600), (222, 1300)]),
             s.light([(218, 1770), (228, 1790), (222, 1840), (212, 1820)])]
    parts.append(s.halo(FIBULA, 31))
    return [mirrored(parts)]


# ---------------------------------------------------------------- foot

TARSALS_FRONT = {
    "talus": [(92, 1797), (140, 1793), (176, 1798), (186, 1815), (178, 1840), (150, 1852), (110, 1852),
              (88, 1838), (84, 1815)],
    "navicular": [(62, 1850), (100, 1846), (118, 1858), (110, 1876), (70, 1880), (55, 1868)],
    "calcaneus": [(188, 1850), (230, 1845), (246, 1872), (236, 1882), (196, 1870)],
    "cuboid": [(138, 1858), (190, 1854), (232, 1870), (240, 1900), (140, 1904)],
    "medial cuneiform": [(48, 1878), (75, 1878), (80, 1902), (50, 1905)],
    "intermediate cuneiform": [(80, 1880), (102, 1878), (104, 1902), (82, 1903)],
    "lateral cuneiform": [(106, 1878), (132, 1876), (134, 1902), (108, 1902)],
}
TARSALS_HIT = [(84, 1815), (186, 1815), (240, 1860), (248, 1905), (45, 1905), (50, 1850)]
METATARSALS = [((62, 1906), (60, 1980), 16, 18), ((94, 1906), (104, 1986), 10, 11),
               ((122, 1906), (143, 1984), 10, 11), ((150, 1907), (179, 1978), 10, 11),
               ((184, 1907), (214, 1970), 10, 11)]
METATARSALS_HIT = [(36, 1900), (250, 1900), (240, 1978), (200, 1990), (36, 1992)]
TOES = [
    [((60, 1998), (62, 2032), 15), ((63, 2038), (64, 2066), 14)],
    [((106, 1997), (110, 2024), 10), ((111, 2029), (112, 2042), 8), ((113, 2047), (114, 2058), 7)],
    [((145, 1994), (150, 2020), 10), ((151, 2025), (152, 2036), 8), ((153, 2041), (154, 2051), 7)],
    [((181, 1988), (187, 2012), 9), ((188, 2017), (190, 2028), 7), ((191, 2033), (192, 2042), 6)],
    [((217, 1980), (224, 2000), 9), ((225, 2005), (227, 2014), 7), ((228, 2019), (229, 2027), 6)],
]
TOES_HIT = [(36, 1992), (200, 1990), (244, 1976), (246, 2040), (130, 2082), (36, 2092)]


def tarsals(view):
    if view == "front":
        parts = [s.bone(pts) for pts in TARSALS_FRONT.values()]
        parts.append(s.light([(100, 1802), (150, 1798), (170, 1812), (120, 1818)]))
        parts.append(s.hit(TARSALS_HIT))
    else:
        parts = [s.bone([(95, 1798), (185, 1798), (192, 1830), (150, 1848), (100, 1845)]),
                 s.bone([(95, 1850), (140, 1840), (190, 1850), (202, 1900), (196, 1958), (176, 1994),
                         (140, 2002), (104, 1994), (84, 1958), (80, 1900)]),
                 s.light([(108, 1880), (160, 1870), (178, 1920), (150, 1960), (110, 1950)]),
                 s.shade([(80, 1900), (95, 1890), (100, 1960), (88, 1958)])]
        parts.append(s.hit([(78, 1800), (202, 1800), (214, 1880), (206, 1975), (180, 2008), (100, 2008), (74, 1975), (66, 1880)]))
    return [mirrored(parts)]


def metatarsals():
    parts = []
    for base, head, hw, head_r in METATARSALS:
        mid = ((base[0] + head[0]) / 2, (base[1] + head[1]) / 2)
        parts.append(s.bone(thin(band([base, mid, head], [hw + 3, hw - 2, hw], steps=4), 1)))
        parts.append(s.bone(ellipse_points(head[0], head[1], head_r * 0.9, head_r * 0.7, 10)))
    parts.append(s.bone([(210, 1904), (240, 1906), (236, 1922), (212, 1920)]))  # tuberosity of the fifth
    parts.append(s.hit(METATARSALS_HIT))
    return [mirrored(parts)]


def phalanges_of_foot():
    parts = []
    for toe in TOES:
        for a, b, hw in toe:
            parts.append(_phalanx(a, b, hw))
    parts.append(s.hit(TOES_HIT))
    return [mirrored(parts)]
