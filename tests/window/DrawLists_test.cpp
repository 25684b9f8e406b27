// What the window draws, gathered from a scene: shapes and lights for the 3D pass, widgets in
// drawing order for the UI pass, and the advert overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/ui/Widget.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/WidgetList.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using platform::sdl::MeshKind;
using platform::sdl::SolidDraw;
using platform::sdl::UiItem;

constexpr Color kRed{1, 0, 0, 1};

engine::Shape shape(engine::ShapeKind kind, Vec3 size, Color color = Color::white(), Vec3 offset = {}) {
  engine::Shape s;
  s.kind = kind;
  s.size = size;
  s.color = color;
  s.offset = offset;
  return s;
}

class DrawListTest : public ::testing::Test {
 protected:
  std::vector<SolidDraw> solids() {
    std::vector<SolidDraw> out;
    platform::sdl::collectSolids(scene, out);
    return out;
  }
  std::vector<UiItem> widgets() {
    std::vector<UiItem> out;
    platform::sdl::collectWidgets(scene, out);
    return out;
  }
  GameObject& canvas(int sortingOrder) {
    GameObject& object = scene.createObject("Canvas");
    object.addComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
  }
  engine::Image& image(GameObject& parent, Color color, float width = 100.0f) {
    auto& widget = scene.createObject("image", &parent).addComponent<engine::Image>();
    widget.color = color;
    widget.width = width;
    return widget;
  }

  engine::Scene scene{"Draw"};
};

TEST_F(DrawListTest, ShapesGoIntoTheWorldThroughTheirObjectsTransform) {
  GameObject& object = scene.createObject("Box");
  object.transform().setPosition({0, 1, 2});
  object.transform().setLocalScale({2, 2, 2});
  object.addComponent<engine::ShapeRenderer>().add(
      shape(engine::ShapeKind::Box, {1, 1, 1}, kRed, {0.5f, 0, 0}));
  const auto drawn = solids();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].mesh, MeshKind::Box);
  EXPECT_EQ(drawn[0].color, kRed);
  const Vec3 corner = drawn[0].model.transformPoint({0.5f, 0.5f, 0.5f});
  EXPECT_FLOAT_EQ(corner.x, 2.0f);  // offset 0.5 + half size 0.5, doubled
  EXPECT_FLOAT_EQ(corner.y, 2.0f);
  EXPECT_FLOAT_EQ(corner.z, 3.0f);
}

// End to end a capsule is as long as its size says, domes included, and as wide all along.
TEST_F(DrawListTest, ACapsuleIsATubeBetweenTwoDomes) {
  scene.createObject("Arm").addComponent<engine::ShapeRenderer>().add(
      shape(engine::ShapeKind::Capsule, {0.2f, 1.0f, 0.2f}));
  const auto drawn = solids();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].mesh, MeshKind::Tube);
  float top = -10.0f, bottom = 10.0f;
  for (const SolidDraw& d : drawn) {
    const platform::sdl::MeshData mesh = platform::sdl::makeMesh(d.mesh);
    float highest = -10.0f, lowest = 10.0f;
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
      const Vec3 p =
          d.model.transformPoint({mesh.vertices[v * 6], mesh.vertices[v * 6 + 1], mesh.vertices[v * 6 + 2]});
      EXPECT_LE(std::hypot(p.x, p.z), 0.1f + 1e-5f);
      highest = std::max(highest, p.y);
      lowest = std::min(lowest, p.y);
    }
    top = std::max(top, highest);
    bottom = std::min(bottom, lowest);
    if (d.mesh == MeshKind::Dome) {
      EXPECT_NEAR(highest - lowest, 0.1f, 1e-5f);  // a radius high
    }
  }
  EXPECT_NEAR(top, 0.5f, 1e-5f);
  EXPECT_NEAR(bottom, -0.5f, 1e-5f);
  EXPECT_EQ(drawn[1].mesh, MeshKind::Dome);
  EXPECT_EQ(drawn[2].mesh, MeshKind::Dome);
  // One centre for all three parts, so they are cut to one grain and their rims meet.
  for (const SolidDraw& d : drawn) {
    EXPECT_NEAR(engine::length(d.shapeCentre - drawn[0].shapeCentre), 0.0f, 1e-6f);
  }
}

