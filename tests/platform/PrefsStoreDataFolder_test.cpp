/*
 * Checks where the default store file lies for different values of HOME and XDG_DATA_HOME. Each
 * case points them into a temporary folder through ScopedEnv, which restores them afterwards; with
 * both unset the call must throw.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before setenv runs, as that may invalidate the pointer. old_ stays empty for an unset
    // variable, and the destructor then unsets it again.
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  std::optional<std::string> xdg;  // relative to the test folder when it is a relative path
  bool xdgIsAbsolute;
  const char* expected;  // below the test folder
};

const FolderCase kCases[] = {
    {"XDG_DATA_HOME set", "xdg", true, "xdg/slapduel/progress.db"},
    {"XDG_DATA_HOME unset", std::nullopt, false, "home/.local/share/slapduel/progress.db"},
    {"XDG_DATA_HOME empty", "", false, "home/.local/share/slapduel/progress.db"},
    {"XDG_DATA_HOME relative", "relative/data", false, "home/.local/share/slapduel/progress.db"},
};

TEST(DataFolderTest, TheStoreLivesInTheUsersDataFolder) {
  for (const FolderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    platform::TempStore temp;
    const auto root = temp.file().parent_path();
    ScopedEnv home("HOME", (root / "home").string());
    // Only the absolute case is joined to the test folder; empty and relative values pass as
    // written, and nullopt unsets the variable.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg && c.xdgIsAbsolute ? (root / *c.xdg).string() : c.xdg);
    const auto file = platform::defaultStoreFile();
    EXPECT_EQ(file, root / c.expected);
    // The folder must exist already, since PrefsStore::open throws when it is missing.
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
  }
}

TEST(DataFolderTest, NoFolderToUseIsAStoreError) {
  ScopedEnv home("HOME", std::nullopt);
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  EXPECT_THROW(platform::defaultStoreFile(), platform::StoreError);
}

}  // namespace
