#include "scenes/GameTypes.h"

#include "duel/ActiveRagdollController.h"
#include "duel/BlastScript.h"
#include "duel/ParticalsCollion.h"
#include "duel/RagDoll.h"
#include "duel/RangdollController.h"
#include "duel/RectRotationScript.h"
#include "duel/poses.h"
#include "engine/Reflection.h"
#include "state/SoundManagerScript.h"

void registerGameTypes() {
  auto& types = engine::TypeRegistry::instance();
  types.add<SoundManagerScript>();
  types.add<RangdollController>();
  types.add<RagDoll>();
  types.add<poses>();
  types.add<ActiveRagdollController>();
  types.add<RectRotationScript>();
  types.add<ParticalsCollion>();
  types.add<BlastScript>();
}
