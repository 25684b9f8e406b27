// Built as a game file is: the game reaches adverts through the SDK interface only, so this must
// not compile.
#include "platform/ads/SimulatedAdNetwork.h"
