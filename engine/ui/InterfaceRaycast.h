#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

// Lists the interface elements under a screen point, bottom first: the
// graphics with raycastTarget set, enabled on active objects, whose rectangle
// holds the point and whose canvas groups let raycasts through. Canvases and
// graphics are walked in the interface's draw order (CanvasDrawOrder), so the
// last one listed is the one drawn on top. It carries the canvas groups down
// the walk and maps the point into each rectangle directly, which keeps a
// cast over a full screen of elements cheap enough for every frame.
class InterfaceRaycast {
 public:
  static void CastAll(Vector2 screenPoint, std::vector<RaycastResult>& bottomFirst);
};

}  // namespace engine
