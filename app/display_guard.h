// The game's start on a display: while the application object connects to it, Qt's messages
// are held back, and a display that is missing or refuses the connection, or a platform plugin
// this Qt does not have, ends the game with one line that says so, where Qt would abort with a
// core.
#pragma once

namespace zunoria {

// One, around the construction of the application object. argc and argv are main()'s, which
// the application object changes as it takes its options.
class DisplayGuard {
 public:
  DisplayGuard(int& argc, char** argv);
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
  // Connected: Qt's messages go out as usual again, the held ones first.
  ~DisplayGuard();
};

}  // namespace zunoria
