/*
 * Supplies desktop objects behind the Android interfaces. The side creates one mailbox and one
 * activity and keeps both for its lifetime, while class handles, bundles and speech objects are
 * made new on each request. Every player-class handle leads to that same activity. The activity
 * and the speech objects share the mailbox, so their main-thread work runs in one posting order.
 */
#include "engine/android/desktop/DesktopAndroidSide.h"

#include "engine/android/AndroidException.h"
#include "engine/android/desktop/DesktopTextToSpeech.h"

#include <utility>

namespace engine {
namespace {

// Shares ownership of the activity, so a handle still in use keeps it alive after the side is
// gone.
class DesktopPlayerClass final : public AndroidPlayerClass {
 public:
  explicit DesktopPlayerClass(std::shared_ptr<DesktopActivity> activity) : activity_(std::move(activity)) {}
  AndroidRef<AndroidActivity> currentActivity() override { return AndroidRef<AndroidActivity>(activity_); }

 private:
  std::shared_ptr<DesktopActivity> activity_;
};

// Takes its values from DesktopTextToSpeech, so the constants a caller reads are the ones that
// class returns and accepts.
class DesktopTextToSpeechClass final : public AndroidTextToSpeechClass {
 public:
  std::int32_t SUCCESS() override { return DesktopTextToSpeech::kSuccess; }
  std::int32_t QUEUE_FLUSH() override { return DesktopTextToSpeech::kQueueFlush; }
};

class DesktopLocale final : public AndroidLocale {
 public:
  // Keeps the tag exactly as given and checks nothing: "pt_BR" comes back as "pt_BR". Case and
  // separators are evened out in EspeakEngine::FindVoice, and an unknown language shows up only in
  // the result of setLanguage.
  explicit DesktopLocale(std::string tag) : tag_(std::move(tag)) {}
  std::string toLanguageTag() const override { return tag_; }

 private:
  std::string tag_;
};

class DesktopLocaleClass final : public AndroidLocaleClass {
 public:
  AndroidRef<AndroidLocale> forLanguageTag(const std::string& languageTag) override {
    return AndroidRef<AndroidLocale>(std::make_shared<DesktopLocale>(languageTag));
  }
};

// A desktop has no device settings: every one is missing.
class DesktopSettingsSystemClass final : public AndroidSettingsSystemClass {
 public:
  std::int32_t getInt(const AndroidContentResolver& /*resolver*/, const std::string& name) override {
    throw AndroidException(kSettingNotFoundException, name);
  }
};

class DesktopBundle final : public AndroidBundle {};

}  // namespace

// mailbox_ is declared before activity_ and is therefore initialised first, as the activity's
// constructor needs it.
DesktopAndroidSide::DesktopAndroidSide(Runtime& runtime)
    : mailbox_(MainThreadMailbox::AttachTo(runtime)), activity_(std::make_shared<DesktopActivity>(mailbox_)) {}

AndroidRef<AndroidPlayerClass> DesktopAndroidSide::FindPlayerClass() {
  return AndroidRef<AndroidPlayerClass>(std::make_shared<DesktopPlayerClass>(activity_));
}

AndroidRef<AndroidTextToSpeechClass> DesktopAndroidSide::FindTextToSpeechClass() {
  return AndroidRef<AndroidTextToSpeechClass>(std::make_shared<DesktopTextToSpeechClass>());
}

AndroidRef<AndroidLocaleClass> DesktopAndroidSide::FindLocaleClass() {
  return AndroidRef<AndroidLocaleClass>(std::make_shared<DesktopLocaleClass>());
}

AndroidRef<AndroidSettingsSystemClass> DesktopAndroidSide::FindSettingsSystemClass() {
  return AndroidRef<AndroidSettingsSystemClass>(std::make_shared<DesktopSettingsSystemClass>());
}

AndroidRef<AndroidTextToSpeech> DesktopAndroidSide::NewTextToSpeech(const AndroidActivity& /*context*/,
                                                                    std::shared_ptr<AndroidOnInitListener> listener) {
  // Refused before the speech object exists, so no thread is started for a missing or wrong
  // listener.
  if (!listener || listener->interfaceName() != kOnInitListenerInterface) {
    throw AndroidException("java.lang.IllegalArgumentException", "the start-up listener is not a proxy of " +
                                                                      std::string(kOnInitListenerInterface));
  }
  return AndroidRef<AndroidTextToSpeech>(std::make_shared<DesktopTextToSpeech>(std::move(listener), mailbox_));
}

AndroidRef<AndroidBundle> DesktopAndroidSide::NewBundle() {
  return AndroidRef<AndroidBundle>(std::make_shared<DesktopBundle>());
}

}  // namespace engine
