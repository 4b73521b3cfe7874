"""Small 2D geometry helpers for drawing the topic SVGs: smooth closed and
open curves through points (Catmull-Rom turned into cubic Beziers), sampling,
offsetting and half-plane clipping of polylines."""
import math


def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pt(p):
    return fmt(p[0]) + " " + fmt(p[1])


def _bez_segments(points, closed, tension=1.0):
    n = len(points)
    segs = []
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed else points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed else points[min(i + 2, n - 1)]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        segs.append((p1, c1, c2, p2))
    return segs


def smooth_path(points, closed=True, tension=1.0):
    """SVG path data of a smooth curve through the points."""
    segs = _bez_segments(points, closed, tension)
    d = ["M" + pt(points[0])]
    for (_, c1, c2, p2) in segs:
        d.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p2))
    if closed:
        d.append("Z")
    return "".join(d)


def poly_path(points, closed=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def sample_smooth(points, closed=True, per_segment=12, tension=1.0):
    """The smooth curve through the points as a dense polyline."""
    out = []
    for (p1, c1, c2, p2) in _bez_segments(points, closed, tension):
        for j in range(per_segment):
            t = j / per_segment
            a = (1 - t) ** 3
            b = 3 * (1 - t) ** 2 * t
            c = 3 * (1 - t) * t * t
            e = t ** 3
            out.append((a * p1[0] + b * c1[0] + c * c2[0] + e * p2[0],
                        a * p1[1] + b * c1[1] + c * c2[1] + e * p2[1]))
    if not closed:
        out.append(points[-1])
    return out


def offset(poly, dist, closed=True):
    """Moves every vertex by dist along its normal (left of travel when
    dist > 0 in y-down coordinates for a clockwise-on-screen polygon means
    outward). dist may be a function of the vertex index fraction."""
    n = len(poly)
    out = []
    for i in range(n):
        if closed:
            a = poly[(i - 1) % n]
            b = poly[(i + 1) % n]
        else:
            a = poly[max(i - 1, 0)]
            b = poly[min(i + 1, n - 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(tx, ty) or 1.0
        nx, ny = ty / ln, -tx / ln
        d = dist(i / max(n - 1, 1)) if callable(dist) else dist
        out.append((poly[i][0] + nx * d, poly[i][1] + ny * d))
    return out


def clip_halfplane(poly, keep):
    """Sutherland-Hodgman: keeps the part of the closed polygon where
    keep(p) >= 0; keep must be affine (a line)."""
    out = []
    n = len(poly)
    for i in range(n):
        cur = poly[i]
        prev = poly[i - 1]
        kc, kp = keep(cur), keep(prev)
        if kc >= 0:
            if kp < 0:
                t = kp / (kp - kc)
                out.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
            out.append(cur)
        elif kp >= 0:
            t = kp / (kp - kc)
            out.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
    return out


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def ellipse_points(cx, cy, rx, ry, n=12, rot=0.0, wobble=None):
    out = []
    c, s = math.cos(rot), math.sin(rot)
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1.0 + (wobble(i) if wobble else 0.0)
        x, y = rx * r * math.cos(a), ry * r * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out
