// The fighters' faces are drawn only: a seeded autoplay duel prints the same trace, byte for
// byte, whether the faces live or every one of them is switched off before it can run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/TraceWriter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "presentation/FighterFace.h"
#include "scenes/registry/SceneList.h"
#include "support/TestScene.h"

namespace {

struct Played {
  std::string trace;
  float hottestCheek = 0.0f;  // what the faces did, to show they were alive
  int facesSeen = 0;
};

Played autoplay(bool faces) {
  platform::TempStore temp;
  platform::SimulatedAdNetwork ads;
  platform::HeadlessDevice device;
  app::GameSession session(
      {.storeFile = temp.file(), .scenes = scenes::gameScenes(), .seed = 1, .device = &device, .ads = &ads});
  std::ostringstream out;
  Played run;
  {
    app::TraceWriter trace(out);
    app::AutoPlayer player(session, 1, 1);
    session.boot();
    // After every frame, as a new scene can have come in: no face of the silent run ever updates.
    const auto visitFaces = [&] {
      engine::Scene* scene = session.engine().scene();
      if (!scene) return;
      for (presentation::FighterFace* face : test::all<presentation::FighterFace>(*scene)) {
        ++run.facesSeen;
        if (!faces) face->setEnabled(false);
        run.hottestCheek = std::max(run.hottestCheek, face->heat());
      }
    };
    visitFaces();
    while (player.step()) visitFaces();
  }
  run.trace = out.str();
  return run;
}

TEST(FighterFacesTrace, ADuelPrintsTheSameWithTheFacesOff) {
  const Played live = autoplay(true);
  const Played silent = autoplay(false);
  ASSERT_GT(live.facesSeen, 0);
  EXPECT_GT(live.hottestCheek, 0.0f) << "no face saw a slap: the duel did not test them";
  EXPECT_EQ(silent.hottestCheek, 0.0f);
  EXPECT_GT(live.trace.size(), 1000u);
  EXPECT_TRUE(live.trace == silent.trace) << "the faces changed the trace";
}

}  // namespace
