"""The content pipeline on a small fixture drawing: exact colour keys,
overlays aligned with the keys, anchors inside their regions, sections too
small to tap reported, and shapes imported from an art package."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from quorvex_art import catalogue  # noqa: E402
from quorvex_art.build import build_topic  # noqa: E402
from quorvex_art.svgdoc import ArtError  # noqa: E402

FIXTURE = ROOT / "tests" / "fixtures" / "content-topic"
KEYS_PER_UNIT = catalogue.KEY_PIXELS_PER_UNIT


def load_rgba(path):
    return np.array(Image.open(path).convert("RGBA"))


def key_of(pixel):
    return "%02X%02X%02X" % tuple(int(v) for v in pixel[:3])


class BuiltFixture(unittest.TestCase):
    """Builds the fixture topic once and checks what it wrote."""

    @classmethod
    def setUpClass(cls):
        cls.out = Path(tempfile.mkdtemp(prefix="quorvex-pipeline-"))
        build_topic(FIXTURE / "Teeth", cls.out, FIXTURE / "packages", log=lambda *_: None)
        cls.topic_dir = cls.out / "topics" / "Teeth"
        cls.data_dir = cls.out / "resources" / "Game" / "Teeth"
        cls.topic = json.loads((cls.topic_dir / "topic.json").read_text(encoding="utf-8"))
        cls.data = json.loads((cls.data_dir / "Teeth-Data.json").read_text(encoding="utf-8"))
        cls.keys = {entry["code"]: entry["color"] for entry in cls.data}
        cls.textures = {name: load_rgba(cls.topic_dir / file) for name, file in cls.topic["colorKeys"].items()}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def section(self, code):
        return next(s for s in self.topic["sections"] if s["code"] == code)

    def key_pixel(self, view, level, point):
        """The key pixel a tap at a world point reads, as the game's hit test does."""
        texture = self.textures["%s%d" % (view, level)]
        height, width = texture.shape[:2]
        column = int(np.floor(width // 2 + point[0] * KEYS_PER_UNIT))
        row_from_bottom = int(np.floor(height // 2 + point[1] * KEYS_PER_UNIT))
        return texture[height - 1 - row_from_bottom, column]

    def test_data_file_describes_every_section(self):
        expected = {
            # A section of one level only is "Y": outside the played level it is hidden, not darkened.
            "S_CRESCENT": ("1+2", "", "FRONT"), "S_BOTH": ("1+2", "", "BOTH"), "S_LID": ("2", "Y", "FRONT"),
            "S_ARM": ("1", "Y", "FRONT"), "S_UPPER": ("2", "Y", "FRONT"), "S_LOWER": ("2", "Y", "FRONT"),
            "S_THIN": ("1+2", "", "FRONT"), "S_NAPE": ("1", "Y", "BACK"),
        }
        self.assertEqual({e["code"]: (e["level"], e["divided"], e["zone"]) for e in self.data}, expected)
        colours = [e["color"] for e in self.data]
        self.assertEqual(len(set(colours)), len(colours))
        for colour in colours:
            self.assertRegex(colour, r"^[0-9A-F]{6}$")
            self.assertNotEqual(colour, "000000")

    def test_names_files_follow_the_data_file_in_every_language(self):
        names = json.loads((FIXTURE / "Teeth" / "names.json").read_text(encoding="utf-8"))
        for language in catalogue.NAME_KEYS:
            entries = json.loads((self.data_dir / ("Teeth-%s.json" % language)).read_text(encoding="utf-8"))
            self.assertEqual([e["name"] for e in entries], [names[e["code"]][language] for e in self.data], language)

    def test_keys_hold_only_section_colours_and_the_background(self):
        allowed = set(self.keys.values())
        for name, texture in self.textures.items():
            self.assertEqual(texture.shape[:2], (160, 202), name)
            opaque = texture[:, :, 3] == 255
            self.assertTrue(np.all(texture[~opaque] == 0), name + ": a pixel is neither opaque nor background")
            found = {key_of(p) for p in texture[opaque]}
            self.assertLessEqual(found, allowed, name)

    def test_each_level_paints_its_own_sections(self):
        def painted(name):
            texture = self.textures[name]
            return {key_of(p) for p in texture[texture[:, :, 3] == 255]}
        by_key = {v: k for k, v in self.keys.items()}
        self.assertEqual({by_key[k] for k in painted("front1")}, {"S_CRESCENT", "S_BOTH", "S_ARM", "S_THIN"})
        self.assertEqual({by_key[k] for k in painted("front2")}, {"S_CRESCENT", "S_BOTH", "S_LID", "S_UPPER", "S_LOWER", "S_THIN"})
        self.assertEqual({by_key[k] for k in painted("back1")}, {"S_BOTH", "S_NAPE"})
        self.assertEqual({by_key[k] for k in painted("back2")}, {"S_BOTH"})

    def test_a_basic_section_of_parts_covers_exactly_its_parts(self):
        def region(name, code):
            texture = self.textures[name]
            return np.all(texture[:, :, :3] == [int(self.keys[code][i:i + 2], 16) for i in (0, 2, 4)], axis=2)
        self.assertTrue(np.array_equal(region("front1", "S_ARM"), region("front2", "S_UPPER") | region("front2", "S_LOWER")))

    def test_overlays_match_the_key_regions_pixel_for_pixel(self):
        factor = self.topic["pixelsPerUnit"] // KEYS_PER_UNIT
        for section in self.topic["sections"]:
            code = section["code"]
            levels = [lv for lv in (1, 2) if str(lv) in next(e for e in self.data if e["code"] == code)["level"]]
            for view in ("front", "back"):
                if view not in section:
                    continue
                placement = section[view]
                overlay = load_rgba(self.topic_dir / placement["overlay"])
                key = [int(self.keys[code][i:i + 2], 16) for i in (0, 2, 4)]
                region = np.zeros(self.textures[view + "1"].shape[:2], dtype=bool)
                for level in levels:
                    region |= np.all(self.textures["%s%d" % (view, level)][:, :, :3] == key, axis=2)
                height, width = region.shape
                # The overlay is centred at its position, at the pictures' resolution.
                cols = overlay.shape[1] // factor
                rows = overlay.shape[0] // factor
                left = int(round(width / 2 + placement["position"][0] * KEYS_PER_UNIT - cols / 2))
                top = int(round(height / 2 - placement["position"][1] * KEYS_PER_UNIT - rows / 2))
                expected = np.zeros_like(region)
                expected[top:top + rows, left:left + cols] = overlay[::factor, ::factor, 3] == 255
                self.assertTrue(np.array_equal(expected, region), "%s on the %s view" % (code, view))
                self.assertTrue(np.all(overlay[overlay[:, :, 3] == 255][:, :3] == 255), code + ": overlay is not white")

    def test_anchors_and_labels_lie_inside_their_regions_at_every_level(self):
        for section in self.topic["sections"]:
            code = section["code"]
            entry = next(e for e in self.data if e["code"] == code)
            for view in ("front", "back"):
                if view not in section:
                    continue
                placement = section[view]
                for level in (1, 2):
                    if str(level) not in entry["level"]:
                        continue
                    self.assertEqual(key_of(self.key_pixel(view, level, placement["hint"])), entry["color"],
                                     "%s hint on the %s view, level %d" % (code, view, level))
                if code != "S_THIN":  # its label is fixed by the drawing
                    level = 2 if "2" in entry["level"] else 1
                    self.assertEqual(key_of(self.key_pixel(view, level, placement["label"])), entry["color"], code + " label")
                if view == "front":
                    self.assertEqual(placement["mark"], placement["hint"])

    def test_a_crescent_gets_a_point_on_its_body_not_its_box_centre(self):
        overlay = self.section("S_CRESCENT")["front"]
        self.assertNotEqual(key_of(self.key_pixel("front", 1, overlay["position"])), self.keys["S_CRESCENT"])
        self.assertEqual(key_of(self.key_pixel("front", 1, overlay["hint"])), self.keys["S_CRESCENT"])

    def test_a_fixed_label_stays_where_the_drawing_puts_it(self):
        # data-label="650 500" in a frame of 804 x 640 units.
        self.assertEqual(self.section("S_THIN")["front"]["label"], [(650 - 402) / 100.0, (320 - 500) / 100.0])

    def test_pictures_per_tone_and_sex_and_without_hit_areas(self):
        pictures = self.topic["pictures"]
        self.assertEqual(len(pictures["front"]), 5)
        self.assertEqual(len(pictures["frontBoy"]), 5)
        self.assertEqual(len(pictures["back"]), 5)
        girl = load_rgba(self.topic_dir / pictures["front"][0])
        boy = load_rgba(self.topic_dir / pictures["frontBoy"][0])
        dark = load_rgba(self.topic_dir / pictures["front"][4])
        scale = self.topic["pixelsPerUnit"] / 100.0
        at = lambda x, y: (int((y) * scale), int((x + 2) * scale))  # the frame is widened by 2 units a side
        skin = tuple(int(catalogue.SKIN_TONES[0][0][i:i + 2], 16) for i in (1, 3, 5))
        self.assertEqual(tuple(girl[at(720, 60)][:3]), (0xC0, 0x40, 0x80))   # the girl-only square
        self.assertEqual(tuple(boy[at(720, 60)][:3]), skin)
        self.assertEqual(tuple(boy[at(720, 120)][:3]), (0x40, 0x80, 0xC0))   # the boy-only square
        self.assertEqual(tuple(girl[at(700, 460)][:3]), skin)                 # under the hit area only
        self.assertNotEqual(tuple(dark[at(100, 600)][:3]), tuple(girl[at(100, 600)][:3]))
        self.assertEqual(girl.shape[:2], (320, 404))

    def test_the_scene_description_names_what_it_needs(self):
        self.assertEqual(self.topic["gameID"], catalogue.game_id("Teeth"))
        self.assertEqual(self.topic["accent"], "#3388CC")
        # The menu's icons are a hand-drawn set of their own: the pipeline makes none.
        self.assertNotIn("icon", self.topic)
        self.assertFalse((self.topic_dir / "icon.png").exists())
        self.assertEqual(self.topic["cameraSize"], 3.2)
        for name in set(self.topic["pictures"]["front"]) | set(self.topic["colorKeys"].values()):
            self.assertTrue((self.topic_dir / name).is_file(), name)
        box = self.topic["colliders"][0]["box"]
        self.assertAlmostEqual(box["size"][0], 7.8, places=1)  # the skin from 20 to the thin line's end at 800
        self.assertAlmostEqual(box["size"][1], 6.0, places=1)


def drawing(body, width=400, height=400):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (width, height, width, height, body))


NAMES = {key: "Name" for key in catalogue.NAME_KEYS}


class DrawingFaults(unittest.TestCase):
    """Drawings that break a rule stop the build with a message naming the fault."""

    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix="quorvex-pipeline-"))
        self.art = self.work / "Teeth"
        self.art.mkdir()

    def tearDown(self):
        shutil.rmtree(self.work)

    def build(self, body, codes, width=400, height=400):
        (self.art / "topic.svg").write_text(drawing(body, width, height), encoding="utf-8")
        (self.art / "names.json").write_text(json.dumps({c: NAMES for c in codes}), encoding="utf-8")
        return build_topic(self.art, self.work / "out", FIXTURE / "packages", log=lambda *_: None)

    def test_a_section_too_small_to_tap_is_named_with_view_and_level(self):
        svg = (FIXTURE / "Teeth" / "topic.svg").read_text(encoding="utf-8")
        covered = '<circle id="S_COVERED" data-level="2" cx="600" cy="200" r="70" fill="#a0e070"/>'
        (self.art / "topic.svg").write_text(svg.replace('<circle id="S_LID"', covered + '<circle id="S_LID"'), encoding="utf-8")
        names = json.loads((FIXTURE / "Teeth" / "names.json").read_text(encoding="utf-8"))
        names["S_COVERED"] = NAMES
        (self.art / "names.json").write_text(json.dumps(names), encoding="utf-8")
        with self.assertRaises(ArtError) as raised:
            build_topic(self.art, self.work / "out", None, log=lambda *_: None)
        message = str(raised.exception)
        self.assertIn("S_COVERED (front view, level 2): too small to tap", message)
        self.assertNotIn("S_LID", message)
        self.assertFalse((self.work / "out" / "topics" / "Teeth").exists())

    def test_faults_in_the_drawing_are_reported(self):
        cases = [
            ('<g id="front"><rect id="S_A" data-level="3" width="100" height="100"/></g>', ["S_A"], "data-level '3'"),
            ('<g id="front"><rect id="S_A" data-level="1" width="100" height="100"/></g>', [], "S_A has no names"),
            ('<g id="front"><rect id="S_A" data-level="1" data-parts="S_B" width="100" height="100"/></g>', ["S_A"],
             "draws nothing of its own"),
            ('<g id="front"><g id="S_A" data-level="1" data-parts="S_B"/><rect id="S_B" data-level="1+2" width="99" height="99"/></g>',
             ["S_A", "S_B"], 'part S_B needs data-level="2" data-divided="Y"'),
            ('<g id="front"><rect id="S_A" data-level="1" width="100" height="100"/></g><g id="back"><rect id="S_A" data-level="1" width="100" height="100"/></g>',
             ["S_A"], "its id is no section code followed by 'b'"),
            ('<g id="front"><rect id="S_A" data-level="1" data-divided="F" width="200" height="200"/>'
             '<rect id="S_B" data-level="1" data-divided="M" x="100" width="200" height="200"/></g>', ["S_A", "S_B"],
             "girl-only and boy-only sections share the keys"),
            ('<g id="front"><rect id="S_A" data-level="1" width="100" height="100"/><rect id="S_B" data-level="1" width="200" height="200"/></g>',
             ["S_A", "S_B"], "S_A (front view, level 1): draws nothing, or later sections cover it all"),
            ('<g id="front"><g id="S_A" data-level="1" data-import="demo-art/../../etc.svg#X"/></g>', ["S_A"],
             "must stay inside the packages folder"),
            ('<g id="front"><g id="S_A" data-level="1" data-import="demo-art/shapes.svg#NOPE"/></g>', ["S_A"], "has no element 'NOPE'"),
            ('<g id="front"><rect id="S_A" data-level="1" width="100" height="100"/></g><g id="icon"/>', ["S_A"],
             "the menu icon is art/icons/topics/Teeth.svg"),
        ]
        for body, codes, expected in cases:
            with self.subTest(expected=expected):
                with self.assertRaises(ArtError) as raised:
                    self.build(body, codes)
                self.assertIn(expected, str(raised.exception))

    def test_imported_shapes_keep_their_transforms_and_take_our_paint(self):
        body = ('<g id="front">'
                '<g id="S_BLOB" data-level="1" fill="#FF0000" data-import="demo-art/shapes.svg#BLOB" transform="scale(4)"/>'
                '<g id="S_AGAIN" data-level="1" fill="#00FF00" data-import="demo-art/shapes.svg#BLOB_AGAIN" transform="scale(4)"/>'
                '<g id="S_RING" data-level="1" fill="#0000FF" data-import="demo-art/shapes.svg#RING" data-subpaths="0" transform="scale(4)"/>'
                '</g>')
        self.build(body, ["S_BLOB", "S_AGAIN", "S_RING"])
        picture = load_rgba(self.work / "out" / "topics" / "Teeth" / "front-0.png")
        scale = 0.5  # 50 pixels per unit: 0.5 pixels per SVG unit
        at = lambda x, y: tuple(picture[int(y * 4 * scale), int(x * 4 * scale)][:3])
        # BLOB is a rect at 10..30 inside a group moved 10 to the right.
        self.assertEqual(at(30, 20), (255, 0, 0))
        self.assertEqual(at(15, 20), (0, 0, 0))
        # The <use> copy sits 50 lower.
        self.assertEqual(at(30, 70), (0, 255, 0))
        # Only the outer square of the ring is kept, so its middle is filled.
        self.assertEqual(at(70, 30), (0, 0, 255))


if __name__ == "__main__":
    unittest.main()
