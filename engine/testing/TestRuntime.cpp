/*
 * Runs a Runtime on folders of its own and steps it by a fixed frame time. Start and Stop build
 * and tear down the runtime with its recorders; the constructor, destructor and Restart share
 * them, while the folders outlive each runtime so saved files carry over a restart.
 */
#include "engine/testing/TestRuntime.h"

#include "engine/services/Application.h"
#include "engine/services/Audio.h"

#include <cmath>
#include <stdexcept>

#ifndef QUORVEX_CONTENT_DIR
#error "QUORVEX_CONTENT_DIR must name the build's assembled content folder"
#endif

namespace engine {
namespace {

// A frame count within this of a whole number counts as that number, so that
// float frame times do not add a frame (0.5 s is 30 frames of 1/60 s).
constexpr double kFrameCountTolerance = 1e-4;

}  // namespace

TestRuntime::TestRuntime(TestRuntimeOptions options)
    : configDir_(folder_.path() / "config"),
      dataDir_(folder_.path() / "data"),
      contentDir_(options.contentDir.empty() ? std::filesystem::path(QUORVEX_CONTENT_DIR) : options.contentDir),
      frameSeconds_(options.frameSeconds) {
  Start();
}

TestRuntime::~TestRuntime() { Stop(); }

void TestRuntime::Start() {
  RuntimeOptions options;
  options.configDir = configDir_;
  options.dataDir = dataDir_;
  options.contentDir = contentDir_;
  options.logToStderr = false;
  runtime_ = std::make_unique<Runtime>(options);
  // The log recorder comes right after the runtime, so it is in place before the other services
  // are touched.
  logs_ = std::make_unique<LogRecorder>(runtime_->log());
  SoundRecorder::Install(*runtime_);
  urls_ = std::make_unique<UrlRecorder>(runtime_->GetService<Application>());
}

void TestRuntime::Stop() {
  // The recorders go before the runtime whose log and application they were built on.
  urls_.reset();
  logs_.reset();
  runtime_.reset();
}

void TestRuntime::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step(frameSeconds_);
}

int TestRuntime::StepSeconds(float seconds) {
  const double exact = static_cast<double>(seconds) / static_cast<double>(frameSeconds_);
  // Rounds up to whole frames: at 1/60 s, 0.51 s is about 30.6 frames and runs 31. Negative
  // seconds give a count below zero, for which Step runs nothing and 0 is returned.
  const int frames = static_cast<int>(std::ceil(exact - kFrameCountTolerance));
  Step(frames);
  return frames > 0 ? frames : 0;
}

void TestRuntime::Restart(RestartMode mode) {
  // The quit event needs the old runtime, so it is raised before Stop destroys it.
  if (mode == RestartMode::AfterQuit) runtime_->RaiseQuit();
  Stop();
  Start();
}

SoundRecorder& TestRuntime::sounds() {
  // Looked up on each call rather than stored, so a replaced service is noticed instead of leaving
  // a dangling reference.
  auto* recorder = dynamic_cast<SoundRecorder*>(&runtime_->GetService<Audio>());
  if (recorder == nullptr) throw std::logic_error("the Audio service of this test runtime is not a SoundRecorder");
  return *recorder;
}

}  // namespace engine
