// The frame-time overlay: its two lines, the means it shows over each half second of the clock,
// and F3's toggle of what the window draws over the game.
#include "app/FrameTimeOverlay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::sdl::UiItem;

TEST(FrameTimeOverlay, FormatsFramesPerSecondThenTheParts) {
  struct Case {
    app::FrameTimeFigures figures;
    const char* text;
  };
  const Case cases[] = {
      {{}, "-- fps\nmeasuring"},
      {{.frames = 3, .frameMs = 0.0}, "-- fps\nmeasuring"},  // a clock that stood still
      {{.frames = 30, .frameMs = 16.667, .updateMs = 2, .physicsMs = 0.5, .drawMs = 3.25, .swapMs = 10.9},
       "60 fps  16.67 ms\nupdate 2.00  physics 0.50  draw 3.25  swap 10.90"},
      {{.frames = 1, .frameMs = 40.0, .updateMs = 12.345, .physicsMs = 20, .drawMs = 5, .swapMs = 0.004},
       "25 fps  40.00 ms\nupdate 12.35  physics 20.00  draw 5.00  swap 0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::formatFrameTimes(c.figures), c.text);
}

// Frames of `frameSeconds` each from `start`, with the same parts, for `seconds` of the clock.
double play(app::FrameTimeOverlay& overlay, double start, double seconds, double frameSeconds,
            const app::FrameParts& parts) {
  double now = start;
  for (; now < start + seconds - 1e-9; now += frameSeconds) {
    overlay.beginFrame(now);
    overlay.endFrame(parts);
  }
  return now;
}

TEST(FrameTimeOverlay, ShowsTheMeansOfEachHalfSecondOnItsOwn) {
  app::FrameTimeOverlay overlay;
  EXPECT_EQ(overlay.text(), "-- fps\nmeasuring");
  double now =
      play(overlay, 100.0, 0.4, 0.020, {.update = 0.001, .physics = 0.002, .draw = 0.003, .swap = 0.004});
  EXPECT_EQ(overlay.text(), "-- fps\nmeasuring");  // not half a second yet
  now = play(overlay, now, 0.2, 0.020, {.update = 0.001, .physics = 0.002, .draw = 0.003, .swap = 0.004});
  EXPECT_EQ(overlay.text(), "50 fps  20.00 ms\nupdate 1.00  physics 2.00  draw 3.00  swap 4.00");
  // A slow stretch shows as itself once a whole half second of it has passed, not mixed with the
  // frames before it.
  play(overlay, now, 1.2, 0.040, {.update = 0.010, .physics = 0.0, .draw = 0.020, .swap = 0.010});
  EXPECT_EQ(overlay.text(), "25 fps  40.00 ms\nupdate 10.00  physics 0.00  draw 20.00  swap 10.00");
}

TEST(FrameTimeOverlay, DrawsItsTextOnAPlateOnlyWhileShown) {
  app::FrameTimeOverlay overlay;
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(overlay.items().empty());
  overlay.toggle();
  EXPECT_TRUE(overlay.visible());
  const auto items = overlay.items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiItem::Kind::Fill);
  EXPECT_EQ(items[1].kind, UiItem::Kind::Text);
  EXPECT_EQ(items[1].text, overlay.text());
  // The text sits on its plate.
  EXPECT_GE(items[1].rect.x, items[0].rect.x);
  EXPECT_LE(items[1].rect.x + items[1].rect.width, items[0].rect.x + items[0].rect.width);
  overlay.toggle();
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(overlay.items().empty());
}

}  // namespace
