/*
 * Plays the Android runtime for tests: it records the calls made to it, returns or throws what the
 * test has scripted, and leaves start-up reports and user-interface runnables for the test to
 * deliver. The script, the record and the queues live in one Core, shared by the side and the
 * objects that need it, so these may outlive the side. Operations pass through Core::Enter, which
 * logs and may throw, and new objects through Core::HandOut, which tracks their release. Core's
 * mutex is not recursive, so both are called without it, and listeners and runnables are run after
 * it is released.
 */
#include "engine/android/fake/FakeAndroidSide.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Stream formatting drops trailing zeros, so 1.0 is recorded as "1" and 1.5 as "1.5";
// std::to_string would give "1.000000".
std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// Many of the objects handed out own a share of this Core. It refers back to them only weakly,
// since strong references would form a cycle and keep both sides alive.
struct FakeAndroidSide::Core {
  struct Failure {
    std::string javaClass;
    std::string message;
  };
  struct SpeechObject {
    std::shared_ptr<AndroidOnInitListener> listener;  // held as the platform holds it
    std::string listenerInterface;
    bool reported = false;
  };

  mutable std::mutex mutex;
  // Signalled when a speech object is added and when a runnable is queued. It is mutable, like the
  // mutex, because the const method WaitForSpeechObjects waits on it.
  mutable std::condition_variable changed;
  std::vector<Call> calls;
  std::vector<Utterance> utterances;
  // Keyed by operation name. std::less<> allows a lookup by string_view without building a string
  // first.
  std::map<std::string, Failure, std::less<>> failures;
  std::int32_t success = kAndroidSuccess;
  std::int32_t queueFlush = kAndroidQueueFlush;
  std::map<std::string, std::int32_t, std::less<>> languageResults;
  std::map<std::string, std::int32_t, std::less<>> settings;
  bool activityPresent = true;
  // When set, each new speech object reports this status from within NewTextToSpeech; when empty,
  // the report waits for DeliverInit.
  std::optional<std::int32_t> startDuringConstruction;
  std::vector<SpeechObject> speechObjects;
  std::deque<std::shared_ptr<AndroidRunnable>> uiQueue;
  // Weak pointers to what HandOut returned, with the type erased so that one list serves all
  // kinds. Entries are not removed; an expired one means the object was released.
  std::vector<std::pair<HandleKind, std::weak_ptr<void>>> handedOut;

  // Records the call, then throws the failure scripted for it.
  void Enter(std::string_view operation, std::vector<std::string> arguments = {}) {
    // Copied out so that the exception is thrown after the mutex is released. The failing call is
    // still recorded, and the scripted failure stays in place, so the operation fails on every
    // call until StopFailing.
    std::optional<Failure> failure;
    {
      std::lock_guard lock(mutex);
      calls.push_back({std::string(operation), std::move(arguments), std::this_thread::get_id()});
      if (const auto it = failures.find(operation); it != failures.end()) failure = it->second;
    }
    if (failure) throw AndroidException(failure->javaClass, failure->message);
  }

  template <class T>
  AndroidRef<T> HandOut(HandleKind kind, std::shared_ptr<T> object) {
    std::lock_guard lock(mutex);
    handedOut.emplace_back(kind, std::weak_ptr<void>(object));
    return AndroidRef<T>(std::move(object));
  }
};

namespace {

using Core = FakeAndroidSide::Core;

class FakeContentResolver final : public AndroidContentResolver {};
class FakeBundle final : public AndroidBundle {};

class FakeLocale final : public AndroidLocale {
 public:
  explicit FakeLocale(std::string tag) : tag_(std::move(tag)) {}
  std::string toLanguageTag() const override { return tag_; }

