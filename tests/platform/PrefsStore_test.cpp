#include "platform/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <future>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "PrefsStoreTesting.h"
#include "platform/TempStore.h"
#include "support/TraceRecorder.h"

namespace {

using platform::PrefsStore;

struct Pref {
  std::string key;
  // The type held here picks the setter and the getter, so 100.0f has to come back through
  // getFloat although it is a whole number.
  std::variant<int, float, std::string> value;
};

// Values that a careless store gets wrong: limits, whole floats (must stay floats), text and keys
// that look like SQL, unicode, an embedded NUL.
const std::vector<Pref> kPrefs = {
    {"cash", 1234},
    {"negative", -250},
    {"largest", INT_MAX},
    {"smallest", INT_MIN},
    {"healthPower", 100.0f},
    {"fraction", -0.1f},
    {"tiny", 1.0e-30f},
    {"notANumber", std::numeric_limits<float>::quiet_NaN()},
    {"steeringmode", "it's a \"wheel\"; DROP TABLE prefs;--"},
    {"unicode", "h\u00e9llo \u2014 \u65e5\u672c\u8a9e \u2713"},
    {"withNul", std::string("a\0b", 3)},
    {"emptyText", ""},
    {"x'); DROP TABLE prefs;--", 7},
    {"\u043a\u043b\u044e\u0447", 1.5f},
    {"", 3},
};

void setAll(PrefsStore& store) {
  for (const Pref& pref : kPrefs) {
    if (const int* i = std::get_if<int>(&pref.value)) store.setInt(pref.key, *i);
    if (const float* f = std::get_if<float>(&pref.value)) store.setFloat(pref.key, *f);
    if (const auto* t = std::get_if<std::string>(&pref.value)) store.setText(pref.key, *t);
  }
}

void expectAll(const PrefsStore& store) {
  for (const Pref& pref : kPrefs) {
    SCOPED_TRACE("key \"" + pref.key + "\"");
    if (const int* i = std::get_if<int>(&pref.value)) {
      // The defaults passed here and below (-1, "?" and -1.0f) occur nowhere in kPrefs, so a lost
      // key shows up as a mismatch.
      EXPECT_EQ(store.getInt(pref.key, -1), *i);
    } else if (const auto* t = std::get_if<std::string>(&pref.value)) {
      EXPECT_EQ(store.getText(pref.key, "?"), *t);
    } else if (const float* f = std::get_if<float>(&pref.value)) {
      const float read = store.getFloat(pref.key, -1.0f);
      // NaN is not equal to itself, so EXPECT_EQ would fail even for a correct read.
      if (std::isnan(*f)) {
        EXPECT_TRUE(std::isnan(read)) << read;
      } else {
        EXPECT_EQ(read, *f);
      }
    }
  }
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PrefsStore> open() { return PrefsStore::open(temp_.file()); }
  // For the tests that hold the write lock until they are done: the writes fail at once, where the
  // game's store would first wait out its busy timeout.
  std::unique_ptr<PrefsStore> openFailingAtOnce() {
    return PrefsStore::open(temp_.file(), {.busyTimeout = std::chrono::milliseconds(0)});
  }
  std::filesystem::path file() const { return temp_.file(); }

  platform::TempStore temp_;
  test::TraceRecorder trace_;
};

TEST_F(PrefsStoreTest, ValuesSurviveReopening) {
  {
    auto store = open();
    setAll(*store);
    // Before the save this reads the values as set; the check after the block reads them through a
    // new store from the file.
    expectAll(*store);
    store->save();
  }
  expectAll(*open());
  // One row for each entry shows that no two keys were merged and that the SQL inside keys and
  // texts was kept as plain data.
  EXPECT_EQ(test::sqlRows(file(), "SELECT count(*) FROM prefs"),
            std::vector<std::string>{std::to_string(kPrefs.size())});
  EXPECT_TRUE(trace_.linesOf({"log"}).empty());
}

TEST_F(PrefsStoreTest, ValuesWrittenByAnotherProcessAreRead) {
  // The fork comes before any store is open, because an SQLite connection must not be carried into
  // a child process.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = open();
    setAll(*store);
    store->save();
    // Skips destructors and the test framework's own exit work, so the values must be on disk
    // through save alone.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  expectAll(*open());
}

TEST_F(PrefsStoreTest, ReadsConvertOtherTypesWithoutLossAndGiveTheDefaultForMissingKeys) {
  const auto setValues = [](PrefsStore& store) {
    store.setInt("i", 5);
    store.setFloat("f", 2.0f);
    store.setText("t", "7");
    store.setFloat("half", 2.5f);
    store.setText("word", "wheel");
  };
  {
    auto store = open();
    setValues(*store);
    store->save();
  }
  // The same answers before and after the values went through the file.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "as set");
    auto store = open();
    // The second pass sets nothing, so its answers rest on what the file gave back.
    if (!reopened) setValues(*store);
    EXPECT_EQ(store->getFloat("i", -1.0f), 5.0f);
    EXPECT_EQ(store->getText("i", "d"), "d");
    EXPECT_EQ(store->getInt("f", -1), 2);
    EXPECT_EQ(store->getText("f", "d"), "d");
    EXPECT_EQ(store->getInt("t", -1), 7);
    EXPECT_EQ(store->getFloat("t", -1.0f), 7.0f);
    // 2.5 has no int without loss, so the default comes back and not 2. The float 2.0 above does
    // read as 2, and the text "7" as 7, but numbers are not handed out as text.
    EXPECT_EQ(store->getInt("half", -1), -1);
    EXPECT_EQ(store->getInt("word", -1), -1);
    EXPECT_EQ(store->getFloat("word", -1.0f), -1.0f);
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getInt("missing", 42), 42);
    EXPECT_EQ(store->getFloat("missing"), 0.0f);
    EXPECT_EQ(store->getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store->getText("missing", "d"), "d");
  }
}

