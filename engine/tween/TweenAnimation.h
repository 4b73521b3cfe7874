#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <optional>
#include <string>
#include <variant>

namespace engine {

template <class T>
class PropertyTween;

// What a tween animation drives on its object.
enum class TweenAnimationKind {
  Move,       // world position (Vector3)
  LocalMove,  // local position (Vector3)
  AnchorPos,  // anchored position of the layout rectangle (Vector2)
  Scale,      // local scale (Vector3)
  Fade,       // alpha (float) of the object's canvas group, else of its first image or text
  Color,      // colour (Color) of the object's sprite renderer, else of its first image or text
};

// A named tween animation set up by the scene on an object. Played by id
// through TweenManager::Play / Restart / PlayBackwards, or through the
// component itself.
//
// Its tween is made at the first play and kept: the start value is read when
// the first play's delay has passed (or is `from` when given) and stays the
// start for backward plays and restarts. Playing forward an animation at its
// end does nothing until it is rewound (PlayBackwards or Restart).
class TweenAnimation : public Component {
  ENGINE_COMPONENT(TweenAnimation)

 public:
  using Value = std::variant<float, Vector2, Vector3, Color>;

  std::string id;
  TweenAnimationKind kind = TweenAnimationKind::LocalMove;
  // The end value, or the offset from the start when `relative`; its type
  // must be the one the kind drives.
  Value to = Vector3{};
  // A start value to use instead of the one found at the start.
  std::optional<Value> from;
  bool relative = false;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  // Plays forward when the component starts.
  bool autoPlay = true;
  // Scene bindings: onComplete when a forward play reaches the end;
  // onStepComplete whenever a play, forward or backward, arrives.
  Event<> onComplete;
  Event<> onStepComplete;

  TweenAnimation() = default;

  void Start() override;

  // Forward from where it stands.
  void Play();
  // From its beginning, the delay included, then forward.
  void Restart();
  // From where it stands back to its start; nothing before it has started.
  void PlayBackwards();

  bool IsPlaying() const;

 private:
  // The running tween belongs to this component alone: a clone starts without one.
  struct OwnTween {
    TweenHandle handle;
    OwnTween() = default;
    OwnTween(const OwnTween&) {}
    OwnTween& operator=(const OwnTween&) { return *this; }
  };

  Tween* CreateTween();
  template <class T>
  Tween* Configure(PropertyTween<T>& tween);
  template <class T>
  const T* Expect(const char* valueName);
  void ReportMissing(const char* what) const;

  OwnTween tween_;
};

}  // namespace engine
