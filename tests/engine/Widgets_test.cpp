// Widget rectangles, slider ranges and events, button and pointer bindings, and pointer hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::Vec3;

// Records which bound call ran, in order.
class WidgetProbe : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(WidgetProbe)
 public:
  std::vector<int> calls;
  void Note(int which) { calls.push_back(which); }
  static void describe(engine::TypeBuilder<WidgetProbe>& t) { t.operation("Note", &WidgetProbe::Note); }
};

// Widgets need objects, and objects a scene; none of this needs a running frame loop.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<WidgetProbe>();
    probe = &scene.createObject("probe").addComponent<WidgetProbe>();
  }

  GameObject& canvasObject(int sortingOrder = 0) {
    GameObject& object = scene.createObject("Canvas");
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }

  // Makes a child of the given parent and sizes its new W. The position is the widget's centre
  // measured from the parent's centre with y up, and the scale multiplies width and height.
  template <class W>
  W& widget(GameObject& parent, Vec3 position, float width, float height, Vec3 scale = Vec3::one()) {
    GameObject& object = scene.createObject("widget", &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    W& w = object.addComponent<W>();
    w.width = width;
    w.height = height;
    return w;
  }

  // Each binding carries its own number, so the probe's list shows which one ran and in what
  // order.
  engine::BoundCall note(int which) { return engine::BoundCall(*probe, "Note", which); }

  engine::Scene scene{"UI"};
  WidgetProbe* probe = nullptr;
};

// x and y are the top left corner in screen pixels with y down, while widget positions are centres
// with y up. That is why the expected values subtract half the size and flip the sign of y.
void expectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(WidgetTest, RectanglesComposeParentCentresAndScalesUpToTheCanvas) {
  GameObject& canvas = canvasObject();
  // The canvas's own place and scale do not move its widgets: it is the screen.
  canvas.transform().setLocalPosition({300.0f, 300.0f, 0.0f});
  canvas.transform().setLocalScale({3.0f, 3.0f, 1.0f});
  auto& panel = widget<engine::Image>(canvas, {100.0f, 50.0f, 0.0f}, 400.0f, 200.0f, {2.0f, 0.5f, 1.0f});
  // A plain object between widgets still places and scales its children.
  GameObject& group = scene.createObject("group", &panel.gameObject());
  group.transform().setLocalPosition({10.0f, 20.0f, 0.0f});
  auto& label = widget<engine::Text>(group, {5.0f, -40.0f, 0.0f}, 100.0f, 40.0f, {1.5f, 1.0f, 1.0f});

  // panel: centre (100, 50) y up, size 800 x 100.
  expectRect(panel.screenRect(), 960.0f + 100.0f - 400.0f, 540.0f - 50.0f - 50.0f, 800.0f, 100.0f);
  // label: centre 100 + 2 * (10 + 5) = 130, 50 + 0.5 * (20 - 40) = 40; size 100 * 3 x 40 * 0.5.
  expectRect(label.screenRect(), 960.0f + 130.0f - 150.0f, 540.0f - 40.0f - 10.0f, 300.0f, 20.0f);
  // The scale the window draws its text at is the one its rectangle has.
  EXPECT_FLOAT_EQ(label.screenScale().x, 3.0f);
  EXPECT_FLOAT_EQ(label.screenScale().y, 0.5f);
}

TEST_F(WidgetTest, MirroredScalesKeepAPositiveSize) {
  auto& image =
      widget<engine::Image>(canvasObject(), {0.0f, 0.0f, 0.0f}, 200.0f, 100.0f, {-1.0f, 1.0f, 1.0f});
  // The centre stays at (960, 540), the middle of a 1920 x 1080 screen, so the corner is 960 - 100
  // and 540 - 50. A plain product with the scale of -1 would give a width of -200.
  expectRect(image.screenRect(), 860.0f, 490.0f, 200.0f, 100.0f);
  EXPECT_FLOAT_EQ(image.screenScale().x, 1.0f);
}

