#pragma once

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// The sound output of SDL2_mixer. On a machine without a sound device (a
// server, a container) it opens SDL's dummy driver instead, so the game runs
// silent, with one warning in the log; it never stops the game from starting.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The mixer is open (on a real device or the dummy one).
  bool open() const { return open_; }
  // Open on the dummy driver: nothing is heard.
  bool silent() const { return silent_; }

  // The mixer's output format.
  int frequency() const { return frequency_; }
  Uint16 format() const { return format_; }
  int channels() const { return channels_; }

 private:
  bool TryOpen();

  bool open_ = false;
  bool silent_ = false;
  int frequency_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
};

}  // namespace engine::sdl
