// Built as a game file is: the window backend is out of the game's reach, so this must not compile.
#include "platform/sdl/Window.h"