// A body small on the picture is drawn with its far model, a large one and one without a far
// model with its full model.
TEST(FarModel, IsDrawnWhenTheBodyIsSmallOnThePicture) {
  const auto full = std::make_shared<engine::SkinnedModel>();
  const auto far = std::make_shared<engine::SkinnedModel>();
  platform::sdl::SkinDraw fighter;
  fighter.model = full;
  fighter.farModel = far;
  platform::sdl::SkinDraw single;
  single.model = full;
  struct Case {
    const platform::sdl::SkinDraw* body;
    float pixels;
    std::shared_ptr<engine::SkinnedModel> drawn;
  };
  for (const Case& c :
       {Case{&fighter, 180.0f, far}, Case{&fighter, 299.0f, far}, Case{&fighter, 300.0f, full},
        Case{&fighter, 900.0f, full}, Case{&single, 10.0f, full}}) {
    EXPECT_EQ(platform::sdl::modelForSize(*c.body, c.pixels), c.drawn) << c.pixels;
  }
}

// A two-joint body: a joint's matrix takes a rest-pose point about that joint to the same point
// about its bone as the bone stands now, stretched by the joint's scale; a hidden body is left out.
TEST_F(DrawListTest, ASkinnedBodysJointsFollowTheirBonesFromTheRestPose) {
  auto model = std::make_shared<engine::SkinnedModel>();
  model->joints = {"Hips", "LeftUpperArm"};
  model->restJoints = {{0, 1, 0}, {-0.2f, 1.5f, 0}};
  GameObject& root = scene.createObject("Fighter");
  GameObject& hips = scene.createObject("Hips", &root);
  GameObject& arm = scene.createObject("LeftUpperArm", &hips);
  root.transform().setLocalPosition({3, 0, 0});
  hips.transform().setLocalPosition({0, 1.1f, 0});
  arm.transform().setLocalPosition({-0.25f, 0.5f, 0});
  arm.transform().setLocalRotation(engine::Quat::euler({0, 0, 90}));  // the arm let down
  auto& skin = root.addComponent<engine::SkinnedMeshRenderer>();
  skin.model = model;
  skin.joints = {{&hips.transform(), Vec3::one()}, {&arm.transform(), {2, 1, 1}}};
  skin.palette[1] = kRed;

  std::vector<platform::sdl::SkinDraw> drawn;
  platform::sdl::collectSkins(scene, drawn);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].model, model);
  EXPECT_EQ(drawn[0].palette[1], kRed);
  EXPECT_FALSE(drawn[0].crowd) << "a body is drawn on its own unless it is one of a crowd";
  const auto near = [](Vec3 a, Vec3 b) { return engine::distance(a, b) < 1e-5f; };
  EXPECT_TRUE(near(drawn[0].joints[0].transformPoint({0, 1.2f, 0}), {3, 1.3f, 0}));
  EXPECT_TRUE(near(drawn[0].centre, {3, 1.1f, 0})) << "round the first joint";
  // 0.1 m out along the arm at rest is 0.2 m (scaled) down the let-down arm from its shoulder.
  const Vec3 shoulder = arm.transform().position();
  const Vec3 hand = drawn[0].joints[1].transformPoint({-0.3f, 1.5f, 0});
  EXPECT_TRUE(near(drawn[0].joints[1].transformPoint(model->restJoints[1]), shoulder));
  EXPECT_NEAR(engine::distance(hand, shoulder), 0.2f, 1e-5f);
  EXPECT_NEAR(std::fabs(hand.y - shoulder.y), 0.2f, 1e-5f) << "along the bone as it is turned now";

  skin.crowd = true;
  platform::sdl::collectSkins(scene, drawn);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(drawn[0].crowd);

  root.setActive(false);
  platform::sdl::collectSkins(scene, drawn);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(DrawListTest, OnlyActiveObjectsWithShapesAreDrawn) {
  scene.createObject("Table").addComponent<engine::Collider>();  // collides, but shows nothing
  GameObject& stored = scene.createObject("Stored");
  stored.addComponent<engine::ShapeRenderer>().add(shape(engine::ShapeKind::Box, Vec3::one(), kRed));
  stored.setActive(false);
  scene.createObject("Painted").addComponent<engine::ShapeRenderer>().add(
      shape(engine::ShapeKind::Box, Vec3::one(), kRed));
  const auto drawn = solids();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, kRed);
}

