// Text in a scaled panel, as a dialog's pop-in scales it: its lines break as they do at full size
// and its glyphs shrink and grow with the panel, so the words never spill out of a panel on its
// way in. The layout needs the font only; the picture needs video with GL ES 3 and skips without.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/WidgetList.h"
#include "platform/sdl/Window.h"
#include "window/SuiteWindow.h"

namespace {

using engine::GameObject;
using platform::sdl::UiItem;

constexpr const char* kMessage = "Watch a video to get back up with 10 health.";

// A dialog's panel with a wrapped message on it, the panel at `scale`.
struct Dialog {
  explicit Dialog(engine::Vec3 scale, int fontSize = 44) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& back = scene.createObject("Back", &canvas).addComponent<engine::Image>();
    back.width = engine::Canvas::kReferenceWidth;
    back.height = engine::Canvas::kReferenceHeight;
    back.color = {0.0f, 0.0f, 0.0f, 1.0f};
    panel = &scene.createObject("Panel", &canvas);
    panel->transform().setLocalScale(scale);
    auto& face = panel->addComponent<engine::Image>();
    face.width = 1000;
    face.height = 640;
    face.color = {0.0f, 0.0f, 0.0f, 1.0f};
    // Off the panel's centre, so the parent's scale moves it as well as sizing it.
    GameObject& holder = scene.createObject("Message", panel);
    holder.transform().setLocalPosition({0, 40, 0});
    message = &holder.addComponent<engine::Text>();
    message->width = 900;
    message->height = 160;
    message->text = kMessage;
    message->fontSize = fontSize;
  }
  UiItem item() const {
    std::vector<UiItem> items;
    platform::sdl::collectWidgets(scene, items);
    for (const UiItem& i : items) {
      if (i.kind == UiItem::Kind::Text) return i;
    }
    ADD_FAILURE() << "no text drawn";
    return {};
  }

  engine::Scene scene{"Dialog"};
  GameObject* panel = nullptr;
  engine::Text* message = nullptr;
};

class ScaledTextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      text_ = std::make_unique<platform::sdl::TextRenderer>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
  }
  std::unique_ptr<platform::sdl::TextRenderer> text_;
};

TEST_F(ScaledTextLayout, LinesBreakAsAtFullSizeAndGlyphsTakeTheParentsScale) {
  constexpr float kWindow = 1280.0f / 1920.0f;  // window pixels per reference pixel
  struct Case {
    const char* name;
    engine::Vec3 scale;
    bool largerText;  // the player's larger text grows it where the box has room
  };
  const Case cases[] = {
      {"full size", {1, 1, 1}, false},
      {"half way in", {0.5f, 0.5f, 1}, false},
      {"first frame of a pop-in", {0.3f, 0.3f, 1}, false},
      {"overshooting", {1.04f, 1.04f, 1}, false},
      {"squashed", {0.5f, 1, 1}, false},
      {"mirrored", {-0.5f, 0.5f, 1}, false},
      {"half way in, larger text", {0.5f, 0.5f, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto layoutAt = [&](engine::Vec3 scale) {
      const Dialog dialog(scale);  // holds the words the item points at
      UiItem item = dialog.item();
      if (c.largerText) item.largestSize = item.fontSize * 3 / 2;
      return platform::sdl::layoutText(item, kWindow, *text_);
    };
    const platform::sdl::TextLayout full = layoutAt({1, 1, 1});
    const platform::sdl::TextLayout scaled = layoutAt(c.scale);
    EXPECT_EQ(scaled.pixelSize, full.pixelSize);
    EXPECT_EQ(scaled.wrapWidth, full.wrapWidth);
    EXPECT_FLOAT_EQ(scaled.drawn.x, std::abs(c.scale.x));
    EXPECT_FLOAT_EQ(scaled.drawn.y, c.scale.y);
    const int lines = text_->lineCount(kMessage, full.pixelSize, full.wrapWidth);
    EXPECT_EQ(text_->lineCount(kMessage, scaled.pixelSize, scaled.wrapWidth), lines);
    if (c.scale.x < 1.0f) {
      // The case is one that counts: in the shrunk box alone the words would take more lines.
      const int shrunkWrap = static_cast<int>(static_cast<float>(full.wrapWidth) * std::abs(c.scale.x));
      EXPECT_GT(text_->lineCount(kMessage, full.pixelSize, shrunkWrap), lines);
    }
  }
}

TEST_F(ScaledTextLayout, APanelScaledToNothingDrawsNoText) {
  const Dialog dialog({0, 0, 1});
  const platform::sdl::TextLayout layout = platform::sdl::layoutText(dialog.item(), 1.0f, *text_);
  EXPECT_EQ(layout.pixelSize, 0);
}

// The message's ink in a painted picture: white on the black panel.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Ink inkOf(const platform::sdl::RgbImage& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
      if (image.pixels[at] < 128 || image.pixels[at + 1] < 128 || image.pixels[at + 2] < 128) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
    }
  }
  return ink;
}

class ScaledTextPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_.open(960, 540); }
  static void TearDownTestSuite() { window_.close(); }
  void SetUp() override {
    if (!window_.ready()) GTEST_SKIP() << "no GL ES 3 window: " << window_.unavailable();
  }
  static Ink inkAt(engine::Vec3 scale) {
    const Dialog dialog(scale, 60);
    return inkOf(window_.paint(dialog.scene));
  }

  static inline test::SuiteWindow window_;
};

// Half way into its pop-in the message is the full-size one at half size, in the same place on
// the panel: as many lines, half as wide and half as tall, about the same centre.
TEST_F(ScaledTextPicture, AHalfScaledPanelShowsItsTextAtHalfSize) {
  const Ink full = inkAt({1, 1, 1});
  const Ink half = inkAt({0.5f, 0.5f, 1});
  ASSERT_GT(full.width(), 100);
  ASSERT_GT(half.width(), 0);
  EXPECT_NEAR(half.width(), full.width() / 2.0, 4.0);
  EXPECT_NEAR(half.height(), full.height() / 2.0, 4.0);
  // The picture is half the reference canvas, so the panel's centre lies at (480, 270).
  EXPECT_NEAR((half.left + half.right) / 2.0 - 480.0, ((full.left + full.right) / 2.0 - 480.0) / 2.0, 2.0);
  EXPECT_NEAR((half.top + half.bottom) / 2.0 - 270.0, ((full.top + full.bottom) / 2.0 - 270.0) / 2.0, 2.0);
}

}  // namespace
