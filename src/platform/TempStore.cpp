#include "platform/TempStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>

namespace platform {
namespace {

// A folder left behind by a killed run can hold a name; a few fresh draws get past it.
constexpr int kTries = 16;

// Not mkdtemp: the browser build's C library draws its names from a clock too coarse for runs
// started together, and every run there has the same process id. The random draw keeps those
// apart; the id and the count keep native processes and threads apart without it.
std::string drawFolderName() {
  static std::atomic<unsigned> count{0};
  return "slapduel-" + std::to_string(getpid()) + "-" + std::to_string(count++) + "-" +
         std::to_string(std::random_device{}());
}

}  // namespace

TempStore::TempStore() : TempStore(drawFolderName) {}

TempStore::TempStore(const NameDraw& drawName) {
  const std::filesystem::path parent = std::filesystem::temp_directory_path();
  for (int tries = 1;; ++tries) {
    folder_ = parent / drawName();
    if (mkdir(folder_.c_str(), 0700) == 0) return;
    const int error = errno;
    if (error != EEXIST || tries == kTries) {
      throw std::filesystem::filesystem_error("STORE: cannot make a temporary folder", folder_,
                                              std::error_code(error, std::generic_category()));
    }
  }
}

TempStore::~TempStore() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace platform