TEST_F(DrawListTest, LightsAreCappedAndASceneWithoutOneGetsAKeyLight) {
  const Vec3 eye{0, 1, -5}, forward{0, 0, 1};
  std::vector<platform::sdl::LightDraw> lights;
  platform::sdl::collectLights(scene, eye, forward, 4, lights);
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_TRUE(lights[0].directional);

  // Lights that are there but dark for the moment leave the scene dark: no key light stands in.
  auto& off = scene.createObject("Beacon").addComponent<engine::Light>();
  off.intensity = 0.0f;
  auto& disabled = scene.createObject("Lamp").addComponent<engine::Light>();
  disabled.setEnabled(false);
  platform::sdl::collectLights(scene, eye, forward, 4, lights);
  EXPECT_TRUE(lights.empty());

  for (int i = 0; i < 6; ++i) {
    auto& light = scene.createObject("Lamp").addComponent<engine::Light>();
    light.intensity = 2.0f;
    light.color = {0.5f, 0.25f, 1.0f, 1.0f};
  }
  platform::sdl::collectLights(scene, eye, forward, 4, lights);
  ASSERT_EQ(lights.size(), 4u);
  EXPECT_FALSE(lights[0].directional);
  EXPECT_FLOAT_EQ(lights[0].color.x, 0.5f);  // the colour and the intensity apart
  EXPECT_FLOAT_EQ(lights[0].color.y, 0.25f);
  EXPECT_FLOAT_EQ(lights[0].intensity, 2.0f);
}

// A road at night seen from behind a car, looking down +z: a sun, a police car's beacons ahead
// (one lit, one dark between flashes), street lamps near and far, ahead and behind.
TEST(ChooseLights, TheSunFirstThenThePointLightsThatLightTheViewMost) {
  using platform::sdl::LightDraw;
  const auto point = [](const char* name, Vec3 at, Vec3 color, float intensity, float range) {
    LightDraw l{false, at, {}, color, intensity, range};
    l.direction.x = static_cast<float>(name[0]);  // a tag to tell them apart by
    return l;
  };
  const LightDraw sun{true, {}, {0, -1, 0}, {1, 1, 0.9f}, 1.0f, 0.0f};
  const std::vector<LightDraw> scene = {
      point("f", {0, 5, 300}, {1, 1, 1}, 3.0f, 10.0f),        // far lamp, out of reach of the view
      point("n", {3, 5, 6}, {1, 0.9f, 0.7f}, 3.0f, 12.0f),    // near lamp along the view
      point("r", {0, 1.5f, 4}, {1, 0, 0}, 50.0f, 8.0f),       // the lit beacon, just ahead
      point("b", {0.5f, 1.5f, 4}, {0, 0, 1}, 0.0f, 8.0f),     // the dark one
      point("k", {0, 1, 4}, {0, 0, 0}, 5.0f, 8.0f),           // black: lights nothing
      point("m", {-4, 5, 40}, {1, 0.9f, 0.7f}, 3.0f, 12.0f),  // a lamp far down the road
      point("w", {-4, 3, 12}, {1, 0.9f, 0.7f}, 0.5f, 6.0f),   // a weak lamp
      point("h", {0, 3, -8}, {1, 0.9f, 0.7f}, 3.0f, 10.0f),   // behind the eye, its reach ahead of it
      point("z", {0, 3, -20}, {1, 1, 1}, 3.0f, 10.0f),        // wholly behind the eye
      sun,
  };
  struct Case {
    std::size_t limit;
    std::string want;  // the sun as 's', the others by their tag
  };
  for (const Case& c : {Case{9, "srnhwmf"}, Case{7, "srnhwmf"}, Case{3, "srn"}, Case{1, "s"}, Case{0, ""}}) {
    std::vector<LightDraw> lights = scene;
    platform::sdl::chooseLights(lights, {0, 2, -4}, {0, 0, 1}, c.limit);
    std::string got;
    for (const LightDraw& l : lights) got += l.directional ? 's' : static_cast<char>(l.direction.x);
    EXPECT_EQ(got, c.want) << "limit " << c.limit;
  }
}

