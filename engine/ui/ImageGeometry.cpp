#include "engine/ui/ImageGeometry.h"

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"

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
    AddTriangle(min, {min.x, max.y}, max);
    AddTriangle(min, max, {max.x, min.y});
  }
  std::vector<UiVertex> Take() { return std::move(vertices_); }

 private:
  void Add(Vector2 uv) {
    vertices_.push_back({{target_.x + uv.x * target_.width, target_.y + uv.y * target_.height}, uv});
  }

  Rect target_;
  std::vector<UiVertex> vertices_;
};

float Wrap(float degrees) {
  const float wrapped = std::fmod(degrees, kFullTurnDegrees);
  return wrapped < 0.0f ? wrapped + kFullTurnDegrees : wrapped;
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 SquareEdgePoint(float degrees) {
  const float radians = degrees * kDegreesToRadians;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return kCentre + direction * reach;
}

float RadialStartAngle(int fillOrigin) {
  switch (static_cast<Image::Origin360>(fillOrigin)) {
    case Image::Origin360::Right: return 0.0f;
    case Image::Origin360::Top: return 90.0f;
    case Image::Origin360::Left: return 180.0f;
    case Image::Origin360::Bottom:
    default: return 270.0f;
  }
}

void AddRadialFill(TriangleList& triangles, float amount, int fillOrigin, bool clockwise) {
  const float start = RadialStartAngle(fillOrigin);
  const float sweep = amount * kFullTurnDegrees;
  const float direction = clockwise ? -1.0f : 1.0f;
  // Corners passed on the way, by how far along the sweep they lie.
  std::vector<float> passed;
  for (float corner : kCornerAngles) {
    const float along = Wrap((corner - start) * direction);
    if (along < sweep) passed.push_back(along);
  }
  std::sort(passed.begin(), passed.end());
  Vector2 previous = SquareEdgePoint(start);
  for (float along : passed) {
    const Vector2 corner = SquareEdgePoint(start + direction * along);
    triangles.AddTriangle(kCentre, previous, corner);
    previous = corner;
  }
  triangles.AddTriangle(kCentre, previous, SquareEdgePoint(start + direction * sweep));
}

}  // namespace

std::vector<UiVertex> ImageGeometry::Triangles(const Image& image) {
  TriangleList triangles(image.GetDrawingRect());
  const float amount = image.fillAmount();
  if (image.type != Image::Type::Filled || amount >= 1.0f) {
    triangles.AddQuad({0.0f, 0.0f}, {1.0f, 1.0f});
    return triangles.Take();
  }
  if (amount <= 0.0f) return {};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right)) {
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
