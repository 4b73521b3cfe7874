#include "scenes/LabelPlacementSides.h"

#include "scenes/LabelPlacementGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace quorvex::labelsides {
namespace {

using engine::Rect;
using engine::Vector2;
namespace geo = labelgeometry;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// What a label pays for each unit it stands above or below its point, on top
// of its leader's length: level leaders read best.
constexpr float kLevelWeight = 0.5f;
// What a label pays for each unit of its length that covers the picture.
constexpr float kCoverWeight = 1.5f;
// Points this close to the middle of the picture belong to neither half.
constexpr float kMiddleShare = 0.02f;
// How far up and down a column counts its labels to see which side is crowded, in label heights.
constexpr float kCrowdReach = 2.5f;
// The most times a column is placed again to hold pills back behind leaders:
// a column that needs more seldom comes out clear.
constexpr std::size_t kMostHoldBacks = 8;
// The most places a stack is tried on, however fine the grid.
constexpr int kMostPlaces = 4096;

// The labels' points kept inside the bounds: where a label whose point lies
// outside the shown part of the picture is ordered and drawn towards.
struct Points {
  std::vector<Vector2> inside;
  std::vector<bool> shown;
};

Points PointsInside(const std::vector<LabelBox>& labels, const Rect& bounds) {
  Points points;
  for (const LabelBox& label : labels) {
    points.shown.push_back(geo::Holds(bounds, label.point));
    points.inside.push_back(geo::NearestPointOf(bounds, label.point));
  }
  return points;
}

// Places items along a line from lo to hi in the given order, each centred on
// a place of the grid, consecutive ones at least `gap` apart, at the least
// total cost. Empty when they do not fit.
template <typename Cost>
std::optional<std::vector<float>> SpreadInOrder(const std::vector<float>& extents, float lo, float hi, float gap,
                                                float step, const Cost& cost) {
  const std::size_t count = extents.size();
  if (count == 0) return std::vector<float>{};
  const float length = hi - lo;
  if (!(length >= 0.0f) || !(step > 0.0f)) return std::nullopt;
  step = std::max(step, length / static_cast<float>(kMostPlaces));
  const auto places = static_cast<std::size_t>(std::floor(length / step)) + 1;
  const auto at = [&](std::size_t place) { return lo + static_cast<float>(place) * step; };
  const auto fits = [&](std::size_t item, std::size_t place) {
    const float half = extents[item] * 0.5f;
    return at(place) - half >= lo - step * 0.01f && at(place) + half <= hi + step * 0.01f;
  };

  std::vector<float> previous(places, kInfinity);
  std::vector<float> current(places, kInfinity);
  std::vector<std::vector<std::size_t>> from(count, std::vector<std::size_t>(places, 0));
  for (std::size_t place = 0; place < places; ++place) {
    if (fits(0, place)) previous[place] = cost(0, at(place));
  }
  std::vector<float> best(places);
  std::vector<std::size_t> bestAt(places);
  for (std::size_t item = 1; item < count; ++item) {
    float running = kInfinity;
    std::size_t runningAt = 0;
    for (std::size_t place = 0; place < places; ++place) {
      if (previous[place] < running) {
        running = previous[place];
        runningAt = place;
      }
      best[place] = running;
      bestAt[place] = runningAt;
    }
    const float apart = (extents[item - 1] + extents[item]) * 0.5f + gap;
    const auto steps = static_cast<std::size_t>(std::ceil(apart / step - 1e-4f));
    std::fill(current.begin(), current.end(), kInfinity);
    for (std::size_t place = steps; place < places; ++place) {
      const float before = best[place - steps];
      if (before == kInfinity || !fits(item, place)) continue;
      current[place] = before + cost(item, at(place));
      from[item][place] = bestAt[place - steps];
    }
    std::swap(previous, current);
  }
  const auto last = std::min_element(previous.begin(), previous.end());
  if (*last == kInfinity) return std::nullopt;
  std::vector<float> centres(count);
  std::size_t place = static_cast<std::size_t>(last - previous.begin());
  for (std::size_t item = count; item-- > 0;) {
    centres[item] = at(place);
    place = from[item][place];
  }
  return centres;
}

// One column: its labels from the bottom up, the side of the picture it
// stands on and the line its pills stand against (straight, or following the
// points' outline but never nearer the picture than the straight line).
struct Column {
  std::vector<std::size_t> members;
  bool onLeft = true;
  float line = 0.0f;
  // Per label, how near the picture its pill may stand at most, kept clear of
  // the leaders of the column's other labels (none: no limit).
  std::vector<std::optional<float>> limits;
};

class ColumnsPlanner {
 public:
  ColumnsPlanner(const std::vector<LabelBox>& labels, const LabelField& field, StackLine line)
      : labels_(labels),
        field_(field),
        following_(line != StackLine::Straight),
        around_(line == StackLine::AroundPoints),
        points_(PointsInside(labels, field.bounds)),
        outline_(ShownPoints()) {
    shownByHeight_ = ShownPoints();
    std::sort(shownByHeight_.begin(), shownByHeight_.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (!points_.shown[i]) continue;
      shownLow_ = std::min(shownLow_, points_.inside[i].x);
      shownHigh_ = std::max(shownHigh_, points_.inside[i].x);
    }
    if (field.picture) {
      const Rect& picture = *field.picture;
      const Rect& bounds = field.bounds;
      visiblePicture_ = Rect::MinMax(std::max(picture.xMin(), bounds.xMin()), std::max(picture.yMin(), bounds.yMin()),
                                     std::min(picture.xMax(), bounds.xMax()), std::min(picture.yMax(), bounds.yMax()));
      if (visiblePicture_->width <= 0.0f || visiblePicture_->height <= 0.0f) visiblePicture_.reset();
    }
  }