 private:
  std::string tag_;
};

class FakeActivity final : public AndroidActivity {
 public:
  explicit FakeActivity(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  AndroidRef<AndroidContentResolver> getContentResolver() override {
    core_->Enter(FakeAndroidSide::kGetContentResolver);
    return core_->HandOut<AndroidContentResolver>(FakeAndroidSide::HandleKind::ContentResolver,
                                                  std::make_shared<FakeContentResolver>());
  }

  bool moveTaskToBack(bool nonRoot) override {
    core_->Enter(FakeAndroidSide::kMoveTaskToBack, {nonRoot ? "true" : "false"});
    return true;
  }

  void runOnUiThread(std::shared_ptr<AndroidRunnable> action) override {
    // Recorded before the null check, so a call without a runnable still appears in the record,
    // with the argument "null".
    core_->Enter(FakeAndroidSide::kRunOnUiThread, {action ? action->interfaceName() : "null"});
    if (!action) throw AndroidException("java.lang.NullPointerException", "runOnUiThread was given no runnable");
    {
      std::lock_guard lock(core_->mutex);
      core_->uiQueue.push_back(std::move(action));
    }
    // Wakes WaitAndRunUiThread. Nothing runs here: the runnable stays queued until the test calls
    // for it.
    core_->changed.notify_all();
  }

 private:
  std::shared_ptr<Core> core_;
};

class FakePlayerClass final : public AndroidPlayerClass {
 public:
  FakePlayerClass(std::shared_ptr<Core> core, std::shared_ptr<AndroidActivity> activity)
      : core_(std::move(core)), activity_(std::move(activity)) {}

  AndroidRef<AndroidActivity> currentActivity() override {
    core_->Enter(FakeAndroidSide::kCurrentActivity);
    std::lock_guard lock(core_->mutex);
    // Each call refers to the same activity. It does not go through HandOut, because the side
    // holds the activity itself and the weak pointer would not expire while the side lives.
    return core_->activityPresent ? AndroidRef<AndroidActivity>(activity_) : AndroidRef<AndroidActivity>();
  }

 private:
  std::shared_ptr<Core> core_;
  std::shared_ptr<AndroidActivity> activity_;
};

class FakeTextToSpeechClass final : public AndroidTextToSpeechClass {
 public:
  explicit FakeTextToSpeechClass(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  std::int32_t SUCCESS() override {
    core_->Enter(FakeAndroidSide::kSuccessField);
    std::lock_guard lock(core_->mutex);
    // Only this constant follows the script. The speech methods go on returning kAndroidSuccess,
    // so a test can make the two differ.
    return core_->success;
  }
  std::int32_t QUEUE_FLUSH() override {
    core_->Enter(FakeAndroidSide::kQueueFlushField);
    std::lock_guard lock(core_->mutex);
    return core_->queueFlush;
  }

 private:
  std::shared_ptr<Core> core_;
};

class FakeLocaleClass final : public AndroidLocaleClass {
 public:
  explicit FakeLocaleClass(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  AndroidRef<AndroidLocale> forLanguageTag(const std::string& languageTag) override {
    core_->Enter(FakeAndroidSide::kForLanguageTag, {languageTag});
    return core_->HandOut<AndroidLocale>(FakeAndroidSide::HandleKind::Locale, std::make_shared<FakeLocale>(languageTag));
  }

 private:
  std::shared_ptr<Core> core_;
};

class FakeSettingsSystemClass final : public AndroidSettingsSystemClass {
 public:
  explicit FakeSettingsSystemClass(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  std::int32_t getInt(const AndroidContentResolver& /*resolver*/, const std::string& name) override {
    core_->Enter(FakeAndroidSide::kGetInt, {name});
    std::lock_guard lock(core_->mutex);
    const auto it = core_->settings.find(name);
    // A name the test has not set fails as a missing setting, with the name as the message.
    if (it == core_->settings.end()) throw AndroidException(kSettingNotFoundException, name);
    return it->second;
  }

 private:
  std::shared_ptr<Core> core_;
};

class FakeTextToSpeech final : public AndroidTextToSpeech {
 public:
  FakeTextToSpeech(std::shared_ptr<Core> core, int number) : core_(std::move(core)), number_(number) {}

