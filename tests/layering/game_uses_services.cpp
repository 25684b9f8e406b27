// Built as a game file is: the engine and the services are in reach, so this compiles. It keeps
// the layering checks honest: their builds fail for the backend header, not for the set-up.
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/PrefsStore.h"
#include "platform/Services.h"
#include "platform/ads/AdSdk.h"

platform::AdSdk& layeringProbe() { return platform::adSdk(); }
