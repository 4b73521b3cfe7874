/*
 * Shared pieces for the core tests: a fixed frame length, options for a runtime that keeps its log
 * off stderr, and a component that writes its lifecycle calls into a list owned by the test.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace engine::testsupport {

inline constexpr float kFrame = 1.0f / 60.0f;

inline RuntimeOptions QuietOptions() {
  RuntimeOptions options;
  options.logToStderr = false;
  return options;
}

// Records lifecycle calls as "name:Step" into a shared journal.
class Journal : public Component {
  ENGINE_COMPONENT(Journal)

 public:
  explicit Journal(std::vector<std::string>* lines = nullptr, std::string label = "") : lines_(lines), label_(std::move(label)) {}

  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

  // Reads the public field, so a test can still change the order after adding the component.
  int ExecutionOrder() const override { return order; }
  int order = 0;

 private:
  void Add(const char* step) {
    if (lines_) lines_->push_back(label_ + ":" + step);
  }
  // Not owned, and must outlive the component; null turns recording off.
  std::vector<std::string>* lines_;
  std::string label_;
};

}  // namespace engine::testsupport
