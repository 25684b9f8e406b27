#include "presentation/PowerMessagePlace.h"

#include <algorithm>

#include "duel/GamePlay_Script.h"
#include "duel/PlayerScript.h"
#include "duel/slap.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "presentation/SlapImpact.h"

namespace presentation {
namespace {

constexpr float kAboveFace = 230.0f;  // reference pixels from the face's centre to the words'
constexpr float kMargin = 20.0f;
constexpr float kBesideFace = 110.0f;    // from the face's centre to the words' near edge
constexpr float kUnderTheBars = 330.0f;  // from the screen's top: the duel's bars and buttons

}  // namespace

void PowerMessagePlace::lateUpdate() {
  PlayerScript* player = match ? match->Plyrscript : nullptr;
  slap* opponent = player ? player->opponentScrip : nullptr;
  if (!opponent || !opponent->headIK) return;
  const engine::GameObject* camera = gameObject().scene().find("Main Camera");
  const engine::Vec3 face =
      SlapImpact::onCanvas(opponent->headIK->transform().position(), camera ? &camera->transform() : nullptr);
  const engine::ScreenShape& screen = engine::screenShape();
  const float halfW = std::max(0.0f, screen.referenceWidth() / 2.0f - width / 2.0f - kMargin);
  const float top = screen.referenceHeight() / 2.0f - height / 2.0f - kUnderTheBars;
  // Above the face where the bars leave room (a tall screen), else beside it, across from the
  // damage number, which takes the side away from the middle.
  engine::Vec3 at{face.x, face.y + kAboveFace, 0.0f};
  if (at.y > top) {
    const float side = face.x >= 0.0f ? -1.0f : 1.0f;
    at = {face.x + side * (width / 2.0f + kBesideFace), std::min(face.y, top), 0.0f};
  }
  at.x = std::clamp(at.x, -halfW, halfW);
  transform().setLocalPosition(at);
}

void PowerMessagePlace::describe(engine::TypeBuilder<PowerMessagePlace>& type) {
  type.field("match", &PowerMessagePlace::match);
}

}  // namespace presentation
