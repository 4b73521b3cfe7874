#pragma once

// Font sizes of the game's look, in canvas units at the 1280 x 720 reference.
namespace quorvex::TypeScale {

inline constexpr int kTitle = 40;
inline constexpr int kPanelHeading = 30;
inline constexpr int kButton = 26;
inline constexpr int kBody = 22;
// Labels on the body picture, never smaller than kSmallestLabel on a phone.
inline constexpr int kLabel = 18;
inline constexpr int kSmallestLabel = 16;

}  // namespace quorvex::TypeScale
