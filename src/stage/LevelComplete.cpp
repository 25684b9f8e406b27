/*
 * Finds the match controller at start, then waits for the car to touch the finish. That contact
 * turns the distance and the damage into two amounts, shows them in the dialog's texts, adds their
 * sum to the stored cash and swaps the car's controls for the dialog.
 */
#include "stage/LevelComplete.h"

#include <string>

#include "duel/GamePlay_Script.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "platform/PrefsStore.h"
#include "stage/MatchControllerLookup.h"
#include "state/PrefsKeys.h"

namespace {

std::string dollars(int amount) {
  std::string text = "$";
  text += engine::toText(amount);
  return text;
}

}  // namespace

int LevelComplete::distanceAward(float distance) {
  // For example, 600 pays 570, 900 pays 700 and 300 pays 400.
  if (distance > 500.0f && distance < 850.0f) return 570;
  if (distance > 850.0f) return 700;
  return 400;
}

int LevelComplete::damageAward(int damage) {
  // For example, 12 pays 300, 60 pays 200 and 75 pays 150. The ranges do not overlap, so the order
  // of the tests does not matter.
  if (damage >= 1 && damage <= 49) return 300;
  if (damage >= 51 && damage <= 69) return 200;
  if (damage >= 71 && damage <= 79) return 150;
  return 70;
}

void LevelComplete::start() {
  // Looked up here instead of wired, so both pointers are null until start() has run.
  CarSelection = stage::findMatchControllerObject(gameObject().scene());
  sc = stage::findMatchController(gameObject().scene());
}

void LevelComplete::onCollisionEnter(const engine::Collision& collision) {
  // The scene check makes sure the match controller is there; this only keeps the step safe.
  if (collision.other->tag() != "Environment" || !levelComplate || !sc) return;
  platform::PrefsStore& store = platform::PrefsStore::active();
  // Read at the moment of payment, so cash earned or spent since the scene began is not
  // overwritten by an older amount.
  currentCash = store.getInt(keys::cash);
  // Cleared as the payment begins; nothing in this class sets it again, so further contacts with
  // the finish return at the check above.
  levelComplate = false;

  // The straight line from the start point to the car at the moment of contact, not the length of
  // the route driven.
  const float distance = engine::distance(point->position(), gameObject().transform().position());
  distanceCovered_Text->text = engine::toText(distance) + "m";
  const int forDistance = distanceAward(distance);
  // CarDriver rounds the damage down to a whole percentage, so 49.9% arrives as 49 and pays 300.
  const int forDamage = damageAward(sc->damage);
  // A distance of 900 with 12% damage gives 700 + 300 = 1000.
  const int total = forDistance + forDamage;
  distanceCash_Text->text = dollars(forDistance);
  damagePercentage_Text->text = engine::toText(sc->damage) + "%";
  damageCash_Text->text = engine::toText(forDamage);
  totalCash_Text->text = dollars(total);

  currentCash += total;
  store.setInt(keys::cash, currentCash);
  store.save();

  sc->CarControls->setActive(false);
  dialogLevelComplete->setActive(true);
}

void LevelComplete::disableDialog() { dialogLevelComplete->setActive(false); }

void LevelComplete::describe(engine::TypeBuilder<LevelComplete>& type) {
  using L = LevelComplete;
  type.field("dialogLevelComplete", &L::dialogLevelComplete)
      .field("point", &L::point)
      .field("CarSelection", &L::CarSelection)
      .readOnly()
      .field("sc", &L::sc)
      .optional()  // found at start
      .field("currentCash", &L::currentCash)
      .readOnly()
      .field("damagePercentage_Text", &L::damagePercentage_Text)
      .field("damageCash_Text", &L::damageCash_Text)
      .field("distanceCovered_Text", &L::distanceCovered_Text)
      .field("distanceCash_Text", &L::distanceCash_Text)
      .field("totalCash_Text", &L::totalCash_Text)
      .field("rcc_Camera", &L::rcc_Camera)
      .field("tunnelCamera", &L::tunnelCamera)
      .field("levelComplate", &L::levelComplate)
      .readOnly()
      .operation("disableDialog", &L::disableDialog);
  // Checks the scene instead of the sc field, which is still empty before start().
  type.check([](const L& l) { return stage::missingMatchController(l.gameObject().scene()); });
}
