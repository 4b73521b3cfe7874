#!/usr/bin/env python3
"""Draws the 18 player avatars, Avatar_<d>_<k>.svg, into this folder.

d is the digit 1-9 that chooses the skin tone of the body pictures (1-2 the
lightest tone, 3-4, 5-6, 7-8, 9 the darkest), k is 1 for a girl and 2 for a
boy. Every avatar is the same flat head-and-shoulders portrait in a circle;
the table AVATARS gives each its hair style, hair colour, top and backdrop,
so that all 18 differ at a glance. The skin tones are the content pipeline's
(tools/content/quorvex_art/catalogue.py, SKIN_TONES): the player sees the
same skin on the avatar and on the body pictures it chooses.

Run it after changing the drawing; the build renders the SVGs it writes:
    python3 art/avatars/draw_avatars.py
"""

import sys
from pathlib import Path

SIZE = 256
CENTRE = SIZE / 2
RADIUS = 124

# The skin tones by skin variant 0-4 (the tone and its shade), taken from the
# content pipeline so that avatars and body pictures share them.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))
from quorvex_art.catalogue import SKIN_TONES  # noqa: E402

HAIR = {
    "black": "#2A2228",
    "dark brown": "#4A2F23",
    "brown": "#7A4A2B",
    "chestnut": "#8E4F2C",
    "auburn": "#A4462A",
    "ginger": "#D9782F",
    "dark blonde": "#B98A4A",
    "blonde": "#E7C268",
}


def skin_variant(digit):
    """The skin variant that the player manager gives the digit d: ceil(d / 2) - 1."""
    return (digit + 1) // 2 - 1


