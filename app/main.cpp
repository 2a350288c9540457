// The program's entry: shows the main window and runs until one of the game's windows ends it.
#include "app/game_entry.h"

int main(int argc, char* argv[]) { return zunoria::RunGame(argc, argv); }
