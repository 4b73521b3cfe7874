"""The skull: cranium (braincase), facial bones and mandible, seen from the
front and from behind. The skull is about 500 units tall (vertex at -1992,
chin at -1486) and 350 wide across the parietal bones."""

from svgkit import ellipse_points, mirror_points, mirrored, path, smooth, symmetric
import style as s

# The line where the braincase meets the face, from the nasion out along the
# supraorbital margin and the zygomatic arch: shared by both regions.
BROW = [(0, -1776), (22, -1781), (42, -1792), (72, -1801), (100, -1794), (119, -1768),
        (134, -1742), (150, -1725)]

VAULT = [(0, -1992), (62, -1986), (112, -1965), (148, -1930), (168, -1885), (176, -1835),
         (175, -1790), (169, -1752)]


# (left edge, right edge, root end, biting edge, pointed) of each visible tooth
# of the right half, upper and lower.
UPPER_TEETH = [(1, 19, -1593, -1569, False), (20, 35, -1591, -1571, False), (36, 51, -1594, -1567, True),
               (52, 65, -1591, -1572, False), (66, 77, -1589, -1574, False), (78, 91, -1587, -1577, False)]
LOWER_TEETH = [(1, 15, -1550, -1568, False), (16, 30, -1550, -1569, False), (31, 45, -1548, -1571, True),
               (46, 59, -1551, -1572, False), (60, 73, -1553, -1574, False), (74, 89, -1557, -1577, False)]


def _teeth(teeth):
    out = []
    for x1, x2, root, edge, pointed in teeth:
        towards = 1 if edge > root else -1  # the biting edge lies below the root for upper teeth
        mid = (x1 + x2) / 2
        tip = [(mid, edge + 2 * towards)] if pointed else [(x2 - 2, edge, True), (x1 + 2, edge, True)]
        pts = [(x1, root, True), (x2, root, True), (x2, edge - 4 * towards)] + tip + [(x1, edge - 4 * towards)]
        out.append(path(smooth(pts), fill=s.TOOTH, stroke=s.TOOTH_LINE, width=2.5, stroke_linejoin="round"))
    return out


def cranium_front():
    half = VAULT + [(164, -1722), (162, -1700), (156, -1676), (147, -1652, True), (137, -1652),
                    (131, -1676), (135, -1708), (145, -1722)] + BROW[::-1][1:]
    # The half runs from the vertex round to the nasion; close it through the other side.
    outline = symmetric(half[:])
    right_temple = [(128, -1812), (160, -1830), (170, -1790), (165, -1752), (150, -1728), (136, -1744),
                    (128, -1772)]
    detail = [
        s.shade(right_temple), s.shade(mirror_points(right_temple)),
        s.light([(-70, -1935), (0, -1958), (70, -1935), (95, -1880), (60, -1830), (0, -1818),
                 (-60, -1830), (-95, -1880)]),
        # Coronal suture seen over the top, temporal lines, supraorbital notches.
        s.line([(-150, -1925), (-80, -1962), (0, -1972), (80, -1962), (150, -1925)]),
        s.line([(118, -1770), (140, -1800), (152, -1850), (146, -1895)]),
        s.line([(-118, -1770), (-140, -1800), (-152, -1850), (-146, -1895)]),
        s.line([(48, -1794), (54, -1786)], width=4), s.line([(-48, -1794), (-54, -1786)], width=4),
        s.line([(0, -1778), (0, -1812)], colour=s.BONE_SHADE, width=4),
    ]
    return [s.bone(outline)] + detail


