/*
 * Connects a runtime to SDL: it installs screen size, text metrics and optional sound as services,
 * and draws from a hook in the runtime's render phase. Run and RunFrame pump events and then step
 * the runtime, and that step reaches DrawFrame through the hook. Hooks can outlive the backend, so
 * they go through a shared handle that the destructor clears before it swaps the services back to
 * plain ones.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/sdl/EventPump.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/services/Application.h"
#include "engine/services/Audio.h"

#include <stdexcept>

namespace engine {
namespace {

// The backend draws after every other render hook has run.
constexpr int kRenderHookOrder = 1000;

}  // namespace

struct SdlBackend::Parts {
  explicit Parts(bool offscreen) : subsystems(offscreen) {}

  void DrawFrame() {
    renderer->Render(target->height());
    target->Present();
  }

  // Declaration order matters: members are destroyed from the bottom up, so the frame renderer
  // goes before the target whose SDL renderer it borrows, and the subsystems go last.
  sdl::SdlSubsystems subsystems;
  std::unique_ptr<sdl::RenderTarget> target;
  std::unique_ptr<sdl::FrameRenderer> renderer;
  std::unique_ptr<sdl::EventPump> events;
  sdl::FramePacer pacer;
  bool audioInstalled = false;
  // Frame hooks and the minimise hook reach the backend through this; it is
  // cleared when the backend ends, since the runtime keeps its hooks.
  std::shared_ptr<Parts*> handle;
};

SdlBackend::SdlBackend(Runtime& runtime, SdlBackendOptions options)
    : runtime_(runtime), parts_(std::make_unique<Parts>(options.offscreen)) {
  Parts& parts = *parts_;
  parts.target = options.offscreen ? sdl::RenderTarget::CreateOffscreen(options.width, options.height)
                                   : sdl::RenderTarget::CreateWindowed(options.title, options.width, options.height);
  runtime_.log().Write(LogLevel::Info, "Drawing with SDL's " + parts.target->rendererName() + " renderer");
  // The size comes from the target rather than the options, as the renderer's output may differ
  // from the size asked for.
  runtime_.GetService<Screen>().SetSize(parts.target->width(), parts.target->height());
  parts.renderer = std::make_unique<sdl::FrameRenderer>(parts.target->renderer());
  runtime_.SetService<TextMetrics>(std::make_unique<sdl::SdlTextMetrics>(parts.renderer->fonts()));
  // Screen is told just when the output size really changed. The callback captures this, which
  // stays valid because the backend cannot be copied.
  parts.events = std::make_unique<sdl::EventPump>(runtime_, *parts.target, [this] {
    if (parts_->target->RefreshSize()) {
      runtime_.GetService<Screen>().SetSize(parts_->target->width(), parts_->target->height());
    }
  });
  parts.handle = std::make_shared<Parts*>(&parts);

  // Hooks hold a weak pointer, so they do not keep the handle alive; a step after the backend's
  // end finds it gone or null and draws nothing.
  std::weak_ptr<Parts*> handle = parts.handle;
  runtime_.AddFrameHook(FramePhase::Render, kRenderHookOrder, [handle] {
    if (auto live = handle.lock(); live && *live) (*live)->DrawFrame();
  });
  if (parts.target->window() != nullptr) {
    runtime_.GetService<Application>().SetMinimizeHook([handle] {
      if (auto live = handle.lock(); live && *live) SDL_MinimizeWindow((*live)->target->window());
    });
  }
  if (options.audio) {
    runtime_.SetService<Audio>(std::unique_ptr<Audio>(new sdl::SdlAudio()));
    // Remembered so that the destructor replaces the Audio service only if this backend installed
    // it.
    parts.audioInstalled = true;
  }
}

// This body runs before parts_ is released, so the services that use its fonts and SDL are
// replaced while both still exist.
SdlBackend::~SdlBackend() {
  *parts_->handle = nullptr;
  // Lines are estimated again once the fonts close.
  runtime_.SetService<TextMetrics>(std::make_unique<TextMetrics>());
  // The mixer closes now, while SDL still runs; the runtime goes on silent.
  if (parts_->audioInstalled) runtime_.SetService<Audio>(std::make_unique<Audio>());
  if (parts_->target->window() != nullptr) runtime_.GetService<Application>().SetMinimizeHook(nullptr);
}

void SdlBackend::PumpEvents() { parts_->events->Pump(); }

void SdlBackend::RunFrame(float seconds) {
  PumpEvents();
  runtime_.Step(seconds);
}

void SdlBackend::Run() {
  while (!runtime_.quitRequested()) {
    PumpEvents();
    // Pumping may itself bring the request to quit; without this second check one more frame would
    // run.
    if (runtime_.quitRequested()) break;
    // The step gets the time between frame starts, the wait included. The target rate is read
    // again afterwards, so a change made during the step applies to this frame's wait.
    runtime_.Step(parts_->pacer.BeginFrame(runtime_.time().targetFrameRate()));
    parts_->pacer.WaitForNextFrame(runtime_.time().targetFrameRate());
  }
  // Reached even when quitting was requested before the first frame.
  runtime_.RaiseQuit();
}

void SdlBackend::SetWindowSize(int width, int height) {
  SDL_Window* window = parts_->target->window();
  if (window == nullptr) throw std::logic_error("An offscreen drawing area cannot be resized");
  // The target's stored size is left alone here; the event pump's callback refreshes it.
  SDL_SetWindowSize(window, width, height);
}

FrameCapture SdlBackend::Capture() const { return parts_->target->Capture(); }

const std::string& SdlBackend::rendererName() const { return parts_->target->rendererName(); }

}  // namespace engine
