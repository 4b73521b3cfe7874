#pragma once

namespace engine {

// Keys the engine reports. Escape is also what the Android back key arrives as.
enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  Home,
  End,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
};

}  // namespace engine
