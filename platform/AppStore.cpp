/*
 * Hands the scene's link to the application's URL opener unchanged.
 */
#include "platform/AppStore.h"

#include "engine/services/Application.h"

namespace quorvex {

void AppStore::Open() { engine::Application::Get().OpenURL(linkURL); }

}  // namespace quorvex
