// How long the window's saves wait: the game's own figures, unless a test sets shorter ones so
// that it need not sit them out.
#pragma once

#include <chrono>

#include "settings/settings_record.h"

namespace zunoria {

struct SaveWaits {
  // How long a window must rest before its position is stored: one save for each move, not one
  // for each pixel of a drag.
  std::chrono::milliseconds rest{1000};
  // How soon a save that another copy of the game kept out is tried again.
  std::chrono::milliseconds retry{1000};
  // How long a save in the middle of the game, and the closing step's, wait for another copy.
  std::chrono::milliseconds patience = kSavePatience;
  std::chrono::milliseconds closingPatience = kClosingPatience;
};

}  // namespace zunoria
