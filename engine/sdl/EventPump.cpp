/*
 * Drains SDL's event queue and passes events on: Pump polls, Handle sorts by type, and window and
 * finger events have their own handlers. Positions are turned from SDL's top-left origin to the
 * engine's bottom-left one, in output pixels. Mouse events that SDL makes from touches are
 * dropped, because the same touch also arrives as finger events, whose device ids fingers_ turns
 * into small ones.
 */
#include "engine/sdl/EventPump.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/sdl/KeyMap.h"

namespace engine::sdl {
namespace {

// The engine's button number for an SDL mouse button, or -1.
int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return kMouseButtonLeft;
    case SDL_BUTTON_RIGHT: return kMouseButtonRight;
    case SDL_BUTTON_MIDDLE: return kMouseButtonMiddle;
    default: return -1;
  }
}

}  // namespace

EventPump::EventPump(Runtime& runtime, RenderTarget& target, std::function<void()> resized)
    : runtime_(runtime), target_(target), resized_(std::move(resized)) {
  Input& input = runtime_.GetService<Input>();
  input.SetMousePresent(true);
  // May be false at first, since some platforms report a touch device only once it is used; a
  // finger going down sets it to true.
  input.SetTouchSupported(SDL_GetNumTouchDevices() > 0);
  // Typed text arrives as text events (what input fields read), not only as keys.
  SDL_StartTextInput();
}

void EventPump::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

Vector2 EventPump::FromWindowPoint(int x, int y) const {
  // Window points and output pixels differ on a high-density display.
  float scaleX = 1.0f, scaleY = 1.0f;
  if (SDL_Window* window = target_.window()) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // With no window or an empty one the scale stays 1, which also avoids dividing by zero.
    if (width > 0 && height > 0) {
      scaleX = static_cast<float>(target_.width()) / static_cast<float>(width);
      scaleY = static_cast<float>(target_.height()) / static_cast<float>(height);
    }
  }
  const float row = static_cast<float>(y) * scaleY;
  // Rows count from 0, hence the 1: with an 800x600 window on 1600x1200 output, the point (10, 20)
  // scales to (20, 40) and becomes (20, 1159).
  return {static_cast<float>(x) * scaleX, static_cast<float>(target_.height()) - 1.0f - row};
}

void EventPump::Handle(const SDL_Event& event) {
  InputEvents& events = runtime_.GetService<Input>().events();
  switch (event.type) {
    case SDL_QUIT:
      runtime_.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEMOTION:
      // Touches also arrive as a mouse; they are handled as fingers.
      if (event.motion.which != SDL_TOUCH_MOUSEID) events.MouseMove(FromWindowPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && ButtonOf(event.button.button) >= 0) {
        // The position goes first, so the button change finds the pointer where it happened.
        events.MouseMove(FromWindowPoint(event.button.x, event.button.y));
        events.MouseButton(ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes SDL repeat the down event; only the first counts as a press.
      if (event.key.repeat == 0) {
        if (const KeyCode key = KeyCodeOf(event.key.keysym.sym); key != KeyCode::None) {
          events.Key(key, event.type == SDL_KEYDOWN);
        }
      }
      break;
    case SDL_TEXTINPUT:
      events.Text(event.text.text);
      break;
    default:
      break;
  }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (resized_) resized_();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.RaiseFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime_.RaiseFocus(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      runtime_.RequestQuit();
      break;
    default:
      break;
  }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  Input& input = runtime_.GetService<Input>();
  // SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) on
  // 1600x1200 becomes (400, 900).
  const Vector2 point{event.x * static_cast<float>(target_.width()),
                      (1.0f - event.y) * static_cast<float>(target_.height())};
  if (event.type == SDL_FINGERDOWN) {
    input.SetTouchSupported(true);
    input.events().FingerDown(fingers_.Down(event.fingerId), point);
  } else if (event.type == SDL_FINGERMOTION) {
    // Motion or release of a finger that has no id, because its down event was not seen, is
    // ignored.
    if (const std::optional<int> id = fingers_.Find(event.fingerId)) input.events().FingerMove(*id, point);
  } else if (const std::optional<int> id = fingers_.Up(event.fingerId)) {
    input.events().FingerUp(*id, point);
  }
}

}  // namespace engine::sdl
