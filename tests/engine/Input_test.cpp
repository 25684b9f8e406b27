// The input the game polls: queued presses last one frame, held state lasts until the platform
// changes it, and a new engine starts with nothing down.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::Input;
using Key = Input::Key;

TEST(Input, HeldStateLastsAcrossFramesAndANewEngineClearsIt) {
  engine::Engine first;
  Input::setKeyHeld(Key::Left, true);
  Input::setKeyHeld(Key::Up, true);
  Input::setPointer({true, 300.0f, 900.0f});
  Input::setTilt(-0.4f);
  Input::queueButton("Gas");
  for (int frame = 0; frame < 3; ++frame) {
    first.step(1.0f / 60.0f);
    EXPECT_TRUE(Input::keyHeld(Key::Left)) << frame;
    EXPECT_TRUE(Input::keyHeld(Key::Up)) << frame;
    EXPECT_FALSE(Input::keyHeld(Key::Right)) << frame;
    EXPECT_FALSE(Input::keyHeld(Key::Down)) << frame;
    EXPECT_TRUE(Input::pointer().held) << frame;
    EXPECT_FLOAT_EQ(Input::pointer().x, 300.0f);
    EXPECT_FLOAT_EQ(Input::pointer().y, 900.0f);
    ASSERT_TRUE(Input::tilt().has_value());
    EXPECT_FLOAT_EQ(*Input::tilt(), -0.4f);
    EXPECT_EQ(Input::getButtonDown("Gas"), frame == 0) << frame;  // a queued press, unlike a hold
  }
  Input::setKeyHeld(Key::Left, false);
  first.step(1.0f / 60.0f);
  EXPECT_FALSE(Input::keyHeld(Key::Left));
  EXPECT_TRUE(Input::keyHeld(Key::Up));

  engine::Engine second;  // the headless runner's engine: nothing held, no tilt
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) EXPECT_FALSE(Input::keyHeld(key));
  EXPECT_FALSE(Input::pointer().held);
  EXPECT_FLOAT_EQ(Input::pointer().x, 0.0f);
  EXPECT_FLOAT_EQ(Input::pointer().y, 0.0f);
  EXPECT_FALSE(Input::tilt().has_value());
}

}  // namespace
