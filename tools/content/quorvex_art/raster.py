"""Rendering SVG documents with rsvg-convert into RGBA arrays."""

import io
import os
import shutil
import subprocess
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

from .svgdoc import ArtError

RSVG = os.environ.get("QUORVEX_RSVG_CONVERT") or shutil.which("rsvg-convert") or "rsvg-convert"


def render(document, frame, width, height, crisp=False, view_box=None):
    """Renders `document` (an <svg> element) over the whole widened frame (or
    over `view_box`, "x y w h" in user units) at width x height pixels;
    answers an array of rows from the top, RGBA."""
    document.set("viewBox", view_box or frame.view_box())
    document.set("width", str(width))
    document.set("height", str(height))
    document.set("preserveAspectRatio", "none")
    if crisp:
        document.set("shape-rendering", "crispEdges")
    data = ET.tostring(document)
    try:
        result = subprocess.run([RSVG, "--format=png"], input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError("rsvg-convert not found (scripts/setup installs librsvg2-bin)")
    if result.returncode != 0:
        raise ArtError("rsvg-convert failed: %s" % result.stderr.decode(errors="replace").strip())
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    pixels = np.array(image)
    if pixels.shape[:2] != (height, width):
        raise ArtError("rsvg-convert gave %dx%d pixels, expected %dx%d" % (pixels.shape[1], pixels.shape[0], width, height))
    return pixels


def save_png(pixels, path):
    Image.fromarray(pixels, "RGBA").save(path, optimize=False, compress_level=6)
