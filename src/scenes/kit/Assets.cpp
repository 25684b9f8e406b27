#include "scenes/kit/Assets.h"

namespace scenes {

std::filesystem::path assetPath(std::string_view relative) {
  return std::filesystem::path(SLAPDUEL_ASSET_DIR) / relative;
}

}  // namespace scenes
