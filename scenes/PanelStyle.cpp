/*
 * Restyles finished buttons in place and looks up translated interface terms.
 */
#include "scenes/PanelStyle.h"

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvex {

void PanelStyle::Tint(engine::Button& button, engine::Color face, engine::Color text, int fontSize) {
  // Without an Image on the button's own object, only the caption changes.
  if (engine::Image* image = button.GetComponent<engine::Image>()) image->color = face;
  // Styles just the one text found; a captionless button skips this.
  if (engine::Text* caption = engine::Text::FindInChildren(button.gameObject())) {
    caption->color = text;
    caption->fontSize = fontSize;
  }
}

std::string PanelStyle::Term(const std::string& term) { return engine::Localization::Get().Translate(term); }

}  // namespace quorvex
