/*
 * Looks up a text element in an object's hierarchy, inactive objects included.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"

namespace engine {

Text* Text::FindInChildren(const GameObject& object) { return object.GetComponentInChildren<Text>(true); }

}  // namespace engine
