#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "PrefsStoreTesting.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "support/TraceRecorder.h"

namespace {

using platform::PrefsStore;

constexpr int kKeys = 20;
constexpr int kRounds = 8;

std::string key(int i) { return "gen" + std::to_string(i); }

// The child: saves ever newer generations until it is killed. One byte on `ready` after the
// first save, so the parent knows that generation is durable.
[[noreturn]] void saveGenerationsForever(const std::filesystem::path& file, int ready) {
  auto store = PrefsStore::open(file);
  for (int generation = store->getInt(key(0)) + 1;; ++generation) {
    for (int i = 0; i < kKeys; ++i) store->setInt(key(i), generation);
    store->save();
    if (ready >= 0) {
      const char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
}

// Kills the child after it saved at least once; returns the generation it had saved by then.
int runAndKill(const std::filesystem::path& file, int killAfterMicroseconds) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    try {
      saveGenerationsForever(file, ready[1]);
    } catch (...) {
      _exit(2);
    }
  }
  close(ready[1]);
  char byte = 0;
  const bool saved = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return saved && WIFSIGNALED(status) ? 1 : -1;
}

TEST(PrefsStoreCrashTest, AKillDuringSavesLeavesOneWholeGeneration) {
  platform::TempStore temp;
  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue));
  std::mt19937 random(seedValue);
  std::uniform_int_distribution<int> delay(0, 30000);

  int lastGeneration = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(runAndKill(temp.file(), delay(random)), 1) << "the child never saved";
    ASSERT_EQ(test::sqlRows(temp.file(), "PRAGMA quick_check"), std::vector<std::string>{"ok"});

    test::TraceRecorder trace;
    auto store = PrefsStore::open(temp.file());
    EXPECT_TRUE(trace.linesOf({"log"}).empty());
    const int generation = store->getInt(key(0));
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store->getInt(key(i)), generation) << key(i);
    // The save acknowledged before the kill is there.
    EXPECT_GT(generation, lastGeneration);
    lastGeneration = generation;
  }
  EXPECT_TRUE(test::asideFiles(temp.file()).empty());
}

// A player killed right after a win: the frame's flush already has it on disk, with no save.
TEST(PrefsStoreCrashTest, AKillAfterAFlushKeepsTheFramesChanges) {
  platform::TempStore temp;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    try {
      auto store = PrefsStore::open(temp.file());
      store->save();
      store->setInt("cash", 525);
      store->setInt("unlocklevel", 2);
      store->flushChanges();
    } catch (...) {
      _exit(2);
    }
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    for (;;) pause();
  }
  close(ready[1]);
  char byte = 0;
  const bool flushed = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(flushed && WIFSIGNALED(status));

  auto store = PrefsStore::open(temp.file());
  EXPECT_EQ(store->getInt("cash"), 525);
  EXPECT_EQ(store->getInt("unlocklevel"), 2);
}

}  // namespace
