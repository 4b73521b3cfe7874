/*
 * Maps device fingers to the lowest free ids, where a repeated down keeps its id and an up frees
 * it for the next finger.
 */
#include "engine/sdl/FingerIds.h"

#include <set>

namespace engine::sdl {

int FingerIds::Down(std::int64_t deviceFinger) {
  if (auto it = ids_.find(deviceFinger); it != ids_.end()) return it->second;
  std::set<int> taken;
  for (const auto& [finger, id] : ids_) taken.insert(id);
  // With 0 and 2 taken the search stops at 1.
  int id = 0;
  while (taken.contains(id)) ++id;
  ids_.emplace(deviceFinger, id);
  return id;
}

std::optional<int> FingerIds::Find(std::int64_t deviceFinger) const {
  auto it = ids_.find(deviceFinger);
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> FingerIds::Up(std::int64_t deviceFinger) {
  auto it = ids_.find(deviceFinger);
  if (it == ids_.end()) return std::nullopt;
  const int id = it->second;
  ids_.erase(it);
  return id;
}

}  // namespace engine::sdl