def mix(colour, other, amount):
    """colour moved by `amount` (0..1) towards `other`, as #RRGGBB."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * amount) for x, y in zip(a, b))


def darker(colour, amount=0.22):
    return mix(colour, "#1E1420", amount)


def lighter(colour, amount=0.35):
    return mix(colour, "#FFFFFF", amount)


# Hair styles: each gives the pieces drawn behind the shoulders ("back"), the
# pieces drawn over the head ("front") and the accents in the hair's shade or
# in an accessory colour ("shine", "accessory"). Paths are in the 256 x 256
# frame; the head is an ellipse of 54 x 56 around (128, 112).

def hair_bob(h):
    return {
        "back": '<path d="M66 112 C62 58 96 42 128 42 C160 42 194 58 190 112 L192 166 C192 178 184 184 172 182 '
                'L84 182 C72 184 64 178 64 166 Z" fill="%s"/>' % h,
        "front": '<path d="M70 124 C60 70 94 44 130 44 C168 44 196 70 186 124 C182 104 174 88 160 80 '
                 'C138 96 108 98 84 92 C78 102 74 112 70 124 Z" fill="%s"/>' % h,
    }


def hair_long_band(h, band):
    return {
        "back": '<path d="M64 112 C60 56 96 40 128 40 C160 40 196 56 192 112 L198 214 C198 226 188 232 176 230 '
                'L80 230 C68 232 58 226 58 214 Z" fill="%s"/>' % h,
        "front": '<path d="M70 124 C62 68 94 46 128 46 C162 46 194 68 186 124 C180 102 170 88 156 82 '
                 'C148 90 138 94 128 94 C118 94 108 90 100 82 C86 88 76 102 70 124 Z" fill="%s"/>' % h
                 + '<path d="M74 92 C88 66 108 58 128 58 C148 58 168 66 182 92" fill="none" stroke="%s" '
                   'stroke-width="9" stroke-linecap="round"/>' % band,
    }


def hair_ponytail(h, tie):
    return {
        "back": '<path d="M170 70 C206 66 222 100 214 138 C210 160 198 178 186 186 C194 160 196 128 180 104 Z" '
                'fill="%s"/>' % h,
        "front": '<path d="M72 120 C64 66 98 46 130 46 C166 46 192 70 184 120 C178 98 168 84 150 78 '
                 'C130 86 104 82 88 74 C80 86 74 102 72 120 Z" fill="%s"/>' % h
                 + '<ellipse cx="176" cy="76" rx="9" ry="11" fill="%s" transform="rotate(35 176 76)"/>' % tie,
    }


def hair_pigtails(h, tie):
    tail = '<path d="M{x0} 104 C{x1} 96 {x2} 116 {x3} 150 C{x4} 168 {x5} 176 {x6} 178 C{x7} 160 {x8} 130 {x9} 112 Z" fill="%s"/>'
    left = tail.format(x0=80, x1=56, x2=42, x3=44, x4=46, x5=52, x6=58, x7=62, x8=66, x9=76)
    right = tail.format(x0=176, x1=200, x2=214, x3=212, x4=210, x5=204, x6=198, x7=194, x8=190, x9=180)
    return {
        "back": (left + right) % (h, h),
        "front": '<path d="M72 122 C64 70 96 48 128 48 C160 48 192 70 184 122 C178 100 166 86 148 80 '
                 'C136 90 120 92 108 80 C90 86 78 100 72 122 Z" fill="%s"/>' % h
                 + '<circle cx="74" cy="102" r="8" fill="%s"/><circle cx="182" cy="102" r="8" fill="%s"/>' % (tie, tie),
    }


def hair_wavy(h):
    return {
        "back": '<path d="M62 110 C56 56 96 38 128 38 C160 38 200 56 194 110 C200 134 190 150 198 172 '
                'C206 196 192 214 176 218 L80 218 C64 214 50 196 58 172 C66 150 56 134 62 110 Z" fill="%s"/>' % h,
        "front": '<path d="M70 126 C60 68 94 44 128 44 C164 44 196 68 186 126 C182 108 178 96 170 86 '
                 'C160 98 146 96 136 84 C124 96 104 98 92 88 C80 98 74 110 70 126 Z" fill="%s"/>' % h,
    }


def hair_braids(h, tie):
    braid = ''.join('<ellipse cx="%d" cy="%d" rx="13" ry="11" fill="%s"/>' % (x, y, h)
                    for x, y in ((78, 158), (76, 178), (74, 198), (180, 158), (182, 178), (184, 198)))
    ties = ('<rect x="64" y="208" width="20" height="8" rx="4" fill="%s"/>'
            '<rect x="174" y="208" width="20" height="8" rx="4" fill="%s"/>') % (tie, tie)
    return {
        "back": '<path d="M68 116 C62 60 96 44 128 44 C160 44 194 60 188 116 L188 150 L68 150 Z" fill="%s"/>' % h,
        "front": '<path d="M70 124 C62 70 96 46 128 46 C160 46 194 70 186 124 C180 100 166 84 132 76 '
                 'L128 92 L124 76 C90 84 76 100 70 124 Z" fill="%s"/>' % h
                 + '<path d="M70 122 C68 134 72 146 78 150 L86 146 C80 138 78 128 80 116 Z" fill="%s"/>' % h
                 + '<path d="M186 122 C188 134 184 146 178 150 L170 146 C176 138 178 128 176 116 Z" fill="%s"/>' % h
                 + braid + ties,
    }


def hair_afro_puffs(h, tie):
    puff = '<circle cx="%d" cy="%d" r="30" fill="%s"/>'
    return {
        "back": puff % (70, 66, h) + puff % (186, 66, h),
        "front": '<path d="M72 122 C64 70 96 50 128 50 C160 50 192 70 184 122 C180 98 170 84 152 80 '
                 'C136 84 120 84 104 80 C86 84 76 98 72 122 Z" fill="%s"/>' % h
                 + '<path d="M86 80 L94 70" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % tie
                 + '<path d="M170 80 L162 70" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % tie,
    }


def hair_top_bun(h, tie):
    return {
        "back": '<circle cx="128" cy="40" r="26" fill="%s"/>' % h,
        "front": '<path d="M72 122 C64 70 96 52 128 52 C160 52 192 70 184 122 C178 98 164 84 140 80 '
                 'C116 84 92 90 72 122 Z" fill="%s"/>' % h
                 + '<rect x="110" y="56" width="36" height="10" rx="5" fill="%s"/>' % tie,
    }


def hair_big_curls(h, band):
    curls = ''.join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, h) for x, y, r in (
        (70, 84, 26), (64, 116, 24), (70, 146, 22), (92, 60, 26), (128, 50, 28), (164, 60, 26),
        (186, 84, 26), (192, 116, 24), (186, 146, 22)))
    return {
        "back": curls,
        "front": '<path d="M74 112 C70 74 98 58 128 58 C158 58 186 74 182 112 C172 96 150 88 128 88 '
                 'C106 88 84 96 74 112 Z" fill="%s"/>' % h
                 + '<path d="M78 96 C94 76 110 70 128 70 C146 70 162 76 178 96" fill="none" stroke="%s" '
                   'stroke-width="10" stroke-linecap="round"/>' % band,
    }


def hair_side_part(h):
    return {
        "front": '<path d="M72 118 C64 70 94 48 130 48 C166 48 194 70 184 118 C182 104 178 94 172 88 '
                 'C150 92 120 88 98 74 C94 88 86 100 80 106 C76 110 74 114 72 118 Z" fill="%s"/>' % h,
    }


def hair_spiky(h):
    return {
        "front": '<path d="M72 118 C66 92 70 74 80 62 L84 44 L98 54 L108 34 L120 50 L134 30 L144 50 L160 36 '
                 'L164 56 L180 50 L178 68 C190 82 190 100 184 118 C180 104 172 94 162 88 L152 98 L142 86 '
                 'L128 98 L116 86 L104 96 L96 86 C86 94 76 104 72 118 Z" fill="%s"/>' % h,
    }


def hair_curly_top(h):
    curls = ''.join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, h) for x, y, r in (
        (80, 84, 16), (96, 64, 18), (118, 54, 19), (140, 54, 19), (162, 62, 18), (178, 82, 16),
        (104, 80, 14), (128, 74, 15), (152, 80, 14)))
    return {
        "front": '<path d="M72 116 C68 88 82 66 106 58 L150 58 C174 66 188 88 184 116 C180 102 172 92 164 88 '
                 'L92 88 C84 92 76 102 72 116 Z" fill="%s"/>' % h + curls,
    }


def hair_crop(h):
    return {
        "front": '<path d="M74 112 C70 72 96 54 128 54 C160 54 186 72 182 112 C178 98 172 90 164 86 '
                 'C142 82 114 82 92 86 C84 90 78 98 74 112 Z" fill="%s"/>' % h,
    }


def hair_quiff(h):
    return {
        "front": '<path d="M72 118 C66 80 86 58 108 52 C118 36 146 30 166 40 C178 46 176 56 168 60 '
                 'C186 72 192 96 184 118 C180 102 172 92 160 86 C144 90 130 80 124 70 C116 80 96 88 84 94 '
                 'C78 102 74 110 72 118 Z" fill="%s"/>' % h,
    }


def hair_short_afro(h):
    return {
        "front": '<path d="M70 118 C58 70 88 38 128 38 C168 38 198 70 186 118 C182 100 176 92 168 88 '
                 'C142 82 114 82 88 88 C80 92 74 100 70 118 Z" fill="%s"/>' % h,
    }


def hair_fringe(h):
    return {
        "front": '<path d="M70 122 C62 70 94 46 128 46 C162 46 194 70 186 122 C184 108 180 100 176 96 '
                 'L168 102 L160 92 L148 100 L138 90 L126 100 L116 90 L104 100 L94 92 L84 100 C78 106 72 114 70 122 Z" '
                 'fill="%s"/>' % h,
    }


def hair_locs(h):
    # Short locs falling from the crown: round-ended strands, longer at the sides.
    ends = ((74, 118), (82, 102), (94, 90), (108, 86), (121, 84), (135, 84), (148, 86), (162, 90),
            (174, 102), (182, 118))
    strands = ''.join('<path d="M128 64 L%d %d" stroke="%s" stroke-width="15" stroke-linecap="round"/>' % (x, y, h)
                      for x, y in ends)
    return {
        "front": '<path d="M74 108 C70 70 96 50 128 50 C160 50 186 70 182 108 C170 80 150 72 128 72 '
                 'C106 72 86 80 74 108 Z" fill="%s"/>' % h + strands,
    }


def hair_twists(h):
    twists = ''.join('<ellipse cx="%d" cy="%d" rx="9" ry="14" fill="%s" transform="rotate(%d %d %d)"/>'
                     % (x, y, h, a, x, y) for x, y, a in (
                         (84, 66, -40), (100, 52, -24), (118, 44, -8), (138, 44, 8), (156, 52, 24), (172, 66, 40)))
    return {
        "front": twists + '<path d="M72 116 C66 80 92 56 128 56 C164 56 190 80 184 116 C180 102 172 92 164 88 '
                          'C142 84 114 84 92 88 C84 92 76 102 72 116 Z" fill="%s"/>' % h,
    }


# Tops: the shoulders in the top's colour, and the neckline.

def top_crew(c):
    return ('<path d="M20 276 C20 222 58 192 104 186 Q128 208 152 186 C198 192 236 222 236 276 Z" fill="%s"/>'
            '<path d="M104 186 Q128 208 152 186" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
            % (c, darker(c)))


def top_collar(c):
    return ('<path d="M20 276 C20 222 58 192 104 186 L128 216 L152 186 C198 192 236 222 236 276 Z" fill="%s"/>'
            '<path d="M102 184 L128 216 L112 222 L94 194 Z M154 184 L128 216 L144 222 L162 194 Z" fill="#FFFFFF"/>'
            % c)


def top_hoodie(c):
    return ('<path d="M20 276 C20 222 58 192 104 186 Q128 208 152 186 C198 192 236 222 236 276 Z" fill="%s"/>'
            '<path d="M92 188 C96 210 112 220 128 220 C144 220 160 210 164 188" fill="none" stroke="%s" '
            'stroke-width="10" stroke-linecap="round"/>'
            '<path d="M116 216 L114 242 M140 216 L142 242" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
            % (c, darker(c)))


def top_stripes(c):
    return ('<clipPath id="shirt"><path d="M20 276 C20 222 58 192 104 186 Q128 208 152 186 C198 192 236 222 '
            '236 276 Z"/></clipPath>'
            '<g clip-path="url(#shirt)"><rect x="0" y="180" width="256" height="96" fill="%s"/>'
            '<rect x="0" y="206" width="256" height="9" fill="#FFFFFF"/>'
            '<rect x="0" y="226" width="256" height="9" fill="#FFFFFF"/></g>'
            '<path d="M104 186 Q128 208 152 186" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
            % (c, darker(c)))


HAIR_STYLES = {
    "bob": hair_bob, "long band": hair_long_band, "ponytail": hair_ponytail, "pigtails": hair_pigtails,
    "wavy": hair_wavy, "braids": hair_braids, "afro puffs": hair_afro_puffs, "top bun": hair_top_bun,
    "big curls": hair_big_curls, "side part": hair_side_part, "spiky": hair_spiky, "curly top": hair_curly_top,
    "crop": hair_crop, "quiff": hair_quiff, "short afro": hair_short_afro, "fringe": hair_fringe,
    "locs": hair_locs, "twists": hair_twists,
}
TOPS = {"crew": top_crew, "collar": top_collar, "hoodie": top_hoodie, "stripes": top_stripes}

# digit, kind (1 girl, 2 boy), hair style, hair colour, accessory colour,
# top, top colour, backdrop.
AVATARS = [
    (1, 1, "bob", "chestnut", None, "crew", "#1CB0F6", "#D4EEFC"),
    (1, 2, "side part", "brown", None, "collar", "#58CC02", "#FFF1B8"),
    (2, 1, "long band", "blonde", "#FF6FA3", "crew", "#9775FA", "#D9F5E6"),
    (2, 2, "spiky", "ginger", None, "stripes", "#1899D6", "#E6DEFF"),
    (3, 1, "ponytail", "dark brown", "#FFC800", "hoodie", "#FF6F61", "#D4EEFC"),
    (3, 2, "curly top", "auburn", None, "crew", "#20C997", "#FFE3EC"),
    (4, 1, "pigtails", "black", "#FF4B4B", "collar", "#FFB020", "#E6DEFF"),
    (4, 2, "quiff", "dark blonde", None, "hoodie", "#4DABF7", "#FFEFD6"),
    (5, 1, "wavy", "dark brown", None, "stripes", "#58CC02", "#FFE3EC"),
    (5, 2, "crop", "black", None, "crew", "#FF922B", "#D4EEFC"),
    (6, 1, "braids", "black", "#FFC800", "crew", "#F783AC", "#D9F5E6"),
    (6, 2, "fringe", "brown", None, "collar", "#845EF7", "#FFF1B8"),
    (7, 1, "afro puffs", "black", "#1CB0F6", "hoodie", "#FFC800", "#FFE3EC"),
    (7, 2, "short afro", "black", None, "stripes", "#FF4B4B", "#D9F5E6"),
    (8, 1, "top bun", "dark brown", "#58CC02", "collar", "#E64980", "#D4EEFC"),
    (8, 2, "locs", "dark brown", None, "hoodie", "#20C997", "#FFEFD6"),
    (9, 1, "big curls", "black", "#FFC800", "crew", "#FF922B", "#E6DEFF"),
    (9, 2, "twists", "black", None, "collar", "#1CB0F6", "#FFF1B8"),
]


def face(skin, shade, brows):
    blush = mix(skin, "#FF5A6E", 0.35)
    return (
        # ears, head, a shadow under the chin on the neck
        '<ellipse cx="75" cy="120" rx="11" ry="14" fill="{skin}"/>'
        '<ellipse cx="181" cy="120" rx="11" ry="14" fill="{skin}"/>'
        '<ellipse cx="76" cy="121" rx="5" ry="7" fill="{shade}"/>'
        '<ellipse cx="180" cy="121" rx="5" ry="7" fill="{shade}"/>'
        '<ellipse cx="128" cy="112" rx="54" ry="56" fill="{skin}"/>'
        # eyes with a highlight, brows
        '<ellipse cx="106" cy="120" rx="7.5" ry="9" fill="#2B3440"/>'
        '<ellipse cx="150" cy="120" rx="7.5" ry="9" fill="#2B3440"/>'
        '<circle cx="108.5" cy="116.5" r="2.8" fill="#FFFFFF"/>'
        '<circle cx="152.5" cy="116.5" r="2.8" fill="#FFFFFF"/>'
        '<path d="M96 101 Q106 95 116 100 M140 100 Q150 95 160 101" fill="none" stroke="{brows}" '
        'stroke-width="5" stroke-linecap="round"/>'
        # cheeks, nose, an open smile
        '<ellipse cx="93" cy="140" rx="10" ry="6.5" fill="{blush}" opacity="0.6"/>'
        '<ellipse cx="163" cy="140" rx="10" ry="6.5" fill="{blush}" opacity="0.6"/>'
        '<path d="M124 133 Q128 137 132 133" fill="none" stroke="{shade}" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M111 144 Q128 150 145 144 Q143 164 128 164 Q113 164 111 144 Z" fill="#6E2433"/>'
        '<path d="M115 146 Q128 150 141 146 L140 151 Q128 154 116 151 Z" fill="#FFFFFF"/>'
        '<path d="M118 158 Q128 152 138 158 Q134 164 128 164 Q122 164 118 158 Z" fill="#F07A8A"/>'
    ).format(skin=skin, shade=shade, brows=brows, blush=blush)


def avatar_svg(digit, kind, style, hair_name, accessory, top, top_colour, backdrop):
    skin, shade = SKIN_TONES[skin_variant(digit)]
    hair = HAIR[hair_name]
    maker = HAIR_STYLES[style]
    pieces = maker(hair, accessory) if accessory else maker(hair)
    who = "girl" if kind == 1 else "boy"
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % ((SIZE,) * 4),
        '<!-- Avatar_%d_%d: a %s, skin tone %d, %s %s hair. Drawn by draw_avatars.py beside this file: '
        'change the script and run it again. -->' % (digit, kind, who, skin_variant(digit), hair_name, style),
        '<defs><clipPath id="portrait"><circle cx="%g" cy="%g" r="%d"/></clipPath></defs>' % (CENTRE, CENTRE, RADIUS),
        '<circle cx="%g" cy="%g" r="%d" fill="%s"/>' % (CENTRE, CENTRE, RADIUS, backdrop),
        '<g clip-path="url(#portrait)">',
        pieces.get("back", ""),
        '<path d="M108 146 L108 200 L148 200 L148 146 Z" fill="%s"/>' % shade,
        TOPS[top](top_colour),
        face(skin, shade, darker(hair, 0.3)),
        pieces.get("front", ""),
        '</g>',
        '</svg>',
        "",
    ])


def main():
    folder = Path(__file__).resolve().parent
    for avatar in AVATARS:
        digit, kind = avatar[:2]
        (folder / ("Avatar_%d_%d.svg" % (digit, kind))).write_text(avatar_svg(*avatar), encoding="utf-8")


if __name__ == "__main__":
    main()
