// A closed dialog fades out of the next pictures from its own copy of what it showed: only right
// after it closed, only in the same scene, shrinking unless less motion is asked for.
#include "platform/sdl/DialogFade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using platform::sdl::DialogFade;
using platform::sdl::UiItem;

class DialogFadeTest : public ::testing::Test {
 protected:
  std::vector<UiItem> picture(bool withDialog) {
    std::vector<UiItem> items{{.rect = {0, 0, 1920, 1080}, .color = {0, 0, 0, 1}}};  // the screen under it
    if (withDialog) {
      items.push_back({.rect = {660, 340, 600, 400}, .color = {0.1f, 0.1f, 0.2f, 1}, .dialog = &dialog});
      items.push_back({.kind = UiItem::Kind::Text,
                       .rect = {760, 400, 400, 80},
                       .color = {1, 1, 1, 1},
                       .text = *title,
                       .scale = {1, 1},
                       .dialog = &dialog});
    }
    return items;
  }

  engine::Scene scene{"Menu"}, other{"Other"};
  engine::GameObject& dialog = scene.createObject("Dialog");
  std::unique_ptr<std::string> title = std::make_unique<std::string>("PAUSED");
  DialogFade fade;
};

TEST_F(DialogFadeTest, AClosedDialogFadesFromItsOwnCopy) {
  struct Case {
    const char* name;
    double gap;  // seconds from the last picture with the dialog to the first without
    bool sameScene;
    bool reducedMotion;
    bool fades;
  };
  for (const Case c :
       {Case{"the next frame", 1.0 / 60, true, false, true}, Case{"less motion", 1.0 / 60, true, true, true},
        Case{"pictures far apart", 0.5, true, false, false},
        Case{"another scene", 1.0 / 60, false, false, false}}) {
    SCOPED_TRACE(c.name);
    fade = DialogFade{};
    title = std::make_unique<std::string>("PAUSED");
    std::vector<UiItem> open = picture(true);
    fade.apply(open, &scene, 10.0, c.reducedMotion);
    EXPECT_EQ(open.size(), 3u) << "an open dialog is drawn once";
    title.reset();  // the text may change or go once the dialog is hidden

    std::vector<UiItem> closed = picture(false);
    fade.apply(closed, c.sameScene ? &scene : &other, 10.0 + c.gap, c.reducedMotion);
    if (!c.fades) {
      EXPECT_EQ(closed.size(), 1u);
      continue;
    }
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_GT(closed[1].color.a, 0.5f);
    EXPECT_LT(closed[1].color.a, 1.0f);
    EXPECT_EQ(closed[2].text, "PAUSED");
    EXPECT_EQ(closed[1].rect.width < 600.0f, !c.reducedMotion) << "it shrinks, unless less motion";
    EXPECT_FLOAT_EQ(closed[1].rect.x + closed[1].rect.width / 2, 960.0f) << "about the middle";

    std::vector<UiItem> later = picture(false);
    fade.apply(later, &scene, 10.0 + c.gap + 0.05, c.reducedMotion);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_LT(later[1].color.a, closed[1].color.a) << "fading on";
    std::vector<UiItem> gone = picture(false);
    fade.apply(gone, &scene, 10.0 + c.gap + 0.1, c.reducedMotion);
    fade.apply(gone = picture(false), &scene, 10.0 + c.gap + DialogFade::kSeconds + 0.01, c.reducedMotion);
    EXPECT_EQ(gone.size(), 1u) << "and then gone";
  }
}

}  // namespace
