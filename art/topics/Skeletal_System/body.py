"""The faint body silhouette behind the skeleton, in the avatar's skin tone.

The outline is built from its right half, from the top of the head down the
outside of the arm, round the hand, up the inside of the arm, down the
trunk and the outside of the leg, round the foot and up the inside of the
leg to the crotch. The girl and the boy differ at the neck, the shoulders,
the waist and the hips; the back view, one picture for both, takes the mean.
"""

from svgkit import offset_outline, path, smooth, symmetric
import style as s

HEAD = [(0, -2022), (80, -2012), (140, -1977), (180, -1917), (196, -1842), (197, -1770), (194, -1722),
        (184, -1652), (167, -1592), (146, -1542), (122, -1506)]
HAND = [(660, 80), (690, 160), (716, 230), (732, 290), (734, 326), (718, 342), (700, 322), (680, 282),
        (662, 266), (656, 320), (654, 400), (649, 450), (632, 480), (600, 500), (570, 506), (540, 488),
        (512, 472), (488, 442), (472, 406), (466, 340), (466, 260), (470, 170), (476, 80), (478, 30)]
INNER_ARM = [(468, -40), (452, -160), (432, -300), (410, -430), (392, -530), (386, -640), (384, -760),
             (384, -900), (380, -1040), (376, -1124, True)]
FOOT = [(246, 1800), (256, 1880), (260, 1960), (252, 2030), (216, 2064), (160, 2080), (100, 2087),
        (56, 2086), (36, 2062), (34, 2000), (38, 1900), (44, 1820)]
INNER_LEG = [(40, 1700), (30, 1500), (24, 1300), (26, 1120), (22, 950), (20, 860), (22, 750),
             (18, 560), (12, 360), (6, 220), (0, 150)]

# Per figure, segments of equal length so that the back view can average them.
GIRL = {
    "neck": [(104, -1470), (98, -1430), (100, -1390)],
    "shoulder": [(126, -1362), (200, -1342), (300, -1330), (400, -1322), (460, -1310), (500, -1280),
                 (522, -1225), (530, -1160), (524, -1050), (516, -900), (512, -760), (516, -620),
                 (528, -540), (548, -430), (575, -300), (604, -170), (628, -60), (642, 10)],
    "trunk": [(356, -1104), (350, -1050), (353, -990), (340, -920), (318, -820), (301, -720),
              (294, -630), (300, -540), (322, -440), (360, -330), (405, -220), (432, -120), (444, -30),
              (442, 60), (430, 160)],
    "leg": [(395, 300), (330, 500), (284, 660), (264, 780), (258, 870), (262, 960), (280, 1080),
            (284, 1200), (270, 1380), (252, 1560), (244, 1700)],
}
BOY = {
    "neck": [(110, -1470), (106, -1430), (108, -1392)],
    "shoulder": [(132, -1366), (210, -1348), (310, -1336), (410, -1328), (474, -1314), (516, -1282),
                 (540, -1226), (548, -1160), (540, -1050), (530, -900), (524, -760), (526, -620),
                 (536, -540), (556, -430), (582, -300), (610, -170), (632, -60), (644, 10)],
    "trunk": [(364, -1104), (362, -1040), (358, -980), (352, -920), (342, -820), (330, -720),
              (322, -630), (322, -540), (330, -440), (348, -340), (372, -240), (392, -140), (404, -40),
              (406, 60), (400, 160)],
    "leg": [(372, 300), (318, 500), (280, 660), (264, 780), (258, 870), (264, 960), (284, 1080),
            (288, 1200), (272, 1380), (252, 1560), (244, 1700)],
}


def _half(figure):
    return (HEAD + figure["neck"] + figure["shoulder"] + HAND + INNER_ARM + figure["trunk"]
            + figure["leg"] + FOOT + INNER_LEG)


def _mean(a, b):
    return {key: [((p[0] + q[0]) / 2, (p[1] + q[1]) / 2) for p, q in zip(a[key], b[key])] for key in a}


def _figure(half, **kw):
    outline = symmetric(half)
    inner = offset_outline(outline, -9)
    shade = path(smooth(outline), fill=s.SKIN_SHADE, class_="skin-shade")
    skin = path(smooth(inner), fill=s.SKIN, class_="skin")
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<g opacity="0.45" {extra}>\n{shade}\n{skin}\n</g>'


def silhouette(view):
    if view == "front":
        return [_figure(_half(GIRL), data_sex="F"), _figure(_half(BOY), data_sex="M")]
    return [_figure(_half(_mean(GIRL, BOY)))]

