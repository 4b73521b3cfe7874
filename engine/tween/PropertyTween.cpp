/*
 * Instantiates the template once for the four types the header declares extern.
 */
#include "engine/tween/PropertyTween.h"

namespace engine {

template class PropertyTween<float>;
template class PropertyTween<Vector2>;
template class PropertyTween<Vector3>;
template class PropertyTween<Color>;

}  // namespace engine
