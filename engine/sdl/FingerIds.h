#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace engine::sdl {

// Gives each finger on the touch screen a small id while it is down, the
// lowest one free, as the engine's touches expect (SDL's ids are large and
// device-made).
class FingerIds {
 public:
  // The id of a finger that has gone down.
  int Down(std::int64_t deviceFinger);
  // The id of a finger that is down, or nothing for an unknown finger.
  std::optional<int> Find(std::int64_t deviceFinger) const;
  // The id of a finger that has gone up; the id is free again.
  std::optional<int> Up(std::int64_t deviceFinger);

 private:
  std::map<std::int64_t, int> ids_;
};

}  // namespace engine::sdl
