// The loading progress display: the bar and percentage from a background load's progress, once a
// frame, until the load is done or the new scene replaces the overlay's.
#include "menus/LoadingProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "menus/LoadingScript.h"
#include "support/CaseName.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

LoadingScript& addOverlay(engine::Scene& s) {
  engine::GameObject& bg = s.createObject("LoadingBg");
  auto& overlay = bg.addComponent<LoadingScript>();
  overlay.loadingBg = &bg;
  overlay.loadingfillbar = &s.createObject("Bar", &bg).addComponent<engine::Image>();
  overlay.progress = &s.createObject("Percent", &bg).addComponent<engine::Text>();
  overlay.loadingfillbar->fillAmount = 0.7f;
  overlay.progress->text = "as set";
  return overlay;
}

struct Shown {
  float fill;
  std::string text;
};

struct ProgressCase {
  float loadProgress;
  Shown shown;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << "load " << c.loadProgress; }

class LoadingProgressDisplay : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LoadingProgressDisplay, ShowsTheProgressOverNineTenthsRoundedDown) {
  const auto& [loadProgress, shown] = GetParam();
  engine::Scene scene("Overlay");
  LoadingScript& overlay = addOverlay(scene);

  writeLoadingProgress(overlay, loadProgress);

  EXPECT_FLOAT_EQ(overlay.loadingfillbar->fillAmount, shown.fill);
  EXPECT_EQ(overlay.progress->text, shown.text);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LoadingProgressDisplay,
    ::testing::Values(ProgressCase{0.0f, {0.0f, "0%"}}, ProgressCase{0.3f, {1.0f / 3.0f, "33%"}},
                      ProgressCase{0.45f, {0.5f, "50%"}}, ProgressCase{0.899f, {0.899f / 0.9f, "99%"}},
                      ProgressCase{0.9f, {1.0f, "100%"}}, ProgressCase{1.0f, {1.0f, "100%"}}),
    test::caseName);

// A menu scene with the overlay, and a target whose build reports the given steps: the engine shows
// nine tenths of each as the load's progress.
class LoadingProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().setSceneList({
        {"Menu",
         [this](engine::Scene& s) -> engine::SceneBuild {
           overlay_ = &addOverlay(s);
           co_return;
         }},
        {"Target",
         [](engine::Scene& s) -> engine::SceneBuild {
           co_yield 1.0f / 3.0f;
           co_yield 0.5f;
           co_yield 0.5f;
           s.createObject("Loaded");
         }},
    });
    engine_.scenes().loadScene("Menu");
  }

  Shown shown() const { return {overlay_->loadingfillbar->fillAmount, overlay_->progress->text}; }

  engine::Engine engine_;
  LoadingScript* overlay_ = nullptr;
};

TEST_F(LoadingProgressTest, WritesTheLoadsProgressEveryFrameUntilTheNewSceneReplacesTheOverlay) {
  overlay_->startSequence(showLoadingProgress(*overlay_, engine_.scenes().loadSceneAsync("Target")));
  std::vector<Shown> history{shown()};  // the first poll runs in the step that started the load
  while (engine_.scene()->name() == "Menu" && history.size() < 10) {
    engine_.step(kFrame);
    if (engine_.scene()->name() == "Menu") history.push_back(shown());
  }

  // Each frame polls before the engine takes the load's next step; a built scene shows 100% for a
  // whole frame before it replaces the overlay.
  const std::vector<Shown> expected = {{0.0f, "0%"},  {0.0f, "0%"},  {1.0f / 3.0f, "33%"},
                                       {0.5f, "50%"}, {0.5f, "50%"}, {1.0f, "100%"}};
  ASSERT_EQ(history.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(history[i].fill, expected[i].fill);
    EXPECT_EQ(history[i].text, expected[i].text);
  }
  EXPECT_EQ(engine_.scene()->name(), "Target");
  EXPECT_NE(engine_.scene()->find("Loaded"), nullptr);
}

engine::Sequence loadThenStop(LoadingScript& overlay, std::shared_ptr<const engine::AsyncLoad> load) {
  co_await showLoadingProgress(overlay, std::move(load));
  overlay.StopLoading();
}

TEST(LoadingProgressDone, ALoadDoneWhenFirstPolledSetsNothingAndTheLoaderGoesOnInTheSameStep) {
  engine::Engine engine;
  engine.scenes().setSceneList({{"Target", [](engine::Scene&) -> engine::SceneBuild { co_return; }}});
  auto load = engine.scenes().loadSceneAsync("Target");
  while (!load->isDone()) engine.step(kFrame);
  engine::Scene scene("Selection");  // outside the engine, so the finished load does not replace it
  LoadingScript& overlay = addOverlay(scene);
  overlay.loadingfillbar->fillAmount = 0.7f;
  overlay.isLoadingStart = true;

  overlay.startSequence(loadThenStop(overlay, load));

  EXPECT_EQ(overlay.progress->text, "as set");
  EXPECT_FALSE(overlay.isLoadingStart) << "the loader did not go on in the same step";
  EXPECT_FALSE(overlay.loadingBg->activeSelf());
  EXPECT_EQ(scene.scheduler().size(), 0u);
}

}  // namespace