// Values another program (or an older game) left under a key with another type than the game's.
TEST_F(PrefsStoreTest, AStoredValueOfAnotherTypeIsReadWithoutLossOrKeptAsItIs) {
  const struct {
    const char* sql;  // as SQLite writes the value
    bool isInt;       // read as an int, else as a float
    // Empty when the value has no lossless reading in the wanted type: 5000000000 is above
    // INT_MAX, and 16777217 is 2^24 + 1, which a float would round to 16777216.
    std::optional<float> read;
  } kCases[] = {
      {"'1234'", true, 1234.0f}, {"3.0", true, 3.0f},     {"'-7'", true, -7.0f},    {"'2.5'", false, 2.5f},
      {"5", false, 5.0f},        {"'abc'", true, {}},     {"2.5", true, {}},        {"'12abc'", true, {}},
      {"''", true, {}},          {"'1e10'", true, {}},    {"5000000000", true, {}}, {"x'00ff'", true, {}},
      {"'wheel'", false, {}},    {"16777217", false, {}}, {"NULL", true, {}},
  };
  {
    // Gives the raw INSERT below a file and a prefs table to work on.
    auto store = open();
    store->save();
  }
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sql);
    test::sqlRows(file(),
                  (std::string("INSERT OR REPLACE INTO prefs VALUES ('cash', ") + c.sql + ")").c_str());
    // quote() shows the type along with the value, '1234' for text and 1234 for a number, so a
    // silent change of type would be noticed too.
    const auto stored = test::sqlRows(file(), "SELECT quote(value) FROM prefs WHERE key = 'cash'");
    trace_.clear();
    auto store = open();
    // Two reads, and more below, must still give a single log line for an unreadable value.
    for (int read = 0; read < 2; ++read) {
      const float value =
          c.isInt ? static_cast<float>(store->getInt("cash", -1)) : store->getFloat("cash", -1.0f);
      EXPECT_EQ(value, c.read.value_or(-1.0f));
    }
    // As a duel's end does: the value read plus the win.
    if (c.isInt) {
      // For '1234' this sets 1234 + 425 = 1659, which replaces the row. For 'abc' the read gives 0
      // and the set 425, which this store then answers with but must not write over the row.
      store->setInt("cash", store->getInt("cash") + 425);
      EXPECT_EQ(store->getInt("cash"), static_cast<int>(c.read.value_or(0.0f)) + 425);
    } else {
      store->setFloat("cash", store->getFloat("cash") + 5.0f);
    }
    // Both ways of writing are tried, since either could replace the unreadable value.
    store->flushChanges();
    store->save();
    const auto logs = trace_.linesOf({"log"});
    const auto after = test::sqlRows(file(), "SELECT quote(value) FROM prefs WHERE key = 'cash'");
    if (c.read) {
      // logs.front() is evaluated only when the check fails, and then logs is not empty.
      EXPECT_TRUE(logs.empty()) << logs.front();
      EXPECT_NE(after, stored);
    } else {
      ASSERT_EQ(logs.size(), 1u);
      EXPECT_TRUE(logs[0].starts_with("log: STORE: \"" + file().string() + "\" holds")) << logs[0];
      EXPECT_NE(logs[0].find("\"cash\""), std::string::npos) << logs[0];
      EXPECT_EQ(after, stored) << "a default must not replace it";
    }
  }
}

