// The store keys: their spelling, and what each reads as on a store that has never been written.
#include "state/PrefsKeys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/PrefsStore.h"

namespace {

// Gives each test a store opened on a path where no file exists, so a read can only return a
// default until the test writes something.
class FreshStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name keeps tests apart and the process id keeps parallel runs apart, so no two
    // share a file.
    file_ = std::filesystem::temp_directory_path() /
            ("slapduel-keys-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + ".db");
    // A run that died before TearDown may have left a file under the same process id. Removing a
    // file that isn't there is no error.
    std::filesystem::remove(file_);
    store_ = platform::PrefsStore::open(file_);
  }
  void TearDown() override {
    // The store goes first, so that the file is no longer in use when it is removed.
    store_.reset();
    std::filesystem::remove(file_);
  }

  std::filesystem::path file_;
  std::unique_ptr<platform::PrefsStore> store_;
};

// A different default makes a missing key visible: a read that ignores it gives the fallback.
struct ReadsMissing {
  const platform::PrefsStore& store;
  std::string_view key;
  // std::visit picks the overload by the type held in whenMissing, so the getter called follows
  // the catalogue. With a default of 0, the read with fallback 12345 must give 12345 and the plain
  // read must give 0.
  bool operator()(int expected) const {
    return store.getInt(key, expected + 12345) == expected + 12345 && store.getInt(key) == expected;
  }
  // Both sides work out the same sum, so exact comparison is sound here.
  bool operator()(float expected) const {
    return store.getFloat(key, expected + 0.5f) == expected + 0.5f && store.getFloat(key) == expected;
  }
  bool operator()(std::string_view expected) const {
    return store.getText(key, "fallback") == "fallback" && store.getText(key) == expected;
  }
};

TEST_F(FreshStoreTest, EveryCataloguedKeyReadsItsDefault) {
  for (const auto& entry : keys::catalogue()) {
    EXPECT_TRUE(std::visit(ReadsMissing{*store_, entry.key}, entry.whenMissing)) << entry.key;
  }
  // The numbered character keys are not in the catalogue, so they need a loop of their own.
  for (int index = 0; index < keys::kCarCount; ++index) EXPECT_EQ(store_->getInt(keys::car(index)), 0);
}

// Values go in through the constants and come out through literal names, so a changed spelling
// fails here even if writer and reader still agree.
TEST_F(FreshStoreTest, ValuesWrittenUnderTheKeysReadBack) {
  store_->setInt(keys::Sound, 1);
  store_->setFloat(keys::healthPower, 10.0f);
  store_->setInt(keys::car(6), 1);
  EXPECT_EQ(store_->getInt("Sound"), 1);
  EXPECT_EQ(store_->getInt("sound"), 0);  // keys are case-sensitive
  EXPECT_FLOAT_EQ(store_->getFloat("healthPower"), 10.0f);
  EXPECT_EQ(store_->getInt("car6"), 1);
}

TEST(PrefsKeysTest, CatalogueSpellsEachFixedKeyOnce) {
  std::set<std::string_view> names;
  for (const auto& entry : keys::catalogue()) EXPECT_TRUE(names.insert(entry.key).second) << entry.key;
  EXPECT_EQ(names, (std::set<std::string_view>{"InitialValue",
                                               "cash",
                                               "unlocklevel",
                                               "Sound",
                                               "viberation",
                                               "steeringmode",
                                               "healthPower",
                                               "handPower",
                                               "opponentHealth",
                                               "opponentHandPower",
                                               "currentXp",
                                               "xplevel",
                                               "rateus",
                                               "revive",
                                               "score",
                                               "a11y.tapToAim",
                                               "a11y.reducedMotion",
                                               "a11y.colourSafe",
                                               "a11y.largeText",
                                               "picture.fullResolution3d"}));
}

TEST(PrefsKeysTest, FloatKeysAreTheFourBonuses) {
  std::set<std::string_view> floats;
  for (const auto& entry : keys::catalogue()) {
    if (std::holds_alternative<float>(entry.whenMissing)) floats.insert(entry.key);
  }
  EXPECT_EQ(floats,
            (std::set<std::string_view>{"healthPower", "handPower", "opponentHealth", "opponentHandPower"}));
}

TEST(PrefsKeysTest, CharacterKeysAreCarAndTheIndexWithoutPadding) {
  EXPECT_EQ(keys::car(0), "car0");
  EXPECT_EQ(keys::car(6), "car6");
  // Indices run from 0 to kCarCount - 1, so car6 is the last key.
  EXPECT_EQ(keys::kCarCount, 7);
}

}  // namespace
