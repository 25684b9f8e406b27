#include "app/ReplayRun.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "app/GameSession.h"
#include "app/ReplayPlayer.h"
#include "app/ScenarioRunner.h"
#include "app/TraceWriter.h"
#include "platform/Device.h"
#include "platform/TempStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/CanvasInput.h"
#include "scenes/registry/GameTypes.h"
#include "scenes/registry/SceneList.h"

namespace app {

std::vector<std::string> gameSceneNames() {
  std::vector<std::string> names;
  for (const engine::SceneEntry& entry : scenes::gameScenes()) names.push_back(entry.name);
  return names;
}

Replay loadReplay(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the replay file " + file);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) throw std::runtime_error("cannot read the replay file " + file);
  registerGameTypes();  // the inputs name the game's classes
  return readReplay(text, gameSceneNames());
}

int runReplay(const std::string& file) {
  constexpr int kBadFile = 2;
  std::optional<Replay> replay;
  try {
    replay = loadReplay(file);
  } catch (const std::exception& e) {
    std::cerr << "slapduel: replay " << file << ": " << e.what() << '\n';
    return kBadFile;
  }
  try {
    const platform::TempStore store;
    writeStartingStore(store.file(), *replay);
    platform::SimulatedAdNetwork ads(replayAdTimings(*replay));
    platform::HeadlessDevice device;
    GameSession session({.storeFile = store.file(),
                         .scenes = scenes::gameScenes(),
                         .seed = replay->seed,
                         .device = &device,
                         .ads = &ads});
    ScenarioRunner runner(session, ads);
    platform::sdl::AdOverlay overlay(ads);  // a window's taps on an advert close it here too
    platform::sdl::CanvasInput canvas(session.engine().scenes(), &overlay);
    TraceWriter trace(std::cout);
    ReplayPlayer player(*replay, session, runner, canvas);
    while (player.step()) {
    }
    std::cout.flush();
    if (player.verdict()) std::cerr << "slapduel: replay " << file << ": " << *player.verdict() << '\n';
    return player.status();
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "slapduel: replay " << file << ": " << e.what() << '\n';
    return 1;
  }
}

}  // namespace app
