#include "app/font_config_warmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace zunoria {

FontConfigWarmUp::FontConfigWarmUp() {
  try {
    reader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the font database reads the configuration when it first asks.
  }
}

FontConfigWarmUp::~FontConfigWarmUp() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace zunoria
