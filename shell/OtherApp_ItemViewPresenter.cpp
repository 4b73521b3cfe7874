/*
 * Opens a store page when an entry's button is pressed. Start wires the button to OnStoreButton,
 * which passes the name of the button's object to StoreLinkFor and opens the link it finds.
 */
#include "shell/OtherApp_ItemViewPresenter.h"

#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "shell/Wiring.h"

#include <utility>

namespace quorvex {

void OtherApp_ItemViewPresenter::Start() {
  AddClickListener(storeButton, *this, &OtherApp_ItemViewPresenter::OnStoreButton);
}

const std::string* OtherApp_ItemViewPresenter::StoreLinkFor(std::string_view objectName) {
  // The table is rebuilt at each call but holds pointers to the constants, so the returned pointer
  // stays good after the array is gone.
  const std::pair<std::string_view, const std::string*> links[] = {
      {"Wendra", &MyConstants::URL_STORE_WENDRA}, {"Strimo", &MyConstants::URL_STORE_STRIMO},
      {"Pellow", &MyConstants::URL_STORE_PELLOW}, {"Ombrel", &MyConstants::URL_STORE_OMBREL},
      {"Dravel", &MyConstants::URL_STORE_DRAVEL}, {"Varnit", &MyConstants::URL_STORE_VARNIT},
      {"Vurnap", &MyConstants::URL_STORE_VURNAP},
  };
  for (const auto& [name, link] : links) {
    if (objectName == name) return link;
  }
  return nullptr;
}

void OtherApp_ItemViewPresenter::OnStoreButton() {
  const engine::Button* button = storeButton.Get();
  if (button == nullptr) return;
  if (const std::string* link = StoreLinkFor(button->gameObject().name)) engine::Application::Get().OpenURL(*link);
}

}  // namespace quorvex
