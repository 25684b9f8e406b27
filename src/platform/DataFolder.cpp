/*
 * Builds the progress file's path and creates its folder, but not the file; a failure at either
 * step reaches the caller as StoreError.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/PrefsStore.h"

namespace platform {
namespace {

std::filesystem::path dataHome() {
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  // An empty HOME would make the path relative, putting progress under the working directory.
  if (!home || !*home)
    throw StoreError("STORE: neither XDG_DATA_HOME nor HOME names a folder for the progress");
  return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::filesystem::path defaultStoreFile() {
  const std::filesystem::path folder = dataHome() / "slapduel";
  std::error_code error;
  // Passing an error code keeps this from throwing its own exception type; a folder already there
  // is no error.
  std::filesystem::create_directories(folder, error);
  if (error)
    throw StoreError("STORE: cannot create the folder \"" + folder.string() + "\": " + error.message());
  return folder / "progress.db";
}

}  // namespace platform
