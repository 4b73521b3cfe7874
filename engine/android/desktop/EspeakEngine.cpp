/*
 * Wraps the C library espeak-ng in one process-wide object. Start initialises the library and
 * copies its voice list, FindVoice matches language tags against that copy, and Synthesize sets
 * the voice, rate and pitch and gathers the samples that the library passes to OnSamples. mutex_
 * serialises Start and Synthesize and thereby also protects the file-level activeCollector
 * pointer. started_ is set last in Start, so whoever sees it true also sees the complete voice
 * list.
 */
#include "engine/android/desktop/EspeakEngine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kDefaultBufferMilliseconds = 0;  // espeak-ng's default buffer length
constexpr float kNormalPitch = 50.0f;
constexpr float kMinimumPitch = 0.0f;
constexpr float kMaximumPitch = 100.0f;
constexpr int kContinue = 0;
constexpr int kAbort = 1;

// What the synthesis callback fills; one at a time, under the engine's mutex.
struct Collector {
  PcmData* pcm = nullptr;
  const std::function<bool()>* cancelled = nullptr;
  bool aborted = false;
};
Collector* activeCollector = nullptr;

int OnSamples(short* samples, int count, espeak_EVENT* /*events*/) {
  Collector* collector = activeCollector;
  if (collector == nullptr) return kAbort;
  // An empty function means the synthesis cannot be cancelled. The flag lets Synthesize tell a
  // cancelled run from a failed one, whatever code the library returns.
  if (*collector->cancelled && (*collector->cancelled)()) {
    collector->aborted = true;
    return kAbort;
  }
  // The buffer belongs to the library, so the samples are copied. Its closing call passes a null
  // buffer, which adds nothing.
  if (samples != nullptr && count > 0) collector->pcm->samples.insert(collector->pcm->samples.end(), samples, samples + count);
  return kContinue;
}

// Lower case with '_' read as '-', the form espeak-ng lists its languages in.
std::string NormalizeTag(std::string_view tag) {
  std::string normal;
  normal.reserve(tag.size());
  for (char c : tag) normal.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return normal;
}

// 1.0 gives the library's normal 175 words a minute and 2.0 gives 350; 3.0 would give 525 and is
// held at 450. The clamp comes before the cast, so a huge rate cannot overflow the int.
int ScaledRate(float rate) {
  const float words = static_cast<float>(espeakRATE_NORMAL) * rate;
  return static_cast<int>(std::clamp(words, static_cast<float>(espeakRATE_MINIMUM), static_cast<float>(espeakRATE_MAXIMUM)));
}

// 1.0 gives 50 and 1.5 gives 75; from 2.0 upwards the result stays at 100.
int ScaledPitch(float pitch) { return static_cast<int>(std::clamp(kNormalPitch * pitch, kMinimumPitch, kMaximumPitch)); }

}  // namespace

EspeakEngine& EspeakEngine::Instance() {
  // Never destroyed: synthesis threads may still finish while the process exits.
  static EspeakEngine* engine = new EspeakEngine();
  return *engine;
}

void EspeakEngine::Start() {
  std::lock_guard lock(mutex_);
  if (!attempted_) {
    // Set before the library is called, so a failed start is not tried again: later calls throw
    // the stored message.
    attempted_ = true;
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kDefaultBufferMilliseconds, nullptr,
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
      failure_ = "espeak-ng could not start: its voice data (espeak-ng-data) was not found";
    } else {
      sampleRate_ = rate;
      espeak_SetSynthCallback(&OnSamples);
      ReadVoices();
      started_.store(true);
    }
  }
  if (!started_.load()) throw std::runtime_error(failure_);
}

bool EspeakEngine::started() const { return started_.load(); }

void EspeakEngine::ReadVoices() {
  // Each voice lists (priority byte, NUL-terminated tag) pairs, ended by a 0 byte.
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice) {
    Voice entry{(*voice)->identifier ? (*voice)->identifier : "", {}};
    // The bytes 5 'p' 't' 0 0 yield one pair, (5, "pt"): the first zero ends the tag, and the
    // second, standing where a priority would, ends the list.
    for (const char* cursor = (*voice)->languages; cursor != nullptr && *cursor != 0;) {
      const int priority = static_cast<unsigned char>(*cursor++);
      const std::string tag = NormalizeTag(cursor);
      cursor += std::strlen(cursor) + 1;
      entry.languages.emplace_back(priority, tag);
    }
    // A voice without an identifier could not be selected by name later, so it is left out.
    if (!entry.identifier.empty()) voices_.push_back(std::move(entry));
  }
}

std::optional<EspeakEngine::VoiceChoice> EspeakEngine::FindVoice(std::string_view languageTag) const {
  const std::string wanted = NormalizeTag(languageTag);
  const std::string primary = wanted.substr(0, wanted.find('-'));
  // A bare tag such as "pt" equals its own primary part, so even an exact match says nothing about
  // the country and counts as Language.
  const LanguageFit wholeTagFit = wanted == primary ? LanguageFit::Language : LanguageFit::LanguageAndCountry;

  if (!started_.load()) return std::nullopt;
  const auto best = [this](const std::string& tag) -> std::optional<std::string> {
    const Voice* chosen = nullptr;
    int chosenPriority = 0;
    for (const Voice& voice : voices_) {
      for (const auto& [priority, listed] : voice.languages) {
        // A lower number is the better priority; on a tie the voice listed first stays.
        if (listed == tag && (chosen == nullptr || priority < chosenPriority)) {
          chosen = &voice;
          chosenPriority = priority;
        }
      }
    }
    if (chosen == nullptr) return std::nullopt;
    return chosen->identifier;
  };
  if (wanted.empty()) return std::nullopt;
  if (auto voice = best(wanted)) return VoiceChoice{*voice, wholeTagFit};
  if (auto voice = best(primary)) return VoiceChoice{*voice, LanguageFit::Language};
  return std::nullopt;
}

std::optional<PcmData> EspeakEngine::Synthesize(const Utterance& utterance, const std::function<bool()>& cancelled) {
  std::lock_guard lock(mutex_);
  if (!started_.load()) throw std::runtime_error("espeak-ng is not started");
  if (!utterance.voice.empty() && espeak_SetVoiceByName(utterance.voice.c_str()) != EE_OK) {
    throw std::runtime_error("espeak-ng has no voice " + utterance.voice);
  }
  espeak_SetParameter(espeakRATE, ScaledRate(utterance.rate), 0);
  espeak_SetParameter(espeakPITCH, ScaledPitch(utterance.pitch), 0);

  PcmData pcm;
  pcm.sampleRate = sampleRate_;
  pcm.channels = 1;
  Collector collector{&pcm, &cancelled};
  activeCollector = &collector;
  // The + 1 counts the terminating NUL. In synchronous mode the call returns only after the last
  // callback, so the collector can live on this stack frame.
  const espeak_ERROR result = espeak_Synth(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, nullptr);
  activeCollector = nullptr;
  // Asked before the result code, so a cancellation is not reported as a failure.
  if (collector.aborted) return std::nullopt;
  if (result != EE_OK) throw std::runtime_error("espeak-ng failed to synthesise the text");
  return pcm;
}

}  // namespace engine
