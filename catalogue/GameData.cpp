/*
 * Defines the one title string that menu and game share.
 */
#include "catalogue/GameData.h"

namespace quorvex {

std::string GameData::windowTitle;

}  // namespace quorvex
