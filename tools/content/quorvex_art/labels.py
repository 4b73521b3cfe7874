"""Where each section's label sits on a view: inside its region, and clear of
the other labels where the region leaves room."""

import numpy as np

from .regions import inner_distance

# The size a label's text takes, in world units, for the placement to keep
# labels apart: the game writes labels about 0.5 units high.
CHARACTER_WIDTH = 0.27
LABEL_HEIGHT = 0.62
LABEL_PADDING = 0.3
# Candidate points: pixels at least this share of the region's depth inside it.
CANDIDATE_DEPTH = 0.45
CANDIDATES = 160


def label_box(centre, text):
    width = CHARACTER_WIDTH * len(text) + LABEL_PADDING
    return (centre[0] - width / 2, centre[1] - LABEL_HEIGHT / 2, centre[0] + width / 2, centre[1] + LABEL_HEIGHT / 2)


def overlap(a, b):
    dx = min(a[2], b[2]) - max(a[0], b[0])
    dy = min(a[3], b[3]) - max(a[1], b[1])
    return dx * dy if dx > 0 and dy > 0 else 0.0


def place_labels(requests, to_world):
    """`requests`: (code, region mask, preferred point in world units, text,
    fixed) per section of one view. Fixed labels stay where the drawing puts
    them; the others start at their preferred point and move, within their
    region, to the candidate that overlaps the labels placed so far least.
    Smaller regions choose first, since they have the fewest places."""
    placed = {}
    boxes = []
    for code, mask, preferred, text, fixed in requests:
        if fixed:
            placed[code] = preferred
            boxes.append(label_box(preferred, text))
    movable = [r for r in requests if not r[4]]
    movable.sort(key=lambda r: int(r[1].sum()))
    for code, mask, preferred, text, _ in movable:
        distance = inner_distance(mask)
        rows, cols = np.nonzero(distance >= distance.max() * CANDIDATE_DEPTH)
        step = max(1, len(rows) // CANDIDATES)
        candidates = [preferred] + [to_world(r, c) for r, c in zip(rows[::step], cols[::step])]
        best, best_cost = preferred, None
        for point in candidates:
            box = label_box(point, text)
            cost = sum(overlap(box, other) for other in boxes)
            # Among equally clear places, stay near the preferred point.
            cost += 0.01 * ((point[0] - preferred[0]) ** 2 + (point[1] - preferred[1]) ** 2) ** 0.5
            if best_cost is None or cost < best_cost - 1e-9:
                best, best_cost = point, cost
        placed[code] = best
        boxes.append(label_box(best, text))
    return placed