// The fall-off within three quarters of a light's range is the one the rooms were lit with, and
// a light no stronger than the knee adds what it always did; past that it eases to nothing at
// the range, and an intense light eases towards the ceiling instead of washing out.
TEST(PointLightFalloff, KeepsTheRoomsLookAndEndsSmoothlyAtTheRange) {
  using platform::sdl::pointLightReach;
  using platform::sdl::pointLightStrength;
  const float range = 8.0f;
  for (float x : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.75f}) {
    EXPECT_NEAR(pointLightReach(x * range, range), std::clamp(1.0f - x, 0.25f, 1.0f), 1e-5f) << x;
  }
  for (float d : {range, range * 1.01f, range * 3}) EXPECT_EQ(pointLightReach(d, range), 0.0f) << d;
  float before = pointLightReach(0.0f, range);
  for (int i = 1; i <= 1000; ++i) {
    const float now = pointLightReach(range * static_cast<float>(i) / 1000.0f, range);
    EXPECT_LE(now, before) << i;
    EXPECT_LT(before - now, 0.01f) << i;  // no step anywhere, the end included
    before = now;
  }
  for (float s : {0.0f, 0.9f, 1.1f, 1.4f, platform::sdl::kLightKnee})
    EXPECT_FLOAT_EQ(pointLightStrength(s), s);
  float previous = platform::sdl::kLightKnee;
  for (float s : {1.6f, 2.0f, 3.0f, 6.0f, 50.0f, 1000.0f}) {
    const float strength = pointLightStrength(s);
    if (s < 10.0f) {
      EXPECT_GT(strength, previous) << s;  // far up it rounds to the ceiling
    }
    EXPECT_LE(strength, platform::sdl::kLightCeiling) << s;
    previous = strength;
  }
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrderAndHiddenWidgetsNotAtAll) {
  constexpr Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};
  GameObject& top = canvas(5);
  image(top, kRed);
  GameObject& bottom = canvas(0);
  image(bottom, kBlue);
  image(bottom, kGreen).gameObject().setActive(false);
  scene.createObject("loose").addComponent<engine::Image>();  // outside any canvas
  const auto drawn = widgets();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].color, kBlue);
  EXPECT_EQ(drawn[1].color, kRed);
}

TEST_F(DrawListTest, FillsFollowTheirAmounts) {
  GameObject& root = canvas(0);
  auto& bar = image(root, kRed, 200.0f);
  bar.fill = engine::FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  auto& dial = image(root, kRed);
  dial.fill = engine::FillMethod::Radial;
  dial.fillAmount = 0.5f;
  auto& empty = image(root, kRed);
  empty.fill = engine::FillMethod::Horizontal;
  empty.fillAmount = 0.0f;
  auto& slider = scene.createObject("slider", &root).addComponent<engine::Slider>();
  slider.width = 400.0f;
  slider.setMaxValue(100.0f);
  slider.setValue(75.0f);
  const auto drawn = widgets();
  ASSERT_EQ(drawn.size(), 4u);  // bar, dial, then the slider's track and fill
  EXPECT_FLOAT_EQ(drawn[0].rect.width, 50.0f);
  EXPECT_FLOAT_EQ(drawn[0].rect.x, bar.screenRect().x);  // fills from the left
  EXPECT_FLOAT_EQ(drawn[1].radialFill, 0.5f);
  EXPECT_FLOAT_EQ(drawn[2].rect.width, 400.0f);
  EXPECT_FLOAT_EQ(drawn[3].rect.width, 300.0f);
}

TEST_F(DrawListTest, ButtonsWithoutAnImageAreStillVisibleAndTextKeepsItsStyle) {
  GameObject& root = canvas(0);
  scene.createObject("plain", &root).addComponent<engine::Button>();
  auto& label = scene.createObject("label", &root).addComponent<engine::Text>();
  label.text = "SLAP";
  label.fontSize = 60;
  label.align = engine::TextAlign::Right;
  scene.createObject("blank", &root).addComponent<engine::Text>();
  const auto drawn = widgets();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, UiItem::Kind::Fill);
  EXPECT_EQ(drawn[1].kind, UiItem::Kind::Text);
  EXPECT_EQ(drawn[1].text, "SLAP");
  EXPECT_EQ(drawn[1].fontSize, 60);
  EXPECT_EQ(drawn[1].align, engine::TextAlign::Right);
}

