#pragma once

#include "engine/core/Runtime.h"
#include "engine/testing/LogRecorder.h"
#include "engine/testing/SoundRecorder.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/UrlRecorder.h"

#include <filesystem>
#include <memory>

namespace engine {

// The frame time of the harness: exactly 1/60 s as a float.
inline constexpr float kTestFrameSeconds = 1.0f / 60.0f;

struct TestRuntimeOptions {
  std::filesystem::path contentDir;  // empty: the content folder the build assembled
  float frameSeconds = kTestFrameSeconds;
};

// A headless runtime for one test: its own fresh configuration folder
// (preference file) and data folder, removed afterwards; nothing written to
// standard error; fixed frames; recorders of the log, the sounds and the
// opened URLs installed from the start. Scripted input attaches to runtime().
class TestRuntime {
 public:
  // How Restart ends the running app.
  enum class RestartMode {
    AfterQuit,   // as the user quitting: the quit event runs first
    AfterCrash,  // as a killed process: nothing runs, only what was saved survives
  };

  explicit TestRuntime(TestRuntimeOptions options = {});
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& configDir() const { return configDir_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

  float frameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  // Runs `frames` frames of frameSeconds() each.
  void Step(int frames = 1);
  // Runs the whole frames that make up `seconds`, rounding up; returns how many ran.
  int StepSeconds(float seconds);

  // Ends this runtime and starts a fresh one on the same folders, as the app
  // starting again. Recorders start empty; references to the old runtime's
  // objects and services are gone.
  void Restart(RestartMode mode = RestartMode::AfterQuit);

  LogRecorder& logs() { return *logs_; }
  // The recorder installed as Audio (throws if a test replaced the Audio service).
  SoundRecorder& sounds();
  UrlRecorder& urls() { return *urls_; }

 private:
  void Start();
  void Stop();

  TemporaryFolder folder_;
  std::filesystem::path configDir_;
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  float frameSeconds_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<LogRecorder> logs_;
  std::unique_ptr<UrlRecorder> urls_;
};

}  // namespace engine
