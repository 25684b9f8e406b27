// The duel's presentation (the drain of the health bars, the counted cash, the hit's sparks, its
// number, its requests for a hit-stop and a shake, and the knock-out cues of the window's replay)
// only reads the game: a fixed-seed autoplay session traces the same lines byte for byte with it
// built into the scenes and without.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/TraceWriter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Presentation.h"
#include "platform/ReplayCue.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "presentation/CountingText.h"
#include "presentation/HealthBarTrail.h"
#include "presentation/HitStagger.h"
#include "presentation/KnockoutCue.h"
#include "presentation/SlapImpact.h"
#include "presentation/SlapReach.h"
#include "presentation/SparkBurst.h"
#include "scenes/registry/SceneList.h"

namespace {

struct Session {
  std::string trace;
  std::set<std::string> seen;      // the presentation components met on the way
  int knockOuts = 0, decided = 0;  // what the replay's cue told the window
};

void notePresentation(const engine::Scene& scene, std::set<std::string>& seen) {
  for (const engine::GameObject* object : scene.allObjects()) {
    if (object->getComponent<presentation::SlapImpact>()) seen.insert("SlapImpact");
    if (object->getComponent<presentation::HealthBarTrail>()) seen.insert("HealthBarTrail");
    if (object->getComponent<presentation::CountingText>()) seen.insert("CountingText");
    if (object->getComponent<presentation::KnockoutCue>()) seen.insert("KnockoutCue");
    if (object->getComponent<presentation::SlapReach>()) seen.insert("SlapReach");
    if (object->getComponent<presentation::HitStagger>()) seen.insert("HitStagger");
    if (const auto* burst = object->getComponent<presentation::SparkBurst>(); burst && burst->slapHit)
      seen.insert("SparkBurst");
  }
}

Session autoplay(bool effects) {
  platform::presentationSettings().effects = effects;
  platform::screenFeel().take();
  platform::replayCue().take();
  platform::TempStore store;
  platform::SimulatedAdNetwork ads;
  platform::HeadlessDevice device;
  Session out;
  {
    app::GameSession session({.storeFile = store.file(),
                              .scenes = scenes::gameScenes(),
                              .seed = 7,
                              .device = &device,
                              .ads = &ads});
    std::ostringstream trace;
    {
      app::TraceWriter writer(trace);
      session.boot();
      app::AutoPlayer player(session, 2, 7);
      for (long step = 0; player.step(); ++step) {
        if (step % 5 == 0 && session.engine().scene()) notePresentation(*session.engine().scene(), out.seen);
        const platform::ReplayCue::Requests cued = platform::replayCue().take();
        out.knockOuts += cued.knockedOut ? 1 : 0;
        out.decided += cued.decided ? 1 : 0;
      }
    }
    session.saveOnExit();
    out.trace = trace.str();
  }
  platform::presentationSettings().effects = true;
  return out;
}

TEST(DuelPresentation, ChangesNoLineOfAnAutoplayTraceAndIsThereOnlyWhenSwitchedOn) {
  const Session on = autoplay(true);
  const Session off = autoplay(false);
  ASSERT_NE(on.trace.find("scene GamePlay"), std::string::npos) << "the session never reached a duel";
  ASSERT_NE(on.trace.find("sound hornStart"), std::string::npos) << "no slap landed";
  EXPECT_TRUE(on.trace == off.trace) << "the presentation changed the trace";
  EXPECT_EQ(on.seen, (std::set<std::string>{"CountingText", "HealthBarTrail", "HitStagger", "KnockoutCue",
                                            "SlapImpact", "SlapReach", "SparkBurst"}));
  EXPECT_TRUE(off.seen.empty());
  // Both duels ended in a knock-out the window would replay; without the presentation, no cue.
  EXPECT_GE(on.knockOuts, 2);
  EXPECT_EQ(on.decided, 2);
  EXPECT_EQ(off.knockOuts + off.decided, 0);
}

TEST(DuelPresentation, ColoursADamageNumberByTheAccuracyBandOfTheRelease) {
  struct Case {
    float x;
    float green;  // the band's colour, told apart by its green channel
  };
  const engine::Color good = presentation::SlapImpact::accuracyColor(0.0f);
  const engine::Color meh = presentation::SlapImpact::accuracyColor(-46.0f);
  const engine::Color poor = presentation::SlapImpact::accuracyColor(-137.0f);
  EXPECT_GT(good.g, meh.g);
  EXPECT_GT(meh.g, poor.g);
  for (const Case& c : {Case{31.9f, good.g}, Case{32.0f, meh.g}, Case{120.0f, meh.g}, Case{120.1f, poor.g},
                        Case{-136.0f, meh.g}, Case{-200.0f, poor.g}})
    EXPECT_EQ(presentation::SlapImpact::accuracyColor(c.x).g, c.green) << "at " << c.x;
}

}  // namespace
