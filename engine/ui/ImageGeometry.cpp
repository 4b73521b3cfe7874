/*
 * Turns an image into a list of triangles with texture coordinates. Triangles picks the path:
 * bordered sliced images go to Sliced, which works directly in target units, while the rest are
 * built in the unit square by TriangleList. There a point serves both as texture coordinate and,
 * scaled into the drawing rectangle, as position, so a partial fill reveals part of the sprite
 * instead of squeezing it.
 */
#include "engine/ui/ImageGeometry.h"

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kFullTurnDegrees = 360.0f;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// The square's corners, as angles from its centre (counter-clockwise from +x).
constexpr float kCornerAngles[] = {45.0f, 135.0f, 225.0f, 315.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

// Builds triangles in the unit square (texture space) and places them in the drawing rectangle.
class TriangleList {
 public:
  explicit TriangleList(Rect target) : target_(target) {}

  void AddTriangle(Vector2 a, Vector2 b, Vector2 c) {
    Add(a);
    Add(b);
    Add(c);
  }
  // A rectangle of the unit square given by its lower-left and upper-right corners.
  void AddQuad(Vector2 min, Vector2 max) {
    // Both triangles share the diagonal from min to max and run in the same direction. Sliced
    // lists its corners in this order too.
    AddTriangle(min, {min.x, max.y}, max);
    AddTriangle(min, max, {max.x, min.y});
  }
  // Moves the vertices out, so call it once, when the list is finished.
  std::vector<UiVertex> Take() { return std::move(vertices_); }

 private:
  void Add(Vector2 uv) {
    vertices_.push_back({{target_.x + uv.x * target_.width, target_.y + uv.y * target_.height}, uv});
  }

  Rect target_;
  std::vector<UiVertex> vertices_;
};

float Wrap(float degrees) {
  // fmod keeps the sign of its input, so -45 stays -45 and needs a full turn added to become 315.
  const float wrapped = std::fmod(degrees, kFullTurnDegrees);
  return wrapped < 0.0f ? wrapped + kFullTurnDegrees : wrapped;
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 SquareEdgePoint(float degrees) {
  const float radians = degrees * kDegreesToRadians;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  // Stretches the direction until its longer component is 0.5. At 45 degrees both are about 0.707,
  // so the point is the corner (1, 1). The longer component of a unit vector is never 0.
  const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return kCentre + direction * reach;
}

float RadialStartAngle(int fillOrigin) {
  switch (static_cast<Image::Origin360>(fillOrigin)) {
    case Image::Origin360::Right: return 0.0f;
    case Image::Origin360::Top: return 90.0f;
    case Image::Origin360::Left: return 180.0f;
    case Image::Origin360::Bottom:
    // An origin outside the enumeration counts as Bottom.
    default: return 270.0f;
  }
}

// Builds a fan around the centre from the start angle to the end of the sweep. Its outer edge must
// bend at each corner passed, or the fill would cut across the square.
void AddRadialFill(TriangleList& triangles, float amount, int fillOrigin, bool clockwise) {
  const float start = RadialStartAngle(fillOrigin);
  const float sweep = amount * kFullTurnDegrees;
  const float direction = clockwise ? -1.0f : 1.0f;
  // Corners passed on the way, by how far along the sweep they lie.
  std::vector<float> passed;
  for (float corner : kCornerAngles) {
    // Angle from the start to this corner in the fill direction. For a quarter clockwise from Top,
    // the start is 90 and the sweep 90: corner 45 lies 45 along and is passed, while corner 135
    // lies 315 along and is not.
    const float along = Wrap((corner - start) * direction);
    if (along < sweep) passed.push_back(along);
  }
  // The corners are listed counter-clockwise from 45 degrees, not from the start, so they need
  // sorting before the fan joins them.
  std::sort(passed.begin(), passed.end());
  Vector2 previous = SquareEdgePoint(start);
  for (float along : passed) {
    const Vector2 corner = SquareEdgePoint(start + direction * along);
    triangles.AddTriangle(kCentre, previous, corner);
    previous = corner;
  }
  // Closes the fan at the exact end angle. With no corner passed this is the only triangle.
  triangles.AddTriangle(kCentre, previous, SquareEdgePoint(start + direction * sweep));
}

// The factor that makes both pairs of opposite border sides fit the target, at most 1.
float BorderFit(float left, float right, float bottom, float top, const Rect& target) {
  // Borders of 20 and 20 on a target 20 wide give 0.5. The smaller factor of the two axes is used
  // for all four sides.
  float fit = 1.0f;
  if (left + right > target.width) fit = std::min(fit, target.width / (left + right));
  if (bottom + top > target.height) fit = std::min(fit, target.height / (bottom + top));
  // A target of negative size would otherwise give a negative factor.
  return std::max(fit, 0.0f);
}

}  // namespace

std::vector<UiVertex> ImageGeometry::Sliced(const Rect& target, const Sprite& sprite, float pixelsPerUnitMultiplier) {
  const SpriteBorder& border = sprite.border();
  const Rect& spriteRect = sprite.rect();
  const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  // At 100 pixels per unit, a multiplier of 1 gives one unit per pixel and a multiplier of 2 half
  // a unit, so a 16-pixel border is drawn 8 wide.
  const float unitsPerPixel = Image::kReferencePixelsPerUnit / (sprite.pixelsPerUnit() * multiplier);
  float left = border.left * unitsPerPixel, right = border.right * unitsPerPixel;
  float bottom = border.bottom * unitsPerPixel, top = border.top * unitsPerPixel;
  const float fit = BorderFit(left, right, bottom, top, target);
  left *= fit;
  right *= fit;
  bottom *= fit;
  top *= fit;
  const float xs[4] = {target.xMin(), target.xMin() + left, target.xMax() - right, target.xMax()};
  const float ys[4] = {target.yMin(), target.yMin() + bottom, target.yMax() - top, target.yMax()};
  const auto share = [](float part, float whole) { return whole > 0.0f ? part / whole : 0.0f; };
  // Texture cuts use the border in sprite pixels, without fit: 16 of 64 pixels is 0.25 however
  // small the corner is drawn.
  const float us[4] = {0.0f, share(border.left, spriteRect.width), 1.0f - share(border.right, spriteRect.width), 1.0f};
  const float vs[4] = {0.0f, share(border.bottom, spriteRect.height), 1.0f - share(border.top, spriteRect.height), 1.0f};
  std::vector<UiVertex> vertices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Without a border the outer columns and rows have no size, which leaves just the middle
      // patch.
      if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) continue;  // a side of no size
      const UiVertex lowerLeft{{xs[column], ys[row]}, {us[column], vs[row]}};
      const UiVertex upperLeft{{xs[column], ys[row + 1]}, {us[column], vs[row + 1]}};
      const UiVertex upperRight{{xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}};
      const UiVertex lowerRight{{xs[column + 1], ys[row]}, {us[column + 1], vs[row]}};
      vertices.insert(vertices.end(), {lowerLeft, upperLeft, upperRight, lowerLeft, upperRight, lowerRight});
    }
  }
  return vertices;
}

