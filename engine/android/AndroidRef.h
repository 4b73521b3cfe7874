#pragma once

#include "engine/android/AndroidException.h"

#include <memory>
#include <utility>

namespace engine {

// A handle on an Android class or object: it holds one reference, which it
// releases when it goes out of scope, is reset or is moved from. A second
// reference to the same object is taken explicitly with Duplicate(), so every
// reference has one owner and is released exactly once.
template <class T>
class AndroidRef {
 public:
  AndroidRef() = default;
  explicit AndroidRef(std::shared_ptr<T> object) : object_(std::move(object)) {}
  AndroidRef(AndroidRef&& other) noexcept : object_(std::move(other.object_)) {}
  AndroidRef& operator=(AndroidRef&& other) noexcept {
    if (this != &other) {
      Release();
      object_ = std::move(other.object_);
    }
    return *this;
  }
  AndroidRef(const AndroidRef&) = delete;
  AndroidRef& operator=(const AndroidRef&) = delete;
  ~AndroidRef() { Release(); }

  AndroidRef Duplicate() const { return AndroidRef(object_); }
  void Release() noexcept { object_.reset(); }

  T* Get() const { return object_.get(); }
  // Calling through a null handle fails the way a call on a null Java reference does.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T& Checked() const {
    if (!object_) throw AndroidException("java.lang.NullPointerException", "call on a null reference");
    return *object_;
  }

  std::shared_ptr<T> object_;
};

}  // namespace engine
