#pragma once

#include "engine/android/AndroidSide.h"
#include "engine/android/fake/FakeAndroidSide.h"
#include "engine/core/Log.h"
#include "engine/testing/TestRuntime.h"
#include "platform/InstallNativeTTS.h"
#include "platform/NativeTTS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quorvex::testsupport {

using engine::FakeAndroidSide;

inline constexpr const char* kLanguage = "en-US";
inline constexpr const char* kFirstScene = "Start";

// A test runtime with a scripted Android side as the current one and the
// speech bridge in its first state; both are put back afterwards.
class SpeechBridgeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeTTS::ResetForTests();
    engine::AndroidSide::SetCurrent(fake);
  }

  void TearDown() override {
    NativeTTS::ResetForTests();
    engine::AndroidSide::SetCurrent(nullptr);
  }

  // Hooks the bridge to the runtime and loads a first (empty) scene, which
  // starts it. Later loads of `scene` are plain scene changes.
  void InstallAndLoadFirstScene(const std::string& scene = kFirstScene) {
    RegisterEmptyScene(scene);
    InstallNativeTTS(test.runtime());
    test.runtime().scenes().LoadScene(scene);
  }

  void RegisterEmptyScene(const std::string& scene) {
    if (!test.runtime().scenes().IsRegistered(scene)) {
      test.runtime().scenes().Register(scene, [](engine::Scene&, const std::shared_ptr<void>&) {});
    }
  }

  // Reports the start-up from a thread of its own, as the platform does.
  void ReportStart(std::int32_t status) {
    std::thread platform([this, status] { fake->DeliverInit(status); });
    platform.join();
  }

  // Runs what was posted to the user-interface thread on a thread of its own;
  // that thread's id.
  std::thread::id RunUiThread() {
    std::thread::id id;
    std::thread ui([this, &id] {
      id = std::this_thread::get_id();
      fake->RunUiThread();
    });
    ui.join();
    return id;
  }

  // A bridge that has spoken one request and is ready.
  void MakeReady() {
    NativeTTS::Speak("Earlier", kLanguage);
    ReportStart(FakeAndroidSide::kAndroidSuccess);
    RunUiThread();
  }

  std::vector<std::string> Errors() { return test.logs().Messages(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() { return test.logs().Messages(engine::LogLevel::Warning); }

  engine::TestRuntime test;
  std::shared_ptr<FakeAndroidSide> fake = std::make_shared<FakeAndroidSide>();
};

}  // namespace quorvex::testsupport
