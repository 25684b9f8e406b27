// The crowd drawn one call a model looks as it did drawn one call a body: spectators of the three
// builds, each in colours and a pose of its own, some within a lamp's reach and the others not,
// pictured both ways, must give the same picture to the byte. More of them wear one build than one
// uniform block holds on any driver, so a model's bodies come in more than one batch. Needs video
// with GL ES 3 and skips itself without.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"
#include "engine/SkinnedMeshRenderer.h"
#include "scenes/kit/Characters.h"
#include "scenes/kit/FighterBody.h"
#include "scenes/kit/HumanoidKit.h"
#include "window/SuiteWindow.h"

namespace {

using engine::Color;
using engine::HumanBone;
using engine::Vec3;

constexpr int kColumns = 8, kRows = 6;

class CrowdDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_.open(640, 360); }
  static void TearDownTestSuite() { window_.close(); }
  void SetUp() override {
    if (!window_.ready()) GTEST_SKIP() << "no GL ES 3 window: " << window_.unavailable();
  }
  static inline test::SuiteWindow window_;
};

scenes::Look lookFor(int i) {
  const auto unit = [i](int k) { return static_cast<float>((i * k) % 11) / 10.0f; };
  scenes::Look look{};
  look.name = "Spectator";
  look.skin = {0.5f + 0.4f * unit(3), 0.4f + 0.3f * unit(3), 0.3f, 1};
  look.shirt = {unit(5), unit(7), unit(2), 1};
  look.trousers = {0.2f, 0.2f + 0.3f * unit(4), 0.5f, 1};
  look.hair = {unit(6) * 0.5f, 0.2f, 0.1f, 1};
  look.shoes = {0.1f, 0.1f, 0.1f, 1};
  look.accent = {1, unit(9), 0.2f, 1};
  look.pattern = i % 3 == 0 ? scenes::Pattern::Belt : scenes::Pattern::Plain;
  // Three in four of average build (36 of 48, where a block holds at most 32), each a little taller
  // or shorter.
  const float build = i % 8 == 0 ? 0.85f : i % 8 == 4 ? 1.3f : 1.0f;
  look.proportions = {0.9f + 0.2f * unit(8), build, 1.0f};
  return look;
}

void buildCrowd(engine::Scene& scene) {
  engine::GameObject& camera = scene.createObject("Main Camera");
  camera.transform().setPosition({0, 3.5f, -6});
  camera.transform().setRotation(engine::Quat::euler({18, 0, 0}));
  engine::GameObject& sun = scene.createObject("Sun");
  sun.transform().setRotation(engine::Quat::euler({50, 30, 0}));
  auto& key = sun.addComponent<engine::Light>();
  key.kind = engine::LightKind::Directional;
  key.intensity = 0.8f;
  engine::GameObject& lamp = scene.createObject("Lamp");
  lamp.transform().setPosition({-3, 2, 2});
  auto& glow = lamp.addComponent<engine::Light>();
  glow.color = {1.0f, 0.5f, 0.2f, 1};
  glow.intensity = 3.0f;
  glow.range = 3.0f;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const scenes::Look look = lookFor(i);
    const scenes::Humanoid body = scenes::buildSkeleton(scene, "Spectator", nullptr, look.proportions);
    scenes::dressBody(body, look, scenes::BodyDetail::Crowd);
    const float x = -5.25f + 1.5f * static_cast<float>(i % kColumns);
    const float z = 1.6f * static_cast<float>(i / kColumns);
    body.root->transform().setLocalPosition({x, 0, z});
    body.root->transform().setLocalEulerAngles({0, 180.0f + 7.0f * static_cast<float>(i % 5), 0});
    const auto turn = [&body](HumanBone bone, Vec3 degrees) {
      body.bone(bone)->setLocalEulerAngles(degrees);
    };
    const float swing = static_cast<float>(i % 7) * 10.0f;
    turn(HumanBone::Spine, {swing / 4, 0, 0});
    turn(HumanBone::Head, {0, swing - 30, 0});
    turn(HumanBone::LeftUpperArm, {-swing, 0, 70});
    turn(HumanBone::LeftLowerArm, {0, swing, 0});
    turn(HumanBone::RightUpperArm, {0, 0, -20 - swing});
    turn(HumanBone::RightLowerArm, {0, -40, 0});
  }
}

TEST_F(CrowdDrawing, OneCallAModelGivesThePictureOfOneCallABody) {
  engine::Scene scene("Crowd");
  buildCrowd(scene);
  std::vector<engine::SkinnedMeshRenderer*> skins;
  for (const engine::GameObject* root : scene.roots()) {
    if (auto* skin = root->getComponent<engine::SkinnedMeshRenderer>()) skins.push_back(skin);
  }
  ASSERT_EQ(skins.size(), static_cast<std::size_t>(kColumns * kRows));
  const auto picture = [&](bool crowd) {
    for (engine::SkinnedMeshRenderer* skin : skins) skin->crowd = crowd;
    return window_.paint(scene);
  };
  const platform::sdl::RgbImage alone = picture(false), together = picture(true);
  const platform::sdl::RgbImage empty = [&] {
    for (engine::SkinnedMeshRenderer* skin : skins) skin->gameObject().setActive(false);
    return window_.paint(scene);
  }();
  ASSERT_EQ(alone.pixels.size(), together.pixels.size());
  std::size_t differ = 0, bodies = 0;
  for (std::size_t p = 0; p < alone.pixels.size(); p += 3) {
    bool same = true, body = false;
    for (std::size_t c = 0; c < 3; ++c) {
      same = same && alone.pixels[p + c] == together.pixels[p + c];
      body = body || alone.pixels[p + c] != empty.pixels[p + c];
    }
    differ += same ? 0 : 1;
    bodies += body ? 1 : 0;
  }
  EXPECT_GT(bodies, alone.pixels.size() / 3 / 10) << "the crowd should fill a tenth of the picture at least";
  EXPECT_EQ(differ, 0u) << "of " << bodies << " pixels of bodies";
}

}  // namespace
