/*
 * Carries an utterance from the caller through the worker to the main thread. speak copies the
 * text and the current settings into a worker job, Synthesize turns them into a clip and posts its
 * playback, and a generation number tells along the way whether the utterance is still wanted.
 * mutex_ guards the settings and the start and shutdown state and is not held during synthesis.
 * speak answers kError until StartUp has succeeded and again after shutdown.
 */
#include "engine/android/desktop/DesktopTextToSpeech.h"

#include "engine/android/AndroidException.h"
#include "engine/android/desktop/EspeakEngine.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"

#include <exception>
#include <utility>

namespace engine {
namespace {

constexpr const char* kVoiceKeyPrefix = "android.speech.tts.TextToSpeech@";

// Counts for the whole process, so each object gets its own voice key (ending in @1, @2 and so on)
// and stopping one does not silence another.
std::atomic<std::uint64_t> lastObjectNumber{0};

}  // namespace

DesktopTextToSpeech::DesktopTextToSpeech(std::shared_ptr<AndroidOnInitListener> listener,
                                         std::shared_ptr<MainThreadMailbox> mailbox)
    : mailbox_(std::move(mailbox)),
      voiceKey_(kVoiceKeyPrefix + std::to_string(++lastObjectNumber)),
      generation_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      worker_("Desktop speech") {
  worker_.Post([this, listener = std::move(listener)] { StartUp(listener); });
}

DesktopTextToSpeech::~DesktopTextToSpeech() { shutdown(); }

void DesktopTextToSpeech::StartUp(const std::shared_ptr<AndroidOnInitListener>& listener) {
  std::int32_t status = kSuccess;
  try {
    EspeakEngine::Instance().Start();
  } catch (const std::exception& failure) {
    Log::Warning(failure.what());
    status = kError;
  }
  {
    std::lock_guard lock(mutex_);
    startState_ = status == kSuccess ? StartState::Started : StartState::Failed;
  }
  // Called after the state is set and the lock released, because the listener may call speak from
  // inside onInit and speak needs both.
  listener->onInit(status);
}

std::int32_t DesktopTextToSpeech::setLanguage(const AndroidLocale& locale) {
  const auto voice = EspeakEngine::Instance().FindVoice(locale.toLanguageTag());
  // The engine's state tells why there is no voice: not started gives kLangMissingData, started
  // without a match gives kLangNotSupported. voice_ keeps its value in both cases.
  if (!voice) return EspeakEngine::Instance().started() ? kLangNotSupported : kLangMissingData;
  std::lock_guard lock(mutex_);
  voice_ = voice->identifier;
  return static_cast<std::int32_t>(voice->fit);
}

std::int32_t DesktopTextToSpeech::setSpeechRate(float rate) {
  // The negated comparison also refuses NaN, which `rate <= 0.0f` would let through.
  if (!(rate > 0.0f)) return kError;
  std::lock_guard lock(mutex_);
  rate_ = rate;
  return kSuccess;
}

std::int32_t DesktopTextToSpeech::setPitch(float pitch) {
  if (!(pitch > 0.0f)) return kError;
  std::lock_guard lock(mutex_);
  pitch_ = pitch;
  return kSuccess;
}

std::int32_t DesktopTextToSpeech::speak(const std::string& text, std::int32_t queueMode, const AndroidBundle& /*params*/,
                                        const std::string& /*utteranceId*/) {
  if (queueMode != kQueueFlush) {
    throw AndroidException("java.lang.UnsupportedOperationException",
                           "the desktop speech service speaks with QUEUE_FLUSH only");
  }
  std::lock_guard lock(mutex_);
  if (shutDown_ || startState_ != StartState::Started) return kError;
  // Must come before generation_ is read for the new job. If the counter stands at 4, CutOff makes
  // it 5 and the job carries 5; read earlier, it would carry 4 and be dropped as stale.
  CutOff();
  worker_.Post([this, text, voice = voice_, rate = rate_, pitch = pitch_, generation = generation_->load()] {
    Synthesize(text, voice, rate, pitch, generation);
  });
  return kSuccess;
}

void DesktopTextToSpeech::Synthesize(const std::string& text, const std::string& voice, float rate, float pitch,
                                     std::uint64_t generation) {
  // A copy of the shared pointer, because the playback job below may run after this object is
  // gone; it uses no member through `this`.
  const auto current = generation_;
  const auto stale = [current, generation] { return current->load() != generation; };
  auto pcm = EspeakEngine::Instance().Synthesize({voice, text, rate, pitch}, stale);
  if (!pcm || stale()) return;
  auto clip = AudioClip::FromPcm(text, std::make_shared<const PcmData>(std::move(*pcm)));
  mailbox_->Post([current, generation, clip = std::move(clip), key = voiceKey_] {
    // Checked once more, since a cut-off may come between the post and the frame that runs it.
    if (current->load() == generation) Audio::Get().PlayVoice(key, clip, kVolume);
  });
}

void DesktopTextToSpeech::CutOff() {
  ++*generation_;
  // While starting, the only job waiting is the start-up itself, which stays.
  if (startState_ != StartState::Starting) worker_.DropPending();
  mailbox_->Post([key = voiceKey_] { Audio::Get().StopVoice(key); });
}

std::int32_t DesktopTextToSpeech::stop() {
  std::lock_guard lock(mutex_);
  if (shutDown_) return kError;
  CutOff();
  return kSuccess;
}

void DesktopTextToSpeech::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (shutDown_) return;
    shutDown_ = true;
    CutOff();
  }
  // Outside the lock: Stop joins the worker, which may itself be waiting for mutex_ in StartUp.
  worker_.Stop();
}

}  // namespace engine
