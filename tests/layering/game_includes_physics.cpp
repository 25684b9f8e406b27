// Built as a game file is: the Bullet backend is out of the game's reach, so this must not compile.
#include "platform/physics/BulletWorld.h"
