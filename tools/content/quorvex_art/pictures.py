"""The body pictures of a topic: one per view, avatar skin tone and, on the
front, girl and boy where the drawing differs."""

from . import catalogue
from .raster import render
from .svgdoc import classes, set_paint, without


def has_sex_variants(topic):
    view = topic.views["front"]
    return any(e.get("data-sex") in ("F", "M") for e in view.iter()) or any(
        s.divided in ("F", "M") for s in topic.on_view("front"))


def has_skin(topic):
    return any({"skin", "skin-shade"} & set(classes(e)) for e in topic.root.iter() if isinstance(e.tag, str))


def picture_document(topic, view, tone, sex):
    """The document of one picture: the view alone, without hit areas, with
    the other sex's elements left out and the skin in the given tone."""
    document = without(topic.root, view)
    skin, shade = catalogue.SKIN_TONES[tone]
    girl_only = {s.element_id for s in topic.on_view(view) if s.divided == "F"}
    boy_only = {s.element_id for s in topic.on_view(view) if s.divided == "M"}
    parents = {child: parent for parent in document.iter() for child in parent}
    for element in list(document.iter()):
        if not isinstance(element.tag, str) or element not in parents:
            continue
        names = classes(element)
        sex_of = element.get("data-sex")
        if element.get("id") in girl_only:
            sex_of = "F"
        elif element.get("id") in boy_only:
            sex_of = "M"
        hidden = "hit" in names or (view == "front" and sex is not None and sex_of in ("F", "M") and sex_of != sex)
        if hidden:
            parents[element].remove(element)
            continue
        if "skin" in names:
            set_paint(element, "fill", skin)
        elif "skin-shade" in names:
            set_paint(element, "fill", shade)
    return document


def picture_size(topic, pixels_per_unit):
    scale = pixels_per_unit / catalogue.SVG_UNITS_PER_UNIT
    return int(round(topic.frame.full_width * scale)), int(round(topic.frame.full_height * scale))


def render_pictures(topic, pixels_per_unit):
    """Answers {(view, sex, tone): RGBA array}; sex is "F" or "M" on the front
    when the drawing has girl and boy variants, else None."""
    width, height = picture_size(topic, pixels_per_unit)
    tones = range(len(catalogue.SKIN_TONES)) if has_skin(topic) else [0]
    pictures = {}
    for view in topic.views:
        sexes = ("F", "M") if view == "front" and has_sex_variants(topic) else (None,)
        for sex in sexes:
            for tone in tones:
                pictures[(view, sex, tone)] = render(picture_document(topic, view, tone, sex), topic.frame, width, height)
    return pictures

