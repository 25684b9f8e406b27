/*
 * Turns the tag of whatever the car touches into points, a failed level or the story end. Solid
 * hits come in through onCollisionEnter, which works at any time; zones come in through
 * onTriggerEnter, which ignores them until the game has started. Both report a failure through
 * gameover.
 */
#include "stage/PointsOnCollision.h"

#include <array>
#include <string_view>

#include "duel/GamePlay_Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "outcome/GameOverScript.h"
#include "state/GameConstants.h"

namespace {

struct PropPoints {
  std::string_view tag;
  int points;
};

constexpr std::array<PropPoints, 5> kProps = {{
    {"Barels", 10},
    {"Barels01", 10},
    {"Football", 5},
    {"CrashStop", 5},
    {"RoadCones", 5},
}};

}  // namespace

// The pendulum fails the level on every hit, also once it has failed.
void PointsOnCollision::onCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = collision.other->tag();
  for (const PropPoints& prop : kProps) {
    // The tags in the table all differ, so one hit scores at most once. From 0, a hit on "Barels"
    // and then one on "Football" show 10 and then 15.
    if (tag != prop.tag) continue;
    count += prop.points;
    PointsGained->text = engine::toText(count);
  }
  if (tag == "Pendulum") {
    engine::Debug::log("Level Fail");
    gameover->LevelFailed();
  }
}

void PointsOnCollision::onTriggerEnter(const engine::Collision& collision) {
  if (!GameConstants::isGameStarted) return;
  const std::string& tag = collision.other->tag();
  if (tag == "Destination") {
    engine::Debug::log("Finish");
  } else if (tag == "Fall") {
    gameover->LevelFailed();
  } else if (tag == "Stunt" && once) {
    // Nothing in this class raises once again, so a later entry into the zone neither freezes the
    // game nor opens the dialog.
    engine::Time::setTimeScale(0.0f);
    once = false;
    gameover->StoryEndDialog->setActive(true);
  }
}

void PointsOnCollision::describe(engine::TypeBuilder<PointsOnCollision>& type) {
  using P = PointsOnCollision;
  type.field("PointsGained", &P::PointsGained)
      .field("count", &P::count)
      .readOnly()
      .field("gameplay", &P::gameplay)
      .field("gameover", &P::gameover)
      .field("countDownText", &P::countDownText)
      .field("once", &P::once)
      .readOnly();
}
