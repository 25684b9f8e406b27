#include "scenes/registry/GameTypes.h"

#include "ads/AdvertEventListener.h"
#include "duel/ActiveRagdollController.h"
#include "duel/BlastScript.h"
#include "duel/GamePlay_Script.h"
#include "duel/ParticalsCollion.h"
#include "duel/PlayerScript.h"
#include "duel/RagDoll.h"
#include "duel/RangdollController.h"
#include "duel/RectRotationScript.h"
#include "duel/poses.h"
#include "duel/slap.h"
#include "engine/Reflection.h"
#include "menus/CarSelectionScript.h"
#include "menus/CarSpecification.h"
#include "menus/LevelSelectionScript.h"
#include "menus/LoadingScript.h"
#include "menus/MainMenuScript.h"
#include "menus/SplashScreen.h"
#include "menus/StageEntry.h"
#include "outcome/GameOverScript.h"
#include "presentation/AccessibilitySwitches.h"
#include "presentation/CarSounds.h"
#include "presentation/CarWear.h"
#include "presentation/ChosenMark.h"
#include "presentation/CountingText.h"
#include "presentation/CrashSparks.h"
#include "presentation/Crowd.h"
#include "presentation/CrowdSounds.h"
#include "presentation/DialogMotion.h"
#include "presentation/FighterFace.h"
#include "presentation/GetUp.h"
#include "presentation/HealthBarTrail.h"
#include "presentation/HitStagger.h"
#include "presentation/KeyHints.h"
#include "presentation/KnockoutCue.h"
#include "presentation/LoadingBarMotion.h"
#include "presentation/PowerMessagePlace.h"
#include "presentation/SlapImpact.h"
#include "presentation/SlapReach.h"
#include "presentation/SparkBurst.h"
#include "presentation/StoredCash.h"
#include "presentation/SwingWhoosh.h"
#include "presentation/SwitchLook.h"
#include "presentation/TapToAim.h"
#include "presentation/WinCelebration.h"
#include "scenes/menus/CarShowroom.h"
#include "scenes/stage/DialogSwitch.h"
#include "stage/CarDriver.h"
#include "stage/Countdown.h"
#include "stage/FollowCamera.h"
#include "stage/LevelComplete.h"
#include "stage/Lights.h"
#include "stage/PendulumSwing.h"
#include "stage/PlayerSeat.h"
#include "stage/PointsOnCollision.h"
#include "stage/Radar.h"
#include "stage/StageTimeUp.h"
#include "stage/SteeringWheel.h"
#include "stage/TrafficCar.h"
#include "stage/VirtualJoystick.h"
#include "stage/Walker.h"
#include "stage/revivecheck.h"
#include "stage/tunnelScript.h"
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
  types.add<GamePlay_Script>();
  types.add<PlayerScript>();
  types.add<slap>();
  types.add<GameOverScript>();
  types.add<SplashScreen>();
  types.add<LoadingScript>();
  types.add<AdvertEventListener>();
  types.add<CarSpecification>();
  types.add<CarSelectionScript>();
  types.add<CarShowroom>();
  types.add<presentation::SparkBurst>();
  types.add<presentation::HealthBarTrail>();
  types.add<presentation::KnockoutCue>();
  types.add<presentation::GetUp>();
  types.add<presentation::Crowd>();
  types.add<presentation::SlapImpact>();
  types.add<presentation::PowerMessagePlace>();
  types.add<presentation::SlapReach>();
  types.add<presentation::HitStagger>();
  types.add<presentation::CarWear>();
  types.add<presentation::CrashSparks>();
  types.add<presentation::CountingText>();
  types.add<presentation::StoredCash>();
  types.add<presentation::KeyHints>();
  types.add<presentation::DialogMotion>();
  types.add<presentation::WinCelebration>();
  types.add<presentation::LoadingBarMotion>();
  types.add<presentation::SwitchLook>();
  types.add<presentation::ChosenMark>();
  types.add<presentation::SwingWhoosh>();
  types.add<presentation::CrowdSounds>();
  types.add<presentation::CarSounds>();
  types.add<DialogSwitch>();
  types.add<MainMenuScript>();
  types.add<LevelSelectionScript>();
  types.add<Countdown>();
  types.add<PointsOnCollision>();
  types.add<LevelComplete>();
  types.add<tunnelScript>();
  types.add<revivecheck>();
  types.add<TrafficCar>();
  types.add<Lights>();
  types.add<StageTimeUp>();
  types.add<StageEntry>();
  types.add<VirtualJoystick>();
  types.add<Walker>();
  types.add<FollowCamera>();
  types.add<SteeringWheel>();
  types.add<CarDriver>();
  types.add<PlayerSeat>();
  types.add<Radar>();
  types.add<PendulumSwing>();
  types.add<AccessibilitySwitches>();
  types.add<TapToAim>();
  types.add<presentation::FighterFace>();  // drawn only: blinks, a snap of the head, red cheeks
}
