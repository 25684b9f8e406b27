#include "app/StallWatch.h"

namespace app {

bool StallWatch::moving(const Look& look, double now) {
  if (look != last_) {
    last_ = look;
    since_ = now;
  }
  return now - since_ < kStallSeconds;
}

}  // namespace app