TEST_F(PrefsStoreTest, ASetChangesTheKeysTypeAtOnce) {
  auto store = open();
  store->setInt("k", 3);
  store->setText("k", "three");
  // "three" is no number, so the default is due; a 3 would mean that the old int was still there.
  EXPECT_EQ(store->getInt("k", -1), -1);
  EXPECT_EQ(store->getText("k"), "three");
  store->save();
  EXPECT_EQ(open()->getText("k"), "three");
}

TEST_F(PrefsStoreTest, SetsAndSavesAreTraced) {
  auto store = open();
  store->setInt("cash", -5);
  store->setFloat("healthPower", 87.5f);
  store->setText("steeringmode", "wheel");
  store->save();
  store->save();
  // Compares the whole trace in order: opening adds no line, and the second save is traced
  // although nothing had changed.
  EXPECT_EQ(trace_.lines(), (std::vector<std::string>{"pref: cash=-5", "pref: healthPower=87.5",
                                                      "pref: steeringmode=wheel", "save: ", "save: "}));
}

TEST_F(PrefsStoreTest, ClosingWithoutSaveKeepsOnlyWhatWasSaved) {
  {
    auto store = open();
    store->setInt("cash", 100);
    store->save();
    // Set after the save, so these two live in memory only, and closing the store must not write
    // them.
    store->setInt("cash", 900);
    store->setInt("car1", 1);
  }
  auto store = open();
  EXPECT_EQ(store->getInt("cash"), 100);
  // The default of -1 tells a key that was not stored from one stored as 0.
  EXPECT_EQ(store->getInt("car1", -1), -1);
}

TEST_F(PrefsStoreTest, AFailedSaveKeepsTheValuesForTheNextSave) {
  auto store = openFailingAtOnce();
  store->setInt("cash", 1);
  store->save();
  {
    test::WriteLock lock(file());
    ASSERT_TRUE(lock.locked());
    store->setInt("cash", 2);
    store->save();
    store->setInt("car3", 1);
    EXPECT_EQ(store->getInt("cash"), 2);
  }
  const auto logs = trace_.linesOf({"log"});
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(logs[0].starts_with("log: STORE: saving 1 values to \"" + file().string() + "\" failed"))
      << logs[0];
  EXPECT_EQ(trace_.linesOf({"save"}).size(), 1u) << "a failed save must not report itself as done";

  store->save();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("cash"), 2);
  EXPECT_EQ(reopened->getInt("car3"), 1);
}

