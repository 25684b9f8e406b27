/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "platform/TempStore.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

TempStore::TempStore() {
  std::string pattern = (std::filesystem::temp_directory_path() / "slapduel-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw std::filesystem::filesystem_error("STORE: cannot make a temporary folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  // mkdtemp has replaced the X's in place, so pattern now names the real folder.
  folder_ = pattern;
}

TempStore::~TempStore() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace platform