  std::int32_t setLanguage(const AndroidLocale& locale) override {
    const std::string tag = locale.toLanguageTag();
    core_->Enter(FakeAndroidSide::kSetLanguage, {tag});
    std::lock_guard lock(core_->mutex);
    const auto it = core_->languageResults.find(tag);
    // A tag without a scripted result succeeds with 0.
    const std::int32_t result = it == core_->languageResults.end() ? 0 : it->second;
    // A negative result leaves the earlier language in place, so later utterances are still
    // recorded under it.
    if (result >= 0) language_ = tag;
    return result;
  }

  std::int32_t setSpeechRate(float rate) override {
    core_->Enter(FakeAndroidSide::kSetSpeechRate, {Text(rate)});
    return FakeAndroidSide::kAndroidSuccess;
  }

  std::int32_t setPitch(float pitch) override {
    core_->Enter(FakeAndroidSide::kSetPitch, {Text(pitch)});
    return FakeAndroidSide::kAndroidSuccess;
  }

  std::int32_t speak(const std::string& text, std::int32_t queueMode, const AndroidBundle& /*params*/,
                     const std::string& utteranceId) override {
    core_->Enter(FakeAndroidSide::kSpeak, {text, std::to_string(queueMode), utteranceId});
    std::lock_guard lock(core_->mutex);
    // After shutdown the call itself is still in the record, made by Enter above, but no utterance
    // is added.
    if (shutDown_) return FakeAndroidSide::kAndroidError;
    core_->utterances.push_back({text, queueMode, utteranceId, language_, number_, std::this_thread::get_id()});
    return FakeAndroidSide::kAndroidSuccess;
  }

  std::int32_t stop() override {
    // Recorded and nothing more: earlier utterances stay in the list, which shows what was
    // accepted for speaking and not what was heard to the end.
    core_->Enter(FakeAndroidSide::kStop);
    return FakeAndroidSide::kAndroidSuccess;
  }

  void shutdown() override {
    core_->Enter(FakeAndroidSide::kShutdown);
    std::lock_guard lock(core_->mutex);
    // Not reached when a failure is scripted for shutdown: Enter throws first, and the object goes
    // on accepting utterances.
    shutDown_ = true;
  }