// Another connection that holds the lock for a moment (a second copy of the game, a backup reading
// the file) costs no write: the game's store waits for it, where one that gave up at once would
// report a failed save and leave the values to the next one.
TEST_F(PrefsStoreTest, AWriteWaitsForALockHeldBrieflyByAnotherConnection) {
  auto store = open();
  store->setInt("cash", 1);
  ASSERT_TRUE(store->save());
  for (const bool frameEnd : {false, true}) {
    SCOPED_TRACE(frameEnd ? "the frame's flush" : "a save");
    std::promise<bool> locked;
    std::future<bool> lockTaken = locked.get_future();
    std::jthread other([&locked, this] {
      test::WriteLock lock(file());
      locked.set_value(lock.locked());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    ASSERT_TRUE(lockTaken.get());
    store->setInt("cash", frameEnd ? 3 : 2);
    if (frameEnd) {
      store->flushChanges();
    } else {
      EXPECT_TRUE(store->save());
    }
  }
  EXPECT_EQ(trace_.linesOf({"log"}), std::vector<std::string>{});
  EXPECT_EQ(trace_.linesOf({"flush"}).size(), 1u);
  EXPECT_EQ(open()->getInt("cash"), 3);
}

TEST_F(PrefsStoreTest, ASaveWithNothingChangedLeavesTheFileAlone) {
  auto store = open();
  store->setInt("cash", 1);
  store->save();
  test::WriteLock lock(file());
  ASSERT_TRUE(lock.locked());
  // With the lock held, any attempt to write would fail and be logged. No log line therefore means
  // no attempt, yet the call still counts as a save in the trace.
  store->save();
  EXPECT_TRUE(trace_.linesOf({"log"}).empty());
  EXPECT_EQ(trace_.linesOf({"save"}).size(), 2u);
}

// The end of each frame: what changed is on disk in one write, nothing when nothing changed, and a
// failing disk is reported once while the values wait for the next frame.
TEST_F(PrefsStoreTest, AFlushWritesTheFramesChangesAndNothingElse) {
  auto store = openFailingAtOnce();
  store->flushChanges();
  EXPECT_TRUE(trace_.linesOf({"flush"}).empty()) << "nothing changed";

  store->setInt("cash", 525);
  store->setInt("cash", 950);
  store->setFloat("opponentHealth", 20.0f);
  store->flushChanges();
  EXPECT_EQ(trace_.linesOf({"flush"}).size(), 1u);
  EXPECT_TRUE(trace_.linesOf({"save"}).empty()) << "a flush is not one of the game's saves";
  {
    auto other = open();
    EXPECT_EQ(other->getInt("cash"), 950);
    EXPECT_EQ(other->getFloat("opponentHealth"), 20.0f);
  }
  store->flushChanges();
  EXPECT_EQ(trace_.linesOf({"flush"}).size(), 1u) << "written once only";

  {
    test::WriteLock lock(file());
    ASSERT_TRUE(lock.locked());
    store->setInt("unlocklevel", 3);
    store->flushChanges();
    store->flushChanges();
  }
  const auto logs = trace_.linesOf({"log"});
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_TRUE(
      logs[0].starts_with("log: STORE: writing 1 changed values to \"" + file().string() + "\" failed"))
      << logs[0];
  EXPECT_EQ(trace_.linesOf({"flush"}).size(), 1u) << "a failed flush must not report itself as done";
  store->flushChanges();
  EXPECT_EQ(trace_.linesOf({"flush"}).size(), 2u);
  EXPECT_EQ(open()->getInt("unlocklevel"), 3);
}

// A host that copies the file out after each write (the browser) must hear every write that made
// values durable, once each, after the commit: a copy taken earlier would miss the write.
TEST_F(PrefsStoreTest, TheWriteListenerHearsEachDurableWriteAfterItsCommit) {
  auto store = openFailingAtOnce();
  std::vector<int> cashOnDisk;
  std::vector<std::filesystem::path> files;
  const auto previous = PrefsStore::setWriteListener([&](const std::filesystem::path& written) {
    files.push_back(written);
    cashOnDisk.push_back(open()->getInt("cash", -1));
  });
  store->flushChanges();
  store->save();
  EXPECT_TRUE(cashOnDisk.empty()) << "nothing was written";

  store->setInt("cash", 10);
  store->flushChanges();
  store->setInt("cash", 20);
  store->save();
  {
    test::WriteLock lock(file());
    ASSERT_TRUE(lock.locked());
    store->setInt("cash", 30);
    store->save();
    store->flushChanges();
  }
  store->flushChanges();
  const auto ours = PrefsStore::setWriteListener(previous);
  store->setInt("cash", 40);
  store->save();

  EXPECT_TRUE(ours) << "setWriteListener hands back the listener it replaces";
  EXPECT_EQ(cashOnDisk, (std::vector<int>{10, 20, 30})) << "failed writes are not heard";
  EXPECT_EQ(files, std::vector<std::filesystem::path>(3, file()));
}

}  // namespace