std::vector<UiVertex> ImageGeometry::Triangles(const Image& image) {
  if (image.type == Image::Type::Sliced && image.HasBorder()) {
    // HasBorder is true only with a sprite set, so the dereference holds.
    return Sliced(image.GetDrawingRect(), *image.sprite, image.pixelsPerUnitMultiplier);
  }
  TriangleList triangles(image.GetDrawingRect());
  const float amount = image.fillAmount();
  // Sliced images without a border come here as well and draw as one full quad.
  if (image.type != Image::Type::Filled || amount >= 1.0f) {
    triangles.AddQuad({0.0f, 0.0f}, {1.0f, 1.0f});
    return triangles.Take();
  }
  if (amount <= 0.0f) return {};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right)) {
        // An amount of 0.25 from the right covers 0.75 to 1 across, in position and texture alike.
        triangles.AddQuad({1.0f - amount, 0.0f}, {1.0f, 1.0f});
      } else {
        triangles.AddQuad({0.0f, 0.0f}, {amount, 1.0f});
      }
      break;
    case Image::FillMethod::Vertical:
      if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top)) {
        triangles.AddQuad({0.0f, 1.0f - amount}, {1.0f, 1.0f});
      } else {
        triangles.AddQuad({0.0f, 0.0f}, {1.0f, amount});
      }
      break;
    case Image::FillMethod::Radial360:
      AddRadialFill(triangles, amount, image.fillOrigin, image.fillClockwise);
      break;
  }
  return triangles.Take();
}

}  // namespace engine
