#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class GameObject;

// The typefaces a text can be set in; the backend maps each to installed
// fonts, falling back to the next face that has every character of the text.
enum class TextFont {
  Body,     // running text and labels
  Heading,  // titles and headings, always bold
};

// A text label drawn inside its rectangle. The backend lays the glyphs out
// from these settings.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  static constexpr int kDefaultFontSize = 14;
  static constexpr Color kDefaultColor{0.196f, 0.196f, 0.196f, 1.0f};

  Text() { color = kDefaultColor; }

  // UTF-8.
  std::string text;
  // In canvas units.
  int fontSize = kDefaultFontSize;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Lines longer than the rectangle wrap at word boundaries when set; otherwise they run on.
  bool wrap = true;
  // Line height as a multiple of the font's own.
  float lineSpacing = 1.0f;
  // When set, a text too long for its rectangle is drawn smaller, down to
  // resizeTextMinSize, so that it fits without breaking a word; fontSize is
  // the largest it is drawn at.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  TextFont font = TextFont::Body;
  // The bold weight of the body face (headings are bold anyway).
  bool bold = false;
  // A band of outlineColor around every glyph, in canvas units; 0 draws none.
  // White text with a dark outline stays legible over any colour.
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();

  // The first text on `object` or below it, depth first, hidden objects included.
  static Text* FindInChildren(const GameObject& object);
};

}  // namespace engine
