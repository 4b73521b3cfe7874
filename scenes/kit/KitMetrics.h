#pragma once

#include "engine/math/Vector2.h"

// Shapes, sizes and motion of the interface kit, in canvas units at the
// 1280 x 720 reference and in seconds.
namespace quorvex::KitMetrics {

inline constexpr engine::Vector2 kReferenceResolution{1280.0f, 720.0f};
// Canvases weigh the screen's width and height alike.
inline constexpr float kMatchWidthOrHeight = 0.5f;
// The match by the screen's shape (CanvasScaler_Controller): portrait screens
// and landscape tablets weigh width and height alike, so a 720 x 1280 phone
// shows the reference's 720 units across; landscape phones fit the
// reference height, so every wide phone shows 720 units from top to bottom.
inline constexpr float kMatchPortrait = 0.5f;
inline constexpr float kMatchLandscapeTablet = 0.5f;
inline constexpr float kMatchLandscapeMobile = 1.0f;
inline constexpr float kSafeMargin = 24.0f;
inline constexpr float kMinimumTouchSize = 48.0f;

// The soft shadow below panels and buttons: moved down 4, blurred over the
// 12 units the shadow sprite spreads beyond the shape.
inline constexpr engine::Vector2 kShadowOffset{0.0f, -4.0f};
inline constexpr float kShadowSpread = 12.0f;

// The darker band at the bottom of a button, which the face moves onto when pressed.
inline constexpr float kBandDepth = 5.0f;
// Room between a button's edge and its caption or icon.
inline constexpr float kButtonPadding = 16.0f;
inline constexpr float kButtonIconGap = 10.0f;

// The pop of a tapped button: up to this scale and back.
inline constexpr float kPopScale = 1.06f;
inline constexpr float kPopSeconds = 0.2f;
// Panels slide up this far and fade in when shown.
inline constexpr float kEntranceDistance = 32.0f;
inline constexpr float kEntranceSeconds = 0.3f;
// A switch's knob crosses its track in this time.
inline constexpr float kSwitchSeconds = 0.15f;

// A switch: its track and the gap around the knob.
inline constexpr engine::Vector2 kSwitchSize{60.0f, 34.0f};
inline constexpr float kSwitchKnobInset = 4.0f;

// A pill label's text keeps this far from the pill's round ends.
inline constexpr float kPillPadding = 12.0f;

// White text on a picture carries a dark outline this wide.
inline constexpr float kTextOutlineWidth = 2.0f;

}  // namespace quorvex::KitMetrics
