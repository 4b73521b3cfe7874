/*
 * Fetches a picture in a routine and puts it on this object's image. LoadIconFromURL records the
 * address and starts LoadIcon, which waits for the request, checks its outcome and wraps the
 * texture in a sprite.
 */
#include "shell/Icon.h"

#include "engine/core/Log.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"

#include <memory>

namespace quorvex {

void Icon::LoadIconFromURL(const std::string& url) {
  urlIcon = url;
  StartRoutine(LoadIcon());
}

engine::Routine Icon::LoadIcon() {
  // This shared pointer lives in the routine's frame and keeps the request alive, so the raw
  // pointer captured by the waiter stays valid during the wait.
  const std::shared_ptr<engine::WebRequestOperation> request = engine::WebRequest::Get().GetTexture(urlIcon);
  // A named awaiter: g++ 12 destroys a temporary one in a co_await twice.
  const engine::WaitUntil finished{[operation = request.get()] { return operation->isDone(); }};
  co_await finished;
  const std::shared_ptr<engine::Texture>& texture = request->texture();
  if (request->result() != engine::WebRequestResult::Success || texture == nullptr) {
    engine::Log::Warning("Icon: the picture at " + request->url() + " was not loaded: " + request->error());
    co_return;
  }
  // The rectangle takes in the whole texture: a picture of 256 x 128 gives 0, 0, 256, 128.
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  auto sprite = engine::Sprite::Create(texture, whole, {0.0f, 0.0f});
  if (auto* image = GetComponent<engine::Image>()) image->sprite = std::move(sprite);
}

}  // namespace quorvex