  std::optional<SideArrangement> Best() const {
    std::optional<SideArrangement> best;
    for (const std::vector<bool>& onLeft : Candidates()) {
      std::optional<SideArrangement> tried = Evaluate(onLeft);
      if (tried && (!best || tried->cost < best->cost)) best = std::move(tried);
    }
    return best;
  }

 private:
  std::vector<Vector2> ShownPoints() const {
    std::vector<Vector2> shown;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      if (points_.shown[i]) shown.push_back(points_.inside[i]);
    }
    return shown;
  }

  bool AnyShown() const { return shownLow_ <= shownHigh_; }

  // The ways of sharing the labels out between the two columns: every split
  // of them in the order of their points from left to right, and the halves
  // of the picture with its middle shared out by how crowded each side is.
  std::vector<std::vector<bool>> Candidates() const {
    const std::size_t count = labels_.size();
    std::vector<std::size_t> byX(count);
    std::iota(byX.begin(), byX.end(), 0);
    std::stable_sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) {
      const Vector2 pa = points_.inside[a];
      const Vector2 pb = points_.inside[b];
      return pa.x != pb.x ? pa.x < pb.x : pa.y > pb.y;
    });
    std::vector<std::vector<bool>> candidates;
    candidates.reserve(count + 2);
    for (std::size_t split = 0; split <= count; ++split) {
      std::vector<bool> onLeft(count, false);
      for (std::size_t k = 0; k < split; ++k) onLeft[byX[k]] = true;
      candidates.push_back(std::move(onLeft));
    }
    candidates.push_back(ByHalves());
    return candidates;
  }

  std::vector<bool> ByHalves() const {
    const std::size_t count = labels_.size();
    float middle = field_.bounds.center().x;
    float width = 0.0f;
    if (visiblePicture_) {
      middle = visiblePicture_->center().x;
      width = visiblePicture_->width;
    } else if (AnyShown()) {
      middle = (shownLow_ + shownHigh_) * 0.5f;
      width = shownHigh_ - shownLow_;
    }
    const float tolerance = std::max(kMiddleShare * width, field_.stackStep);
    std::vector<bool> onLeft(count, false);
    std::vector<bool> decided(count, false);
    std::vector<std::size_t> central;
    for (std::size_t i = 0; i < count; ++i) {
      const float x = points_.inside[i].x;
      if (std::fabs(x - middle) <= tolerance) {
        central.push_back(i);
        continue;
      }
      onLeft[i] = x < middle;
      decided[i] = true;
    }
    // The middle's labels from the top down, each to the side with fewer labels about its height.
    std::stable_sort(central.begin(), central.end(),
                     [&](std::size_t a, std::size_t b) { return points_.inside[a].y > points_.inside[b].y; });
    for (const std::size_t i : central) {
      const float y = points_.inside[i].y;
      int near[2] = {0, 0};
      int all[2] = {0, 0};
      for (std::size_t j = 0; j < count; ++j) {
        if (!decided[j]) continue;
        const int side = onLeft[j] ? 0 : 1;
        ++all[side];
        const float reach = kCrowdReach * (labels_[i].size.y + labels_[j].size.y) * 0.5f + field_.gap;
        if (std::fabs(points_.inside[j].y - y) < reach) ++near[side];
      }
      onLeft[i] = near[0] != near[1] ? near[0] < near[1] : all[0] <= all[1];
      decided[i] = true;
    }
    Balance(onLeft);
    return onLeft;
  }

  // Moves labels nearest the other side across while a column is taller than the bounds.
  void Balance(std::vector<bool>& onLeft) const {
    const float room = field_.bounds.height;
    const auto height = [&](bool left) { return StackHeight(onLeft, left); };
    for (std::size_t moves = 0; moves < labels_.size(); ++moves) {
      const bool leftCrowded = height(true) > room;
      if (!leftCrowded && !(height(false) > room)) return;
      // The crowded side's label nearest the other side moves.
      std::optional<std::size_t> mover;
      for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (onLeft[i] != leftCrowded) continue;
        const float x = points_.inside[i].x;
        if (!mover || (leftCrowded ? x > points_.inside[*mover].x : x < points_.inside[*mover].x)) mover = i;
      }
      if (!mover) return;
      onLeft[*mover] = !leftCrowded;
    }
  }

  // How tall one column stands with its pills one above the other.
  float StackHeight(const std::vector<bool>& onLeft, bool left) const {
    float total = 0.0f;
    int members = 0;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      if (onLeft[i] != left) continue;
      total += labels_[i].size.y;
      ++members;
    }
    return total + field_.gap * static_cast<float>(std::max(0, members - 1));
  }

  // The line a column's pills stand against: as close to the picture as its
  // widest pill allows without covering it. A straight line keeps clear of
  // every shown point; a line that follows the points keeps clear of them at
  // each height instead (`LineAt`).
  std::optional<float> LineOf(const std::vector<std::size_t>& members, bool onLeft) const {
    float widest = 0.0f;
    for (const std::size_t i : members) widest = std::max(widest, labels_[i].size.x);
    const Rect& bounds = field_.bounds;
    const float clearance = field_.clearance;
    if (onLeft) {
      const float farthest = bounds.xMin() + widest;
      const float nearest = following_ || !AnyShown() ? kInfinity : shownLow_ - clearance;
      const float wanted = visiblePicture_ ? visiblePicture_->xMin() - clearance : nearest;
      if (farthest > nearest) return std::nullopt;
      return std::clamp(wanted, farthest, nearest);
    }
    const float farthest = bounds.xMax() - widest;
    const float nearest = following_ || !AnyShown() ? -kInfinity : shownHigh_ + clearance;
    const float wanted = visiblePicture_ ? visiblePicture_->xMax() + clearance : nearest;
    if (farthest < nearest) return std::nullopt;
    return std::clamp(wanted, nearest, farthest);
  }

  // Where the pills of a column stand at a height: against its line, or
  // where the line follows the points, clear of the points about that height.
  float LineAt(std::size_t label, const Column& column, float y) const {
    if (!following_ || outline_.empty()) return column.line;
    const float reach = labels_[label].size.y * 0.5f + field_.clearance;
    const auto [least, most] = around_ ? PointsReachBetween(y - reach, y + reach) : outline_.ReachBetween(y - reach, y + reach);
    const std::optional<float>& limit = column.limits[label];
    if (column.onLeft) return std::min({column.line, least - field_.clearance, limit.value_or(kInfinity)});
    return std::max({column.line, most + field_.clearance, limit.value_or(-kInfinity)});
  }

  // The least and the greatest x of the shown points between two heights (none: an empty span).
  std::pair<float, float> PointsReachBetween(float y0, float y1) const {
    float least = kInfinity;
    float most = -kInfinity;
    const auto first = std::lower_bound(shownByHeight_.begin(), shownByHeight_.end(), y0,
                                        [](Vector2 p, float y) { return p.y < y; });
    for (auto p = first; p != shownByHeight_.end() && p->y <= y1; ++p) {
      least = std::min(least, p->x);
      most = std::max(most, p->x);
    }
    return {least, most};
  }

  bool Fits(std::size_t label, const Column& column, float y) const {
    return FitsAgainst(label, column, LineAt(label, column, y));
  }

  // Whether a pill of the column standing against `line` stays inside the bounds.
  bool FitsAgainst(std::size_t label, const Column& column, float line) const {
    const float width = labels_[label].size.x;
    const float slack = field_.stackStep * 0.01f;
    return column.onLeft ? line - width >= field_.bounds.xMin() - slack : line + width <= field_.bounds.xMax() + slack;
  }

  Vector2 StartOf(std::size_t label, const Column& column, float y) const {
    return {LineAt(label, column, y), y};
  }

  Vector2 CentreOf(std::size_t label, const Column& column, float y) const {
    const float half = labels_[label].size.x * 0.5f;
    const float line = StartOf(label, column, y).x;
    return {column.onLeft ? line - half : line + half, y};
  }

  float LeaderCost(std::size_t label, Vector2 start) const {
    const Vector2 point = points_.inside[label];
    return (start - point).Magnitude() + kLevelWeight * std::fabs(start.y - point.y);
  }

  std::optional<std::vector<float>> Spread(const Column& column) const {
    std::vector<float> extents;
    extents.reserve(column.members.size());
    for (const std::size_t i : column.members) extents.push_back(labels_[i].size.y);
    return SpreadInOrder(extents, field_.bounds.yMin(), field_.bounds.yMax(), field_.gap, field_.stackStep,
                         [&](std::size_t item, float y) {
                           const std::size_t label = column.members[item];
                           const float line = LineAt(label, column, y);
                           return FitsAgainst(label, column, line) ? LeaderCost(label, {line, y}) : kInfinity;
                         });
  }

  // Places a column's labels (`Untangle`); where a pill standing in among the
  // points lies across the leader of another, it is held back behind that
  // leader and the column placed again.
  std::optional<std::vector<float>> Place(Column& column) const {
    column.limits.assign(labels_.size(), std::nullopt);
    const std::size_t mostRounds = std::min(column.members.size() * 2 + 2, kMostHoldBacks);
    for (std::size_t round = 0; round < mostRounds; ++round) {
      std::optional<std::vector<float>> heights = Untangle(column);
      if (!heights || !following_ || !HoldBack(column, *heights)) return heights;
    }
    return std::nullopt;
  }

  // Limits the first pill found lying across another's leader to the far side
  // of that leader; whether there was one.
  bool HoldBack(Column& column, const std::vector<float>& heights) const {
    const float keep = field_.gap;
    for (std::size_t a = 0; a < column.members.size(); ++a) {
      const std::size_t la = column.members[a];
      if (!points_.shown[la]) continue;
      const Vector2 from = StartOf(la, column, heights[a]);
      const Vector2 to = labels_[la].point;
      for (std::size_t b = 0; b < column.members.size(); ++b) {
        const std::size_t lb = column.members[b];
        if (b == a) continue;
        const Rect pill = geo::Grown(geo::Centred(CentreOf(lb, column, heights[b]), labels_[lb].size), keep * 0.5f);
        if (!geo::SegmentMeetsBox(from, to, pill)) continue;
        const auto [least, most] = SpanAcross(from, to, pill.yMin(), pill.yMax());
        std::optional<float>& limit = column.limits[lb];
        const float line = StartOf(lb, column, heights[b]).x;
        limit = column.onLeft ? std::min(line, least - keep) : std::max(line, most + keep);
        return true;
      }
    }
    return false;
  }

  // The least and the greatest x of the segment from a to b between heights y0 and y1.
  static std::pair<float, float> SpanAcross(Vector2 a, Vector2 b, float y0, float y1) {
    float least = kInfinity;
    float most = -kInfinity;
    const auto take = [&](float x) {
      least = std::min(least, x);
      most = std::max(most, x);
    };
    for (const Vector2 end : {a, b}) {
      if (end.y >= y0 && end.y <= y1) take(end.x);
    }
    if (a.y != b.y) {
      for (const float y : {y0, y1}) {
        const float t = (y - a.y) / (b.y - a.y);
        if (t >= 0.0f && t <= 1.0f) take(a.x + (b.x - a.x) * t);
      }
    }
    if (least > most) take((a.x + b.x) * 0.5f);
    return {least, most};
  }

  // Places a column's labels in the order of their points' heights, then
  // trades places between any two whose leaders cross: each trade shortens
  // the leaders, so the trades end, and they end with no leaders crossing.
  // Two pills that cannot take each other's places trade their order instead
  // and the column is spaced again.
  std::optional<std::vector<float>> Untangle(Column& column) const {
    std::stable_sort(column.members.begin(), column.members.end(),
                     [&](std::size_t a, std::size_t b) { return points_.inside[a].y < points_.inside[b].y; });
    std::optional<std::vector<float>> heights = Spread(column);
    if (!heights) return std::nullopt;
    const std::size_t count = column.members.size();
    const std::size_t mostTrades = count * 4 + 8;
    for (std::size_t trade = 0; trade < mostTrades; ++trade) {
      const std::optional<std::pair<std::size_t, std::size_t>> crossing = FirstCrossing(column, *heights);
      if (!crossing) return heights;
      const auto [a, b] = *crossing;
      const std::size_t la = column.members[a];
      const std::size_t lb = column.members[b];
      const bool tradePlaces = labels_[la].size.y == labels_[lb].size.y && Fits(la, column, (*heights)[b]) &&
                               Fits(lb, column, (*heights)[a]);
      std::swap(column.members[a], column.members[b]);
      if (!tradePlaces) {
        heights = Spread(column);
        if (!heights) return std::nullopt;
      }
    }
    return FirstCrossing(column, *heights) ? std::nullopt : heights;
  }

  std::optional<std::pair<std::size_t, std::size_t>> FirstCrossing(const Column& column,
                                                                   const std::vector<float>& heights) const {
    for (std::size_t a = 0; a < column.members.size(); ++a) {
      const std::size_t la = column.members[a];
      if (!points_.shown[la]) continue;
      const Vector2 startA = StartOf(la, column, heights[a]);
      for (std::size_t b = a + 1; b < column.members.size(); ++b) {
        const std::size_t lb = column.members[b];
        if (!points_.shown[lb]) continue;
        if (geo::SegmentsCross(startA, labels_[la].point, StartOf(lb, column, heights[b]), labels_[lb].point)) {
          return std::pair{a, b};
        }
      }
    }
    return std::nullopt;
  }

  std::optional<SideArrangement> Evaluate(const std::vector<bool>& onLeft) const {
    // A column taller than the bounds cannot hold its labels, wherever they stand.
    const float room = field_.bounds.height + field_.stackStep;
    if (StackHeight(onLeft, true) > room || StackHeight(onLeft, false) > room) return std::nullopt;
    SideArrangement result;
    result.arrangement.kind = LabelArrangementKind::Columns;
    result.arrangement.labels.resize(labels_.size());
    for (const bool left : {true, false}) {
      Column column;
      column.onLeft = left;
      for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (onLeft[i] == left) column.members.push_back(i);
      }
      if (column.members.empty()) continue;
      const std::optional<float> line = LineOf(column.members, left);
      if (!line) return std::nullopt;
      column.line = *line;
      const std::optional<std::vector<float>> heights = Place(column);
      if (!heights) return std::nullopt;
      for (std::size_t k = 0; k < column.members.size(); ++k) {
        const std::size_t i = column.members[k];
        const float y = (*heights)[k];
        const Vector2 centre = CentreOf(i, column, y);
        const Rect pill = geo::Centred(centre, labels_[i].size);
        PlacedLabel& placed = result.arrangement.labels[i];
        placed.centre = centre;
        // A label whose point lies beyond what shows points its leader that way.
        placed.leaderStart = points_.shown[i] ? StartOf(i, column, y) : geo::NearestPointOf(pill, labels_[i].point);
        result.cost += LeaderCost(i, StartOf(i, column, y)) + kCoverWeight * Covered(pill);
      }
    }
    return result;
  }

  // How much of the picture a pill covers, as a length along the pill.
  float Covered(const Rect& pill) const {
    if (!visiblePicture_ || pill.height <= 0.0f) return 0.0f;
    const Rect& picture = *visiblePicture_;
    const float width = std::min(pill.xMax(), picture.xMax()) - std::max(pill.xMin(), picture.xMin());
    const float height = std::min(pill.yMax(), picture.yMax()) - std::max(pill.yMin(), picture.yMin());
    if (width <= 0.0f || height <= 0.0f) return 0.0f;
    return width * height / pill.height;
  }

  const std::vector<LabelBox>& labels_;
  const LabelField& field_;
  bool following_;
  bool around_;
  Points points_;
  geo::Outline outline_;
  // The span of the shown points across the columns (empty when none shows).
  float shownLow_ = kInfinity;
  float shownHigh_ = -kInfinity;
  std::optional<Rect> visiblePicture_;
  // The shown points from the lowest up, for the reach of the points between two heights.
  std::vector<Vector2> shownByHeight_;
};

