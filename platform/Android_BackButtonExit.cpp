/*
 * Keeps one persistent object that polls for the key each frame and asks the Android activity to
 * step back.
 */
#include "platform/Android_BackButtonExit.h"

#include "engine/android/AndroidSide.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace quorvex {

engine::Ref<Android_BackButtonExit> Android_BackButtonExit::instance;

void Android_BackButtonExit::Start() {
  if (instance) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void Android_BackButtonExit::Update() {
  if (!engine::Input::Get().GetKeyDown(engine::KeyCode::Escape)) return;
  const auto activity = engine::AndroidSide::Current()->ReadCurrentActivity();
  // True makes the request work even when this activity is not the root of its task.
  activity->moveTaskToBack(true);
}

}  // namespace quorvex
