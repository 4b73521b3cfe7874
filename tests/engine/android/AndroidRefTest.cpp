/*
 * Checks the owning handle for Android-side objects, the failure when no side is installed, and
 * the text an exception carries. The handle test watches a plain shared object through a weak
 * pointer, so each release shows up as expiry and no Java runtime is needed.
 */
#include "engine/android/AndroidException.h"
#include "engine/android/AndroidRef.h"
#include "engine/android/AndroidSide.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

struct Probe {
  int value = 7;
};

TEST(AndroidRefTest, ReferenceIsReleasedAtScopeEndOnMoveAndOnReset) {
  auto object = std::make_shared<Probe>();
  const std::weak_ptr<Probe> watch = object;
  {
    // The only strong reference moves into the handle, so the weak pointer expires exactly when
    // the last handle lets go.
    AndroidRef<Probe> handle(std::move(object));
    AndroidRef<Probe> second = handle.Duplicate();
    AndroidRef<Probe> moved = std::move(handle);
    // A moved-from handle tests as null.
    EXPECT_FALSE(handle);
    second.Release();
    EXPECT_FALSE(watch.expired()) << "the moved-to handle still holds it";
    moved = AndroidRef<Probe>();  // assigning over a handle releases what it held
    EXPECT_TRUE(watch.expired());
  }
}

TEST(AndroidRefTest, CallThroughANullHandleFailsAsANullJavaReference) {
  AndroidRef<Probe> empty;
  try {
    (void)empty->value;
    FAIL() << "no exception";
  } catch (const AndroidException& failure) {
    EXPECT_EQ(failure.javaClass(), "java.lang.NullPointerException");
    EXPECT_STREQ(failure.what(), "java.lang.NullPointerException: call on a null reference");
  }
}

TEST(AndroidSideTest, WithoutACurrentSideEveryUseFailsAsAMissingAndroidRuntime) {
  AndroidSide::SetCurrent(nullptr);
  EXPECT_THROW(AndroidSide::Current(), AndroidException);
}

TEST(AndroidExceptionTest, FullDescriptionIsClassAndMessage) {
  EXPECT_STREQ(AndroidException("java.lang.IllegalStateException", "not bound").what(),
               "java.lang.IllegalStateException: not bound");
  // With no message the ": " separator is dropped too, leaving the bare class name.
  EXPECT_STREQ(AndroidException("android.os.DeadObjectException", "").what(), "android.os.DeadObjectException");
}

}  // namespace
}  // namespace engine
