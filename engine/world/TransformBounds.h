#pragma once

#include "engine/world/Bounds.h"

namespace engine {

class Transform;

// The world-space box around a box given in `transform`'s local space: the
// four corners on the picture plane are carried through the transform, so
// parent scales, mirroring and rotation are all accounted for. Depth comes
// from the transform's world z; the box has no z extent.
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace engine