Vector2 Turned(Vector2 v) { return {v.y, v.x}; }
Rect Turned(const Rect& r) { return {r.y, r.x, r.height, r.width}; }

}  // namespace

std::optional<SideArrangement> InColumns(const std::vector<LabelBox>& labels, const LabelField& field, StackLine line) {
  return ColumnsPlanner(labels, field, line).Best();
}

std::optional<SideArrangement> InRows(const std::vector<LabelBox>& labels, const LabelField& field, StackLine line) {
  // Rows are the columns of the field turned over its diagonal.
  std::vector<LabelBox> turned;
  turned.reserve(labels.size());
  for (const LabelBox& label : labels) turned.push_back({Turned(label.point), Turned(label.size)});
  LabelField turnedField = field;
  turnedField.bounds = Turned(field.bounds);
  if (field.picture) turnedField.picture = Turned(*field.picture);
  std::optional<SideArrangement> rows = InColumns(turned, turnedField, line);
  if (!rows) return std::nullopt;
  rows->arrangement.kind = LabelArrangementKind::Rows;
  for (PlacedLabel& placed : rows->arrangement.labels) {
    placed.centre = Turned(placed.centre);
    if (placed.leaderStart) placed.leaderStart = Turned(*placed.leaderStart);
  }
  return rows;
}

}  // namespace quorvex::labelsides
