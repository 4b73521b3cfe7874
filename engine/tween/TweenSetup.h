#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// The fluent set-up of Tween, answering the concrete kind of tween so that
// set-up calls chain: DOMove(t, p, 1.0f).SetDelay(2.0f).SetEase(Ease::Linear).
template <class Self>
class TweenSetup : public Tween {
 public:
  Self& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Self& SetTarget(Ref<Object> target) { return Chain(Tween::SetTarget(target)); }
  Self& SetUnscaledTime(bool unscaled = true) { return Chain(Tween::SetUnscaledTime(unscaled)); }
  Self& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
  Self& OnComplete(std::function<void()> callback) { return Chain(Tween::OnComplete(std::move(callback))); }
  Self& OnStepComplete(std::function<void()> callback) {
    return Chain(Tween::OnStepComplete(std::move(callback)));
  }

 private:
  Self& Chain(Tween&) { return static_cast<Self&>(*this); }
};

}  // namespace engine
