#include "platform/StoreFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/PrefsStore.h"

namespace platform {
namespace {

using std::filesystem::path;

constexpr int kMaxAsideNames = 1000;
// The database and the side files that belong to it: they only ever move together.
constexpr const char* kFileSet[] = {"", "-wal", "-shm", "-journal"};

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

void removeAll(const std::vector<path>& files) {
  for (const path& file : files) ::unlink(file.c_str());
}

// Hard links, so nothing is removed before the whole set has its new name, and an existing name is
// never replaced (link refuses it). False when the name is taken.
bool linkSet(const path& file, const path& aside) {
  std::vector<path> made;
  std::error_code ignored;
  for (const char* suffix : kFileSet) {
    const path from = withSuffix(file, suffix);
    const path to = withSuffix(aside, suffix);
    if (!std::filesystem::exists(from, ignored)) {
      // A stray side file under the new name would pair itself with our database.
      if (!std::filesystem::exists(to, ignored)) continue;
      removeAll(made);
      return false;
    }
    if (::link(from.c_str(), to.c_str()) == 0) {
      made.push_back(to);
      continue;
    }
    const int error = errno;
    removeAll(made);
    if (error == EEXIST) return false;
    throw StoreError("STORE: cannot move " + quoted(from) + " aside to " + quoted(to) + ": " +
                     std::strerror(error));
  }
  return true;
}

}  // namespace

std::string quoted(const path& file) { return std::string(1, '"').append(file.string()).append(1, '"'); }

path withSuffix(const path& file, const char* suffix) {
  path result = file;
  result += suffix;
  return result;
}

path moveAside(const path& file) {
  const std::string base = file.string() + ".corrupt-" + timestamp();
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    path aside = n == 1 ? path(base) : path(base + "-" + std::to_string(n));
    if (!linkSet(file, aside)) continue;
    for (const char* suffix : kFileSet) {
      const path original = withSuffix(file, suffix);
      if (::unlink(original.c_str()) != 0 && errno != ENOENT) {
        throw StoreError("STORE: moved " + quoted(file) + " to " + quoted(aside) + " but cannot remove " +
                         quoted(original) + ": " + std::strerror(errno));
      }
    }
    return aside;
  }
  throw StoreError("STORE: no free name to move " + quoted(file) + " aside");
}

std::vector<path> missingSideFiles(const path& file) {
  std::vector<path> missing;
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm"}) {
    path side = withSuffix(file, suffix);
    if (!std::filesystem::exists(side, ignored)) missing.push_back(std::move(side));
  }
  return missing;
}

void removeMadeSideFiles(const std::vector<path>& missing) {
  std::error_code ignored;
  for (const path& side : missing) {
    const bool isWal = side.string().ends_with("-wal");
    if (isWal && std::filesystem::file_size(side, ignored) != 0) continue;
    ::unlink(side.c_str());
  }
}

}  // namespace platform
