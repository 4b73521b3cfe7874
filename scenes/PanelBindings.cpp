/*
 * Answers translations as plain strings, which a later language change leaves untouched.
 */
#include "scenes/PanelBindings.h"

#include "engine/services/Localization.h"

namespace quorvex {

std::string PanelBindings::Term(const std::string& term) { return engine::Localization::Get().Translate(term); }

}  // namespace quorvex
