// Stores made at the same moment, by threads and by processes, each get a folder of their own,
// and a name someone else holds is drawn again.
#include "platform/TempStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <latch>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::TempStore;

constexpr int kStoresEach = 8;
using Stores = std::vector<std::unique_ptr<TempStore>>;

// Makes the stores, or says why it could not.
std::string makeStores(Stores& stores) {
  try {
    for (int i = 0; i < kStoresEach; ++i) stores.push_back(std::make_unique<TempStore>());
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The folders of stores that are all alive: one each, there, and open to their owner only.
void expectFoldersOfTheirOwn(const std::vector<fs::path>& folders) {
  EXPECT_EQ(std::set<fs::path>(folders.begin(), folders.end()).size(), folders.size());
  for (const fs::path& folder : folders) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
}

void expectRemoved(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) EXPECT_FALSE(fs::exists(folder)) << folder;
}

TEST(TempStoreTest, ThreadsStartedTogetherGetFoldersOfTheirOwn) {
  constexpr int kThreads = 16;
  std::vector<Stores> stores(kThreads);
  std::vector<std::string> errors(kThreads);
  {
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        errors[t] = makeStores(stores[t]);
      });
    }
  }
  std::vector<fs::path> folders;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(errors[t], "");
    for (const auto& store : stores[t]) folders.push_back(store->file().parent_path());
  }
  EXPECT_EQ(folders.size(), std::size_t{kThreads * kStoresEach});
  expectFoldersOfTheirOwn(folders);
  stores.clear();
  expectRemoved(folders);
}

// The child: waits for the start, makes its stores, reports their folders (or its error) a line
// each, and holds them until the parent lets go.
[[noreturn]] void childMakesStores(int start, int results, int release) {
  char byte;
  if (read(start, &byte, 1) != 0) _exit(2);
  Stores stores;
  std::string report = makeStores(stores);
  if (!report.empty()) report = "error: " + report + "\n";
  for (const auto& store : stores) report += store->file().parent_path().string() + "\n";
  // One write under the pipe's atomic size, so the children's lines never mix.
  if (write(results, report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(3);
  close(results);
  if (read(release, &byte, 1) != 0) _exit(4);
  stores.clear();
  _exit(0);
}

TEST(TempStoreTest, ProcessesStartedTogetherGetFoldersOfTheirOwn) {
  constexpr int kChildren = 8;
  int start[2], results[2], release[2];
  ASSERT_EQ(pipe(start), 0);
  ASSERT_EQ(pipe(results), 0);
  ASSERT_EQ(pipe(release), 0);
  std::vector<pid_t> children;
  for (int c = 0; c < kChildren; ++c) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(start[1]);
      close(results[0]);
      close(release[1]);
      childMakesStores(start[0], results[1], release[0]);
    }
    children.push_back(child);
  }
  // Closing the start pipe wakes every child at once.
  close(start[1]);
  close(results[1]);
  close(release[0]);
  std::string report;
  char chunk[4096];
  for (ssize_t n; (n = read(results[0], chunk, sizeof chunk)) > 0;) report.append(chunk, n);
  close(results[0]);

  std::vector<fs::path> folders;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.rfind("error: ", 0), 0u) << line;
    folders.emplace_back(line);
  }
  EXPECT_EQ(folders.size(), std::size_t{kChildren * kStoresEach});
  expectFoldersOfTheirOwn(folders);

  close(release[1]);
  close(start[0]);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << child << " status " << status;
  }
  expectRemoved(folders);
}

// Hands out the names in turn, the last one again and again; counts the draws.
struct Names {
  std::vector<std::string> names;
  std::size_t draws = 0;
  std::string operator()() { return names[std::min(draws++, names.size() - 1)]; }
};

TEST(TempStoreTest, ATakenNameIsDrawnAgain) {
  const std::string taken = "slapduel-test-taken-" + std::to_string(getpid());
  const std::string fresh = "slapduel-test-fresh-" + std::to_string(getpid());
  const TempStore holder([&] { return taken; });
  Names names{{taken, taken, fresh}};
  const TempStore store(std::ref(names));
  EXPECT_EQ(store.file().parent_path(), fs::temp_directory_path() / fresh);
  EXPECT_EQ(names.draws, 3u);
  EXPECT_TRUE(fs::is_directory(fs::temp_directory_path() / taken));
}

struct FailureCase {
  const char* what;
  std::string name;  // the only name drawn
  int error;
  bool retried;
};

TEST(TempStoreTest, AFolderThatWillNotComeNamesItselfAndWhy) {
  const std::string taken = "slapduel-test-taken-" + std::to_string(getpid());
  const TempStore holder([&] { return taken; });
  const FailureCase cases[] = {
      {"every name taken", taken, EEXIST, true},
      {"a name too long", std::string(300, 'x'), ENAMETOOLONG, false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    Names names{{c.name}};
    try {
      const TempStore store(std::ref(names));
      ADD_FAILURE() << "made " << store.file();
    } catch (const fs::filesystem_error& e) {
      EXPECT_NE(std::string(e.what()).find("STORE: cannot make a temporary folder"), std::string::npos)
          << e.what();
      EXPECT_EQ(e.code(), std::error_code(c.error, std::generic_category())) << e.what();
      EXPECT_EQ(e.path1(), fs::temp_directory_path() / c.name);
    }
    EXPECT_EQ(names.draws > 1, c.retried) << names.draws << " draws";
  }
  EXPECT_TRUE(fs::is_directory(fs::temp_directory_path() / taken));
}

}  // namespace
