// Scene lists, immediate and background loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

engine::SceneBuild threeSteps(engine::Scene& s) {
  s.createObject("first");
  co_yield 0.33f;
  s.createObject("second");
  co_yield 0.66f;
  s.createObject("third");
}

engine::SceneBuild empty(engine::Scene&) { co_return; }

engine::SceneBuild claimsDoneEarly(engine::Scene& s) {
  co_yield 1.0f;
  s.createObject("last");
}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().setSceneList({{"Menu", empty}, {"Big", threeSteps}, {"Eager", claimsDoneEarly}});
    engine.scenes().setSceneChangedListener([this](const engine::Scene& s) { changes.push_back(s.name()); });
  }
  engine::Engine engine;
  std::vector<std::string> changes;
};

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressOverFramesThenSwaps) {
  engine.scenes().loadScene("Menu");
  auto load = engine.scenes().loadSceneAsync(1);
  std::vector<float> progress;
  while (!load->isDone()) {
    engine.step(1.0f / 60.0f);
    progress.push_back(load->progress());
    ASSERT_LT(progress.size(), 10u);
  }
  ASSERT_GE(progress.size(), 3u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 0.5f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(engine.scene()->name(), "Big");
  EXPECT_NE(engine.scene()->find("third"), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"Menu", "Big"}));
}

TEST_F(SceneManagerTest, ABuiltSceneIsSeenAtNinetyPercentForAWholeFrameBeforeItSwaps) {
  engine.scenes().loadScene("Menu");
  auto load = engine.scenes().loadSceneAsync("Eager");
  engine.step(1.0f / 60.0f);  // yields 1.0: not built yet, so it must not swap in
  EXPECT_EQ(engine.scene()->name(), "Menu");
  engine.step(1.0f / 60.0f);  // built
  engine.step(1.0f / 60.0f);  // a loader polling now draws 100%
  EXPECT_EQ(engine.scene()->name(), "Menu");
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  engine.step(1.0f / 60.0f);
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(engine.scene()->find("last"), nullptr);
}

TEST_F(SceneManagerTest, LoadFromInsideAFrameSwapsWhenTheFrameEnds) {
  engine.scenes().loadScene("Menu");
  engine.scenes().beginFrame();
  engine.scenes().loadScene("Big");
  EXPECT_EQ(engine.scene()->name(), "Menu");
  engine.scenes().endFrame();
  EXPECT_EQ(engine.scene()->name(), "Big");
}

TEST_F(SceneManagerTest, UnknownScenesAreNamedInTheError) {
  EXPECT_THROW(
      {
        try {
          engine.scenes().loadScene("Nowhere");
        } catch (const engine::SceneError& e) {
          EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
          throw;
        }
      },
      engine::SceneError);
  EXPECT_THROW(engine.scenes().loadSceneAsync(7), engine::SceneError);
  EXPECT_EQ(engine.scenes().indexOf("Big"), 1);
}

}  // namespace
