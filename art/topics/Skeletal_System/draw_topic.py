#!/usr/bin/env python3
"""Writes topic.svg, the drawing of the skeleton topic: a front and a back
view of a standing skeleton inside a faint body silhouette.

Run it after changing any of the drawing modules beside it:
    python3 draw_topic.py
The drawing is 4100 units tall (40 world units); the views are centred on
the middle of the canvas.
"""

import os

import body
import head
import limbs
import trunk

WIDTH, HEIGHT = 1480, 4200
ACCENT = "#B8792A"

# Sections in drawing order (later ones lie on top and win shared pixels):
# code, the drawing of each view (None where the bone cannot be seen).
ADVANCED = [
    ("S_SCAPULA", lambda: limbs.scapula("front"), None),
    ("S_RIBS", lambda: trunk.ribs("front"), lambda: trunk.ribs("back")),
    ("S_CLAVICLE", None, lambda: limbs.clavicle("back")),
    ("S_STERNUM", trunk.sternum, None),
    ("S_THORACIC_VERTEBRAE", trunk.thoracic_front, trunk.thoracic_back),
    ("S_CERVICAL_VERTEBRAE", trunk.cervical_front, trunk.cervical_back),
    ("S_LUMBAR_VERTEBRAE", trunk.lumbar_front, trunk.lumbar_back),
    ("S_FEMUR", None, lambda: limbs.femur("back")),
    ("S_HIP_BONE", trunk.hip_bones_front, trunk.hip_bones_back),
    ("S_SACRUM", trunk.sacrum_front, trunk.sacrum_back),
    ("S_COCCYX", None, trunk.coccyx_back),
    ("S_CLAVICLE", lambda: limbs.clavicle("front"), None),
    ("S_HUMERUS", None, lambda: limbs.humerus("back")),
    ("S_SCAPULA", None, lambda: limbs.scapula("back")),
    ("S_RADIUS", lambda: limbs.radius("front"), lambda: limbs.radius("back")),
    ("S_ULNA", lambda: limbs.ulna("front"), lambda: limbs.ulna("back")),
    ("S_HUMERUS", lambda: limbs.humerus("front"), None),
    ("S_CARPALS", lambda: limbs.carpals("front"), lambda: limbs.carpals("back")),
    ("S_METACARPALS", limbs.metacarpals, limbs.metacarpals),
    ("S_PHALANGES_HAND", lambda: limbs.phalanges_of_hand("front"), lambda: limbs.phalanges_of_hand("back")),
    ("S_FEMUR", lambda: limbs.femur("front"), None),
    ("S_PATELLA", limbs.patella, None),
    ("S_FIBULA", lambda: limbs.fibula("front"), None),
    ("S_TIBIA", lambda: limbs.tibia("front"), lambda: limbs.tibia("back")),
    ("S_FIBULA", None, lambda: limbs.fibula("back")),
    ("S_TARSALS", lambda: limbs.tarsals("front"), lambda: limbs.tarsals("back")),
    ("S_METATARSALS", limbs.metatarsals, None),
    ("S_PHALANGES_FOOT", limbs.phalanges_of_foot, None),
    ("S_MANDIBLE", head.mandible_front, head.mandible_back),
    ("S_CRANIUM", head.cranium_front, head.cranium_back),
    ("S_FACIAL_BONES", head.facial_bones_front, None),
]

# Basic sections and the advanced parts they are made of.
BASIC = [
    ("S_SKULL", ["S_CRANIUM", "S_FACIAL_BONES", "S_MANDIBLE"]),
    ("S_SPINE", ["S_CERVICAL_VERTEBRAE", "S_THORACIC_VERTEBRAE", "S_LUMBAR_VERTEBRAE"]),
    ("S_RIB_CAGE", ["S_STERNUM", "S_RIBS"]),
    ("S_SHOULDER_GIRDLE", ["S_CLAVICLE", "S_SCAPULA"]),
    ("S_ARM", ["S_HUMERUS", "S_RADIUS", "S_ULNA"]),
    ("S_HAND", ["S_CARPALS", "S_METACARPALS", "S_PHALANGES_HAND"]),
    ("S_PELVIS", ["S_HIP_BONE", "S_SACRUM", "S_COCCYX"]),
    ("S_LEG", ["S_FEMUR", "S_PATELLA", "S_TIBIA", "S_FIBULA"]),
    ("S_FOOT", ["S_TARSALS", "S_METATARSALS", "S_PHALANGES_FOOT"]),
]


# Label places where the pipeline's choice (the roomiest point of the region)
# falls on the end of a long bone: the middle of its shaft reads better.
LABELS = {
    ("S_FEMUR", "front"): (240, 320), ("S_FEMUR", "back"): (240, 320),
    ("S_HUMERUS", "front"): (-445, -900), ("S_HUMERUS", "back"): (-445, -900),
}


def _section(code, view, parts):
    ident = code if view == "front" else code + "b"
    inner = "\n".join(parts)
    label = ""
    if (code, view) in LABELS:
        x, y = LABELS[(code, view)]
        label = f' data-label="{x + WIDTH // 2} {y + HEIGHT // 2}"'
    return f'<g id="{ident}" data-level="2" data-divided="Y"{label}>\n{inner}\n</g>'


def _view(view):
    index = 1 if view == "front" else 2
    elements = body.silhouette(view)
    present = []
    for entry in ADVANCED:
        draw = entry[index]
        if draw is None:
            continue
        elements.append(_section(entry[0], view, draw()))
        present.append(entry[0])
    for code, parts in BASIC:
        shown = [p for p in parts if p in present]
        if shown:
            ident = code if view == "front" else code + "b"
            elements.append(f'<g id="{ident}" data-level="1" data-parts="{" ".join(shown)}"/>')
    body_text = "\n".join(elements)
    return f'<g id="{view}" transform="translate({WIDTH // 2} {HEIGHT // 2})">\n{body_text}\n</g>'


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    svg = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<!-- Written by draw_topic.py: edit the drawing modules beside it, then run it. -->\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
           f'viewBox="0 0 {WIDTH} {HEIGHT}" data-accent="{ACCENT}">\n'
           f'{_view("front")}\n{_view("back")}\n</svg>\n')
    with open(os.path.join(here, "topic.svg"), "w", encoding="utf-8") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
