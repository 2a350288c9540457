// fontconfig reads its configuration, a few dozen XML files, the first time anything asks for a
// font: several milliseconds in the middle of start-up, after the X connection is made. Read on
// a thread of its own from the start of the program instead, it overlaps the connection.
#pragma once

#include <thread>

namespace zunoria {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  // Waits for the reading to end, which fontconfig makes safe either way: a font database that
  // asks meanwhile reads the configuration itself, and the later of the two is dropped.
  ~FontConfigWarmUp();

  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

 private:
  std::thread reader_;
};

}  // namespace zunoria