 private:
  std::shared_ptr<Core> core_;
  int number_;
  std::string language_;  // guarded by the core's mutex
  bool shutDown_ = false;  // likewise
};

}  // namespace

// The activity shares the Core, so core_ has to be ready when activity_ is built.
FakeAndroidSide::FakeAndroidSide()
    : core_(std::make_shared<Core>()), activity_(std::make_shared<FakeActivity>(core_)) {}

FakeAndroidSide::~FakeAndroidSide() = default;

void FakeAndroidSide::Fail(std::string_view operation, std::string javaClass, std::string message) {
  std::lock_guard lock(core_->mutex);
  // A second script for the same operation replaces the first.
  core_->failures[std::string(operation)] = {std::move(javaClass), std::move(message)};
}

void FakeAndroidSide::StopFailing(std::string_view operation) {
  std::lock_guard lock(core_->mutex);
  // An operation with no scripted failure is left alone, so the call may be repeated.
  if (const auto it = core_->failures.find(operation); it != core_->failures.end()) core_->failures.erase(it);
}

void FakeAndroidSide::SetSuccessValue(std::int32_t value) {
  std::lock_guard lock(core_->mutex);
  core_->success = value;
}

void FakeAndroidSide::SetQueueFlushValue(std::int32_t value) {
  std::lock_guard lock(core_->mutex);
  core_->queueFlush = value;
}

void FakeAndroidSide::SetLanguageResult(std::string languageTag, std::int32_t result) {
  std::lock_guard lock(core_->mutex);
  core_->languageResults[std::move(languageTag)] = result;
}

void FakeAndroidSide::SetSetting(std::string name, std::int32_t value) {
  std::lock_guard lock(core_->mutex);
  core_->settings[std::move(name)] = value;
}

void FakeAndroidSide::SetActivityPresent(bool present) {
  std::lock_guard lock(core_->mutex);
  // Takes effect at the next currentActivity call; references handed out earlier keep their
  // activity.
  core_->activityPresent = present;
}

int FakeAndroidSide::speechObjectCount() const {
  std::lock_guard lock(core_->mutex);
  return static_cast<int>(core_->speechObjects.size());
}

bool FakeAndroidSide::WaitForSpeechObjects(int count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(core_->mutex);
  // Returns true at once if enough objects exist already, and false if the timeout passes first.
  // The count includes objects that have since been released, as speechObjects only grows.
  return core_->changed.wait_for(lock, timeout,
                                 [&] { return static_cast<int>(core_->speechObjects.size()) >= count; });
}

std::string FakeAndroidSide::ListenerInterface(int speechObject) const {
  std::lock_guard lock(core_->mutex);
  // Speech objects are numbered from 1, so number 1 reads index 0. Number 0 becomes a huge index
  // after the cast, and at() throws std::out_of_range for it.
  return core_->speechObjects.at(static_cast<std::size_t>(speechObject - 1)).listenerInterface;
}

void FakeAndroidSide::ReportStartDuringConstruction(std::int32_t status) {
  std::lock_guard lock(core_->mutex);
  // Stays set for all later speech objects, not just the next one.
  core_->startDuringConstruction = status;
}

void FakeAndroidSide::DeliverInit(std::int32_t status) {
  std::shared_ptr<AndroidOnInitListener> listener;
  {
    std::lock_guard lock(core_->mutex);
    // Searches from the newest object backwards for one that has not reported. With objects 1, 2
    // and 3, of which 3 has reported, the status goes to 2, and the next call goes to 1.
    const auto latest = std::find_if(core_->speechObjects.rbegin(), core_->speechObjects.rend(),
                                     [](const Core::SpeechObject& object) { return !object.reported; });
    if (latest == core_->speechObjects.rend()) throw std::logic_error("no speech object is waiting for its start-up");
    // Marked under the lock, so two threads calling at once cannot report for the same object.
    latest->reported = true;
    listener = latest->listener;
  }
  // Runs on the calling thread without the lock, because the listener may call back into the fake.
  // An object made with a null listener counts as reported, but nothing is called.
  if (listener) listener->onInit(status);
}

int FakeAndroidSide::RunUiThread() {
  std::deque<std::shared_ptr<AndroidRunnable>> due;
  {
    std::lock_guard lock(core_->mutex);
    // Takes the whole queue at once. A runnable queued by one of these while it runs waits for the
    // next call and is not in the returned count.
    due.swap(core_->uiQueue);
  }
  for (const auto& runnable : due) runnable->run();
  return static_cast<int>(due.size());
}

int FakeAndroidSide::WaitAndRunUiThread(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(core_->mutex);
    // The result is not needed: after a timeout the queue is empty, and RunUiThread normally
    // returns 0. The inner block releases the mutex first, since RunUiThread locks it again.
    core_->changed.wait_for(lock, timeout, [&] { return !core_->uiQueue.empty(); });
  }
  return RunUiThread();
}

int FakeAndroidSide::pendingUiRunnables() const {
  std::lock_guard lock(core_->mutex);
  return static_cast<int>(core_->uiQueue.size());
}

std::vector<FakeAndroidSide::Call> FakeAndroidSide::calls() const {
  std::lock_guard lock(core_->mutex);
  // Returns a copy, so the test can walk through it while other threads go on recording.
  return core_->calls;
}

int FakeAndroidSide::CountCalls(std::string_view operation) const {
  std::lock_guard lock(core_->mutex);
  // Counts failed calls too, since Enter records them before it throws.
  return static_cast<int>(std::count_if(core_->calls.begin(), core_->calls.end(),
                                        [&](const Call& call) { return call.operation == operation; }));
}

std::vector<FakeAndroidSide::Utterance> FakeAndroidSide::utterances() const {
  std::lock_guard lock(core_->mutex);
  return core_->utterances;
}

std::vector<std::string> FakeAndroidSide::spokenTexts() const {
  std::lock_guard lock(core_->mutex);
  std::vector<std::string> texts;
  for (const auto& utterance : core_->utterances) texts.push_back(utterance.text);
  return texts;
}

int FakeAndroidSide::unreleased(HandleKind kind) const {
  std::lock_guard lock(core_->mutex);
  // If two locale handles were given out and one has been released, the released one has expired
  // and the answer for Locale is 1.
  return static_cast<int>(std::count_if(core_->handedOut.begin(), core_->handedOut.end(), [kind](const auto& entry) {
    return entry.first == kind && !entry.second.expired();
  }));
}

AndroidRef<AndroidPlayerClass> FakeAndroidSide::FindPlayerClass() {
  core_->Enter(kFindPlayerClass);
  return core_->HandOut<AndroidPlayerClass>(HandleKind::PlayerClass,
                                            std::make_shared<FakePlayerClass>(core_, activity_));
}

AndroidRef<AndroidTextToSpeechClass> FakeAndroidSide::FindTextToSpeechClass() {
  core_->Enter(kFindTextToSpeechClass);
  return core_->HandOut<AndroidTextToSpeechClass>(HandleKind::TextToSpeechClass,
                                                  std::make_shared<FakeTextToSpeechClass>(core_));
}

AndroidRef<AndroidLocaleClass> FakeAndroidSide::FindLocaleClass() {
  core_->Enter(kFindLocaleClass);
  return core_->HandOut<AndroidLocaleClass>(HandleKind::LocaleClass, std::make_shared<FakeLocaleClass>(core_));
}

AndroidRef<AndroidSettingsSystemClass> FakeAndroidSide::FindSettingsSystemClass() {
  core_->Enter(kFindSettingsSystemClass);
  return core_->HandOut<AndroidSettingsSystemClass>(HandleKind::SettingsSystemClass,
                                                    std::make_shared<FakeSettingsSystemClass>(core_));
}

AndroidRef<AndroidTextToSpeech> FakeAndroidSide::NewTextToSpeech(const AndroidActivity& /*context*/,
                                                                 std::shared_ptr<AndroidOnInitListener> listener) {
  // A failure scripted for the constructor throws here, before a speech object is added, so the
  // count and the numbering stay as they were.
  core_->Enter(kNewTextToSpeech, {listener ? listener->interfaceName() : "null"});
  int number = 0;
  std::optional<std::int32_t> reportNow;
  {
    std::lock_guard lock(core_->mutex);
    const std::string interfaceName = listener ? listener->interfaceName() : "";
    reportNow = core_->startDuringConstruction;
    // An object that reports during construction is entered as reported already, so DeliverInit
    // passes it over.
    core_->speechObjects.push_back({listener, interfaceName, reportNow.has_value()});
    // Read after the push, so the first object gets number 1, the same number that
    // ListenerInterface takes and that its utterances carry.
    number = static_cast<int>(core_->speechObjects.size());
  }
  core_->changed.notify_all();
  // The listener hears of the start on the constructing thread, before the caller has received the
  // speech object. Code under test must cope with a report that comes this early.
  if (reportNow && listener) listener->onInit(*reportNow);
  return core_->HandOut<AndroidTextToSpeech>(HandleKind::TextToSpeech, std::make_shared<FakeTextToSpeech>(core_, number));
}

AndroidRef<AndroidBundle> FakeAndroidSide::NewBundle() {
  core_->Enter(kNewBundle);
  return core_->HandOut<AndroidBundle>(HandleKind::Bundle, std::make_shared<FakeBundle>());
}

}  // namespace engine