def facial_bones_front():
    half = BROW + [(160, -1712), (161, -1695), (151, -1682), (135, -1679), (122, -1667),
                   (112, -1645), (103, -1625), (93, -1605), (81, -1592), (62, -1595), (40, -1597),
                   (20, -1596), (0, -1596)]
    outline = symmetric(half)
    orbit = [(34, -1772), (60, -1783), (93, -1779), (113, -1760), (117, -1737), (108, -1711),
             (88, -1699), (60, -1699), (40, -1709), (31, -1734)]
    orbit_deep = [(44, -1760), (66, -1768), (92, -1760), (100, -1738), (90, -1716), (62, -1714),
                  (46, -1728)]
    nose = [(0, -1723), (11, -1723), (21, -1705), (29, -1682), (27, -1661), (17, -1648),
            (0, -1652)]
    nasal_bone = [(0, -1777), (12, -1772), (15, -1746), (12, -1724), (0, -1724)]
    cheek = [(108, -1705), (135, -1716), (150, -1706), (140, -1690), (118, -1686)]
    right = [
        s.light(cheek),
        s.shade([(93, -1640), (103, -1626), (94, -1606), (82, -1600), (84, -1622)]),
        s.cavity(orbit), s.cavity(orbit_deep, fill=s.CAVITY_DEEP, line=s.CAVITY_DEEP),
        path(smooth(ellipse_points(57, -1744, 5, 6, 8)), fill="#6F5C40"),
        s.line([(70, -1772), (96, -1766), (104, -1752)], colour=s.CAVITY_DEEP, width=4),
        path(smooth(ellipse_points(66, -1680, 5, 4, 8)), fill=s.CAVITY_DEEP),
        s.line([(112, -1762), (126, -1728), (132, -1700)]),
        s.line([(40, -1705), (55, -1670), (50, -1640), (30, -1615)], colour=s.BONE_SHADE, width=4),
    ]
    nose_parts = [
        path(smooth(symmetric(nose)), fill=s.CAVITY_DEEP, stroke=s.BONE_LINE, width=s.DETAIL),
        path(smooth([(-3, -1718), (3, -1718), (4, -1655), (-4, -1655)]), fill=s.CAVITY),
        path(smooth([(7, -1676), (20, -1684), (23, -1664), (10, -1658)]), fill=s.CAVITY),
        path(smooth([(-7, -1676), (-20, -1684), (-23, -1664), (-10, -1658)]), fill=s.CAVITY),
        path(smooth(symmetric(nasal_bone)), fill=s.BONE_LIGHT, stroke=s.BONE_LINE, width=s.DETAIL),
        s.line([(0, -1777), (0, -1724)]),
    ]
    return ([s.bone(outline)] + [mirrored(right)] + nose_parts
            + [mirrored(_teeth(UPPER_TEETH))])


def mandible_front():
    half = [(0, -1569), (20, -1571), (40, -1573), (62, -1577), (80, -1583), (93, -1591),
            (104, -1603), (110, -1632), (113, -1664), (117, -1690), (129, -1694), (131, -1660),
            (128, -1620), (124, -1586), (118, -1559), (104, -1531), (80, -1509), (50, -1495),
            (24, -1489), (0, -1487)]
    outline = symmetric(half)
    right = [
        s.shade([(104, -1600), (112, -1640), (116, -1680), (124, -1680), (124, -1620), (118, -1570),
                 (110, -1565)]),
        path(smooth(ellipse_points(56, -1524, 5, 4, 8)), fill=s.CAVITY_DEEP),
        s.line([(88, -1540), (104, -1560), (112, -1590)], colour=s.BONE_SHADE, width=4),
    ]
    chin = s.light([(0, -1528), (20, -1512), (30, -1495), (0, -1491), (-30, -1495), (-20, -1512)])
    return [s.bone(outline), chin, mirrored(right), mirrored(_teeth(LOWER_TEETH)), s.halo(outline, 10)]


def cranium_back():
    half = VAULT + [(166, -1740), (162, -1712), (157, -1684), (149, -1654, True), (137, -1650),
                    (126, -1668), (100, -1668), (70, -1658), (36, -1648), (0, -1644)]
    outline = symmetric(half)
    right = [
        s.shade([(150, -1700), (166, -1745), (170, -1800), (150, -1760), (120, -1700), (110, -1672),
                 (128, -1670)]),
        s.light([(60, -1935), (100, -1922), (122, -1888), (100, -1870), (70, -1890)]),
        # Lambdoid suture from lambda down to the asterion, superior nuchal line.
        s.line([(0, -1800), (30, -1790), (60, -1768), (95, -1745), (125, -1722), (150, -1706)]),
        s.line([(0, -1712), (40, -1706), (85, -1700), (125, -1690)], colour=s.BONE_SHADE, width=5),
        s.line([(0, -1680), (50, -1672), (95, -1675)], colour=s.BONE_SHADE, width=4),
        path(smooth(ellipse_points(14, -1880, 3, 4, 6)), fill=s.BONE_DEEP),
    ]
    return [s.bone(outline), mirrored(right),
            s.line([(0, -1990), (4, -1950), (-3, -1910), (3, -1870), (-3, -1835), (0, -1800)]),
            path(smooth(ellipse_points(0, -1712, 14, 9, 8)), fill=s.BONE_LIGHT)]


def mandible_back():
    """The angles and rami of the mandible, seen below the skull beside the neck."""
    angle = [(94, -1648), (122, -1648), (128, -1600), (124, -1566), (112, -1546), (90, -1534),
             (70, -1536), (68, -1550), (86, -1562), (94, -1592)]
    right = [
        s.bone(angle),
        s.shade([(100, -1640), (116, -1640), (119, -1592), (110, -1564), (100, -1584)]),
    ]
    return [mirrored(right + [s.halo(angle, 30)])]
