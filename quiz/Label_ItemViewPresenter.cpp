/*
 * Switches the label's own object on or off, with ShowHide doing both by a delayed call to Hide.
 */
#include "quiz/Label_ItemViewPresenter.h"

#include "engine/core/GameObject.h"

namespace quorvex {

void Label_ItemViewPresenter::Show() { gameObject().SetActive(true); }

void Label_ItemViewPresenter::Hide() { gameObject().SetActive(false); }

void Label_ItemViewPresenter::ShowHide() {
  gameObject().SetActive(true);
  Invoke(kShowHideSeconds, [this] { Hide(); });
}

}  // namespace quorvex
