#pragma once

#include "engine/services/Audio.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// espeak-ng for the whole process. The library keeps global state, so there is
// one instance, started once, and its calls are made by one thread at a time.
// Synthesis is synchronous (AUDIO_OUTPUT_SYNCHRONOUS): the samples are collected
// from espeak-ng's callback on the calling thread; nothing is played here.
class EspeakEngine {
 public:
  // How well a voice fits a language tag, in the platform's LANG_ codes.
  enum class LanguageFit { Language = 0, LanguageAndCountry = 1 };

  struct VoiceChoice {
    std::string identifier;  // what espeak_SetVoiceByName takes ("roa/pt-BR")
    LanguageFit fit;
  };

  struct Utterance {
    std::string voice;  // identifier; empty: the default voice
    std::string text;   // UTF-8, spoken as plain text
    float rate = 1.0f;  // 1: normal speed
    float pitch = 1.0f; // 1: normal pitch
  };

  static EspeakEngine& Instance();

  // Starts espeak-ng on the first call; later calls give the first call's
  // result. Throws std::runtime_error when it cannot start (no voice data).
  void Start();
  bool started() const;

  // The voice for a BCP 47 tag ("pt-BR", case and '_' or '-' alike): one that
  // lists the whole tag, else one that lists its primary language; among
  // several, the one that lists it with the best priority. None before Start.
  std::optional<VoiceChoice> FindVoice(std::string_view languageTag) const;

  // Synthesises one utterance. `cancelled` is asked between buffers; when it
  // answers true the synthesis stops and nothing is returned. Throws
  // std::runtime_error when espeak-ng is not started or fails.
  std::optional<PcmData> Synthesize(const Utterance& utterance, const std::function<bool()>& cancelled);

 private:
  struct Voice {
    std::string identifier;
    std::vector<std::pair<int, std::string>> languages;  // (priority, lower-case tag)
  };
  EspeakEngine() = default;
  void ReadVoices();

  // Held by Start and Synthesize. The voice list is written once, before
  // started_ is set, and only read after, so FindVoice needs no lock and never
  // waits for a synthesis.
  std::mutex mutex_;
  bool attempted_ = false;
  std::atomic<bool> started_{false};
  std::string failure_;
  int sampleRate_ = 0;
  std::vector<Voice> voices_;
};

}  // namespace engine
