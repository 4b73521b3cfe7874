"""Small geometry and SVG helpers for drawing the skeleton.

Outlines are given as point lists and drawn as smooth closed curves
(Catmull-Rom splines turned into cubic Beziers); a point written as
(x, y, True) is a sharp corner. Coordinates are SVG user units of a view
whose origin is the middle of the body, x to the viewer's right, y down.
"""

import math


def num(v):
    """A coordinate written short: one decimal, no trailing zeros."""
    text = f"{v:.1f}"
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def _xy(p):
    return p[0], p[1]


def _is_corner(p):
    return len(p) > 2 and p[2]


def smooth(points, closed=True):
    """Path data of a smooth curve through the points."""
    pts = list(points)
    n = len(pts)
    if n < 2:
        return ""

    def at(i):
        if closed:
            return pts[i % n]
        return pts[max(0, min(n - 1, i))]

    x0, y0 = _xy(pts[0])
    out = [f"M{num(x0)} {num(y0)}"]
    segments = n if closed else n - 1
    for i in range(segments):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        x1, y1 = _xy(p1)
        x2, y2 = _xy(p2)
        if _is_corner(p1) or (not closed and i == 0):
            c1 = (x1, y1)
        else:
            c1 = (x1 + (p2[0] - p0[0]) / 6.0, y1 + (p2[1] - p0[1]) / 6.0)
        if _is_corner(p2) or (not closed and i == segments - 1):
            c2 = (x2, y2)
        else:
            c2 = (x2 - (p3[0] - p1[0]) / 6.0, y2 - (p3[1] - p1[1]) / 6.0)
        out.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(x2)} {num(y2)}")
    if closed:
        out.append("Z")
    return " ".join(out)


def polygon(points):
    """Path data of a straight-edged closed polygon."""
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y, *_ in points) + " Z"


def sample(points, steps=8):
    """Points along the smooth open curve through the points."""
    pts = [_xy(p) for p in points]
    n = len(pts)
    out = []
    for i in range(n - 1):
        p0 = pts[max(0, i - 1)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(n - 1, i + 2)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0) if i > 0 else p1
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0) if i < n - 2 else p2
        for k in range(steps):
            t = k / steps
            u = 1 - t
            out.append((u * u * u * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t * t * t * p2[0],
                        u * u * u * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t * t * t * p2[1]))
    out.append(pts[-1])
    return out


def _normals(line):
    n = len(line)
    normals = []
    for i in range(n):
        a = line[max(0, i - 1)]
        b = line[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        normals.append((-dy / length, dx / length))
    return normals


def _widths(widths, n):
    if isinstance(widths, (int, float)):
        return [float(widths)] * n
    if len(widths) == n:
        return list(widths)
    # Spread the given widths evenly along the line.
    out = []
    for i in range(n):
        t = i * (len(widths) - 1) / max(1, n - 1)
        k = min(int(t), len(widths) - 2)
        f = t - k
        out.append(widths[k] * (1 - f) + widths[k + 1] * f)
    return out


def band(centre, widths, steps=6, caps=True, shift=0.0, cap_start=None, cap_end=None):
    """Outline points of a band of the given half widths along a curve.

    widths is one half width or a list spread along the curve; shift moves
    the band sideways (positive to the left of the direction of travel);
    caps rounds both ends, cap_start and cap_end each end on its own.
    """
    cap_start = caps if cap_start is None else cap_start
    cap_end = caps if cap_end is None else cap_end
    line = sample(centre, steps) if len(centre) > 2 else _straight(centre, steps)
    hw = _widths(widths, len(line))
    normals = _normals(line)
    left = [(p[0] + nx * (w + shift), p[1] + ny * (w + shift)) for p, (nx, ny), w in zip(line, normals, hw)]
    right = [(p[0] - nx * (w - shift), p[1] - ny * (w - shift)) for p, (nx, ny), w in zip(line, normals, hw)]
    pts = left
    if cap_end:
        pts = pts + [_cap(line[-1], line[-2], hw[-1], shift)]
    pts = pts + right[::-1]
    if cap_start:
        pts = pts + [_cap(line[0], line[1], hw[0], shift)]
    return pts


def _straight(ends, steps):
    (x1, y1), (x2, y2) = _xy(ends[0]), _xy(ends[-1])
    return [(x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps) for k in range(steps + 1)]


def _cap(end, before, w, shift):
    dx, dy = end[0] - before[0], end[1] - before[1]
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length, dx / length
    return (end[0] + dx / length * w * 0.9 + nx * shift, end[1] + dy / length * w * 0.9 + ny * shift)


def thin(points, keep_every=2):
    """Every n-th point, the last one kept, to lighten a sampled outline."""
    out = points[::keep_every]
    if out[-1] != points[-1]:
        out.append(points[-1])
    return out


def mirror_points(points):
    return [(-p[0], p[1]) + tuple(p[2:]) for p in points]


def symmetric(half):
    """A closed outline from its right half, drawn from the midline top to the midline bottom."""
    back = [(-p[0], p[1]) + tuple(p[2:]) for p in reversed(half[1:-1])]
    return list(half) + back


def offset_outline(points, d):
    """The closed outline moved d units outward (negative: inward), point by point."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    out = []
    for i in range(n):
        a, p, b = points[i - 1], points[i], points[(i + 1) % n]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        # For a clockwise outline in y-down coordinates the outward normal is (dy, -dx).
        nx, ny = dy / length * sign, -dx / length * sign
        out.append((p[0] + nx * d, p[1] + ny * d) + tuple(p[2:]))
    return out


def convex_hull(points, pad=0.0, segments=6):
    """The convex hull of the points, grown by pad with rounded corners."""
    pts = sorted(set((round(p[0], 2), round(p[1], 2)) for p in points))
    if pad > 0:
        grown = []
        for x, y in pts:
            for k in range(segments * 2):
                a = math.pi * k / segments
                grown.append((x + pad * math.cos(a), y + pad * math.sin(a)))
        pts = sorted(set((round(p[0], 2), round(p[1], 2)) for p in grown))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def ellipse_points(cx, cy, rx, ry, count=12, rotate=0.0):
    r = math.radians(rotate)
    out = []
    for k in range(count):
        a = 2 * math.pi * k / count
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def path(d, fill="none", stroke=None, width=None, **kw):
    extra = attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)
    return f'<path d="{d}" {extra}/>'


def group(children, **kw):
    extra = attrs(**kw)
    inner = "\n".join(c for c in children if c)
    return f"<g {extra}>\n{inner}\n</g>" if extra else f"<g>\n{inner}\n</g>"


def mirrored(children):
    """The children and their mirror image across the midline."""
    inner = "\n".join(c for c in children if c)
    return f"{inner}\n<g transform=\"scale(-1 1)\">\n{inner}\n</g>"
