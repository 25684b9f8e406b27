#include "app/Portraits.h"

#include <chrono>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "platform/sdl/FramePainter.h"
#include "scenes/kit/Characters.h"

namespace app {
namespace {

using engine::Vec3;

// Takes the opponent's slap clip event, which a fighter's controller insists someone takes; the
// portrait's fighter never plays it.
class PortraitSitter : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(PortraitSitter)
 public:
  void Damage() {}
  static void describe(engine::TypeBuilder<PortraitSitter>& t) {
    t.operation("Damage", &PortraitSitter::Damage);
  }
};

// A little to one side of the face, so the nose and the hat show their shape, looking at the
// chin; far enough back that broad shoulders fit.
constexpr Vec3 kEyeFromFace{0.15f, 0.0f, 0.7f};
constexpr Vec3 kLookFromFace{0.0f, -0.05f, 0.0f};
constexpr Vec3 kLampFromFace{0.6f, 0.7f, 1.4f};

// The built fighter spreads its arms level; hanging, they leave the picture to the shoulders.
void lowerArms(const scenes::Humanoid& body) {
  using engine::HumanBone;
  for (const auto& [upper, lower] : {std::pair{HumanBone::LeftUpperArm, HumanBone::LeftLowerArm},
                                     std::pair{HumanBone::RightUpperArm, HumanBone::RightLowerArm}}) {
    engine::Transform& shoulder = *body.bone(upper);
    const Vec3 along = engine::normalized(body.bone(lower)->position() - shoulder.position());
    const Vec3 hanging = engine::normalized(Vec3{along.x > 0 ? 0.3f : -0.3f, -1.0f, 0.0f});
    shoulder.setRotation(engine::normalized(engine::Quat::fromTo(along, hanging) * shoulder.rotation()));
  }
}

engine::Color backdrop(const scenes::Look& look) {
  constexpr engine::Color kRoom{0.2f, 0.23f, 0.3f, 1.0f};
  const engine::Color a = look.accent;
  return {0.65f * kRoom.r + 0.35f * a.r, 0.65f * kRoom.g + 0.35f * a.g, 0.65f * kRoom.b + 0.35f * a.b, 1.0f};
}

void sit(platform::sdl::FramePainter& painter, bool opponent, int index) {
  engine::Scene studio{"Portrait"};
  const scenes::Fighter fighter =
      opponent ? scenes::buildOpponent(
                     studio, index, nullptr,
                     [](const scenes::Fighter& built) { built.body.root->addComponent<PortraitSitter>(); })
               : scenes::buildCharacter(studio, index);
  lowerArms(fighter.body);
  const Vec3 face = fighter.face->transform().position();
  studio.sky = backdrop(*fighter.look);

  engine::GameObject& camera = studio.createObject("Main Camera");
  camera.transform().setPosition(face + kEyeFromFace);
  camera.transform().setRotation(engine::lookRotation(kLookFromFace - kEyeFromFace));
  engine::GameObject& lamp = studio.createObject("Lamp");
  lamp.transform().setPosition(face + kLampFromFace);
  auto& light = lamp.addComponent<engine::Light>();
  light.intensity = 1.0f;
  light.range = 6.0f;
  painter.keepPicture(std::string(fighter.look->portrait), studio, kPortraitPixels);
}

}  // namespace

double keepPortraits(platform::sdl::FramePainter& painter) {
  const auto start = std::chrono::steady_clock::now();
  engine::TypeRegistry::instance().add<PortraitSitter>();
  for (int i = 0; i < scenes::kCharacterCount; ++i) sit(painter, false, i);
  for (int i = 0; i < scenes::kOpponentCount; ++i) sit(painter, true, i);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace app
