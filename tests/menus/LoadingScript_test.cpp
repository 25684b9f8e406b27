// The loading overlay's two states, reached by name as the other behaviours' scenes bind them.
#include "menus/LoadingScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "support/TestScene.h"
#include "support/TraceRecorder.h"

namespace {

// Builds a small overlay scene for each test and drives its two operations through the type
// registry by name, the way scene bindings do. The script sits on the canvas and the hidden
// background is a child object, so a test can watch the background being shown and hidden apart
// from the script's own object. SetUp leaves the bar at 0.7 and the text at "as set", values
// neither operation writes, so a reset bar and an untouched text can both be told apart.
class LoadingScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<LoadingScript>();
    test::loadScene(engine_, [this](engine::Scene& s) {
      engine::GameObject& canvas = s.createObject("Canvas");
      bg_ = &s.createObject("LoadingBg", &canvas);
      bar_ = &s.createObject("Bar", bg_).addComponent<engine::Image>();
      text_ = &s.createObject("Percent", bg_).addComponent<engine::Text>();
      overlay_ = &canvas.addComponent<LoadingScript>();
      overlay_->loadingBg = bg_;
      overlay_->loadingfillbar = bar_;
      overlay_->progress = text_;
      bg_->setActive(false);
    });
    bar_->fillAmount = 0.7f;
    text_->text = "as set";
  }
  void call(const char* operation) {
    engine::TypeRegistry::instance().of(*overlay_).operation(operation)->invoke(*overlay_, {});
  }

  engine::Engine engine_;
  engine::GameObject* bg_ = nullptr;
  engine::Image* bar_ = nullptr;
  engine::Text* text_ = nullptr;
  LoadingScript* overlay_ = nullptr;
  test::TraceRecorder trace_;
};

TEST_F(LoadingScriptTest, StartLoadingShowsTheOverlayWithAnEmptyBarAndTheTextAsItWas) {
  call("StartLoading");
  EXPECT_TRUE(bg_->activeSelf());
  EXPECT_TRUE(overlay_->isLoadingStart);
  EXPECT_EQ(bar_->fillAmount, 0.0f);
  EXPECT_EQ(text_->text, "as set");
  EXPECT_EQ(trace_.textsOf("log"), std::vector<std::string>{"Loading"});
}

TEST_F(LoadingScriptTest, StopLoadingHidesTheOverlayWithAnEmptyBarAndLogsNothing) {
  call("StartLoading");
  bar_->fillAmount = 0.6f;  // a loader got this far
  text_->text = "60%";
  // Drops the "Loading" line that StartLoading wrote, so the empty log below speaks for
  // StopLoading alone.
  trace_.clear();

  call("StopLoading");
  EXPECT_FALSE(bg_->activeSelf());
  EXPECT_FALSE(overlay_->isLoadingStart);
  EXPECT_EQ(bar_->fillAmount, 0.0f);
  EXPECT_EQ(text_->text, "60%");
  EXPECT_TRUE(trace_.textsOf("log").empty());
}

TEST_F(LoadingScriptTest, EachCallSetsItsStateWhateverTheStateBefore) {
  // The order covers stopping while hidden, starting from hidden, starting while shown and
  // stopping from shown, so a toggle in place of a set would fail.
  for (const char* operation : {"StopLoading", "StartLoading", "StartLoading", "StopLoading"}) {
    SCOPED_TRACE(operation);
    const bool shown = std::string(operation) == "StartLoading";
    call(operation);
    EXPECT_EQ(bg_->activeSelf(), shown);
    EXPECT_EQ(overlay_->isLoadingStart, shown);
  }
}

TEST_F(LoadingScriptTest, ScenesReachEveryFieldByName) {
  const engine::TypeInfo& type = engine::TypeRegistry::instance().of(*overlay_);
  // The names are strings, so renaming a field in the script still compiles and shows up here
  // instead.
  for (const char* field : {"loadingBg", "isLoadingStart", "loadingfillbar", "progress"}) {
    EXPECT_NE(type.field(field), nullptr) << field;
  }
}

}  // namespace