TEST(AdOverlay, AnOpenViewCoversTheGameAndClosesOnlyOnItsCloseBox) {
  platform::SimulatedAdNetwork network({.initSeconds = 0, .loadSeconds = 0, .watchSeconds = -1});
  platform::sdl::AdOverlay overlay(network);
  EXPECT_FALSE(overlay.tap(10, 10));  // nothing open: the game gets the tap
  network.requestInterstitial({"unit"});
  for (int i = 0; i < 3; ++i) network.pump(0.1f);
  network.showInterstitial("unit");
  ASSERT_TRUE(overlay.viewOpen());
  std::vector<UiItem> drawn;
  overlay.append(drawn);
  ASSERT_FALSE(drawn.empty());
  EXPECT_FLOAT_EQ(drawn[0].rect.width, engine::Canvas::kReferenceWidth);
  EXPECT_TRUE(overlay.tap(960, 540));
  EXPECT_TRUE(overlay.viewOpen());
  const engine::Rect x = platform::sdl::AdOverlay::closeBox();
  EXPECT_TRUE(overlay.tap(x.x + x.width / 2, x.y + x.height / 2));
  EXPECT_FALSE(overlay.viewOpen());
}

}  // namespace

namespace {

// A button that takes no taps greys its image and label; the pressed one darkens both and shrinks
// its image about its own centre, and so does one another finger holds; any other button is drawn
// as it is.
TEST_F(DrawListTest, AButtonLooksItsStateGreyedWhenItTakesNoTapsDarkerAndSmallerWhilePressed) {
  constexpr Color kBlue{0.15f, 0.45f, 0.85f, 1.0f};
  GameObject& root = canvas(0);
  const auto button = [&](float x) -> engine::Button& {
    engine::Image& face = image(root, kBlue, 200.0f);
    face.height = 100.0f;
    face.transform().setLocalPosition({x, 0, 0});
    auto& b = face.gameObject().addComponent<engine::Button>();
    b.width = 200.0f;
    b.height = 100.0f;
    auto& label = scene.createObject("Label", &face.gameObject()).addComponent<engine::Text>();
    label.text = "GO";
    return b;
  };
  button(-400);  // plain
  engine::Button& locked = button(0);
  engine::Button& pressed = button(400);
  locked.interactable = false;
  std::vector<UiItem> out;
  platform::sdl::collectWidgets(scene, out, &pressed.gameObject());
  ASSERT_EQ(out.size(), 6u);
  const UiItem &plainFace = out[0], &plainLabel = out[1], &lockedFace = out[2], &lockedLabel = out[3],
               &pressedFace = out[4], &pressedLabel = out[5];
  EXPECT_EQ(plainFace.color.b, kBlue.b);
  EXPECT_EQ(plainLabel.color.r, 1.0f);
  for (const UiItem* greyed : {&lockedFace, &lockedLabel}) {
    EXPECT_EQ(greyed->color.r, greyed->color.g);
    EXPECT_EQ(greyed->color.g, greyed->color.b);
    EXPECT_LT(greyed->color.a, 1.0f);
  }
  EXPECT_LT(pressedFace.color.b, kBlue.b);
  EXPECT_LT(pressedLabel.color.r, 1.0f);
  EXPECT_LT(pressedFace.rect.width, plainFace.rect.width);
  const auto centreX = [](const engine::Rect& r) { return r.x + r.width / 2; };
  EXPECT_NEAR(centreX(pressedFace.rect), centreX(pressed.screenRect()), 0.01f);
  // A locked button pressed stays greyed and answers nothing.
  std::vector<UiItem> again;
  platform::sdl::collectWidgets(scene, again, &locked.gameObject());
  EXPECT_EQ(again[2].rect.width, lockedFace.rect.width);
  EXPECT_EQ(again[2].color.r, lockedFace.color.r);
  // One held by another finger looks pressed as well, beside the first finger's.
  const engine::GameObject* others[] = {nullptr, &root.transform().children()[0]->gameObject()};
  std::vector<UiItem> both;
  platform::sdl::collectWidgets(scene, both, &pressed.gameObject(), others);
  EXPECT_EQ(both[0].rect.width, pressedFace.rect.width);
  EXPECT_EQ(both[0].color.b, pressedFace.color.b);
  EXPECT_EQ(both[4].rect.width, pressedFace.rect.width);
}

}  // namespace