TEST_F(WidgetTest, SliderClampsAndFiresOnlyOnChange) {
  auto& slider = widget<engine::Slider>(canvasObject(), {}, 100.0f, 10.0f);
  slider.onValueChanged.push_back(note(1));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Step {
    float set;
    float value;
    bool fires;
  };
  // The steps build on each other. Setting 2 moves 0.5 to the limit 1 and fires; setting 3 clamps
  // to the same 1 and doesn't. NaN is ignored, so the value stays 0.
  const Step steps[] = {{0.5f, 0.5f, true},  {0.5f, 0.5f, false}, {2.0f, 1.0f, true}, {3.0f, 1.0f, false},
                        {-1.0f, 0.0f, true}, {0.0f, 0.0f, false}, {nan, 0.0f, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    const std::size_t before = probe->calls.size();
    slider.setValue(s.set);
    EXPECT_FLOAT_EQ(slider.value(), s.value);
    EXPECT_EQ(probe->calls.size() - before, s.fires ? 1u : 0u);
  }
}

TEST_F(WidgetTest, SliderRangeChangesReclampTheValue) {
  auto& slider = widget<engine::Slider>(canvasObject(), {}, 100.0f, 10.0f);
  // The range has to be widened first: it starts as 0 to 1, and 8 would be clamped to 1.
  slider.setMaxValue(10.0f);
  slider.setValue(8.0f);
  // Bound only after the setup above, so the counts below hold nothing but the effects of range
  // changes.
  slider.onValueChanged.push_back(note(1));

  slider.setMaxValue(12.0f);  // value still inside: no event
  EXPECT_TRUE(probe->calls.empty());
  // The value 8 lies above the new limit and is pulled down to 5, which counts as a change and
  // fires once.
  slider.setMaxValue(5.0f);
  EXPECT_FLOAT_EQ(slider.value(), 5.0f);
  EXPECT_EQ(probe->calls.size(), 1u);
  // A bound crossing the other drags it along, so the range stays ordered.
  slider.setMinValue(7.0f);
  // The minimum of 7 passed the maximum of 5, so both bounds are now 7 and the value follows from
  // 5 to 7. That is one event, although two things moved.
  EXPECT_FLOAT_EQ(slider.maxValue(), 7.0f);
  EXPECT_FLOAT_EQ(slider.value(), 7.0f);
  EXPECT_EQ(probe->calls.size(), 2u);
  // The same from the other side: a maximum of 3 pulls the minimum down from 7, and the value goes
  // with it.
  slider.setMaxValue(3.0f);
  EXPECT_FLOAT_EQ(slider.minValue(), 3.0f);
  EXPECT_FLOAT_EQ(slider.value(), 3.0f);
  EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(WidgetTest, ButtonRunsItsBindingsInOrderOnlyWhenUsable) {
  struct Case {
    const char* name;
    bool interactable, objectActive, parentActive, enabled, runs;
  };
  // Each row after the first turns off a single condition, so a click that gets through points at
  // the one that was not honoured.
  const Case cases[] = {
      {"usable", true, true, true, true, true},
      {"not interactable", false, true, true, true, false},
      {"object inactive", true, false, true, true, false},
      {"parent inactive", true, true, false, true, false},
      {"disabled", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, so that one made inactive by an earlier case has no effect on
    // the next button.
    GameObject& canvas = canvasObject();
    auto& button = widget<Button>(canvas, {}, 100.0f, 100.0f);
    button.onClick = {note(1), note(2)};
    button.interactable = c.interactable;
    button.gameObject().setActive(c.objectActive);
    canvas.setActive(c.parentActive);
    button.setEnabled(c.enabled);
    // The probe is shared by all cases, so calls from the case before have to go.
    probe->calls.clear();
    button.click();
    EXPECT_EQ(probe->calls, c.runs ? (std::vector<int>{1, 2}) : std::vector<int>{});
  }
}

TEST_F(WidgetTest, PointerEventsRunPressAndReleaseWhileActive) {
  auto& pad = widget<engine::PointerEvents>(canvasObject(), {}, 100.0f, 100.0f);
  pad.onPointerDown.push_back(note(1));
  pad.onPointerUp.push_back(note(2));
  pad.press();
  pad.release();
  EXPECT_EQ(probe->calls, (std::vector<int>{1, 2}));
  // Both events are tried again on an inactive object, and the count has to stay at the two from
  // before.
  pad.gameObject().setActive(false);
  pad.press();
  pad.release();
  EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(WidgetTest, HitTestFindsTheTopMostControl) {
  GameObject& back = canvasObject(0);
  GameObject& front = canvasObject(1);
  auto& big = widget<Button>(back, {}, 1000.0f, 1000.0f);
  auto& small = widget<Button>(front, {}, 100.0f, 100.0f);
  // Centred on the screen, small covers x from 910 to 1010 and big from 460 to 1460. So 960 hits
  // both and the higher sorting order wins, 700 hits only big, and 5 hits neither.
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), &small);
  EXPECT_EQ(engine::hitTest(scene, 700.0f, 540.0f), &big);
  EXPECT_EQ(engine::hitTest(scene, 5.0f, 5.0f), nullptr);

  // Now below the other canvas's order of 0, so the large button covers the small one. The order
  // is read at the time of the test, not when the canvas was made.
  front.getComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), &big);

  // An inactive control neither takes the press nor blocks it, so the small button behind it is
  // found again.
  big.gameObject().setActive(false);
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), &small);
}

TEST_F(WidgetTest, HitTestGivesALabelsPressToItsControlAndLetsCoversBlock) {
  GameObject& canvas = canvasObject();
  auto& button = widget<Button>(canvas, {}, 200.0f, 100.0f);
  // The label covers its button completely, so a press there meets the text first and has to be
  // passed up to the parent control.
  widget<engine::Text>(button.gameObject(), {}, 200.0f, 100.0f);
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), &button);

  // A later sibling covers the button, as a dialog's backdrop does.
  auto& backdrop = widget<engine::Image>(canvas, {}, 1920.0f, 1080.0f);
  // An image is no control and has none above it, but it still stops the press, so the result is
  // null and not the button behind.
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), nullptr);
  backdrop.raycastTarget = false;
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), &button);
}

TEST_F(WidgetTest, HitTestIgnoresWidgetsOutsideACanvas) {
  GameObject& loose = scene.createObject("loose");
  // Large enough to cover the whole screen, so a miss can only come from there being no canvas
  // above it.
  widget<Button>(loose, {}, 1920.0f, 1080.0f);
  EXPECT_EQ(engine::hitTest(scene, 960.0f, 540.0f), nullptr);
}

}  // namespace
