#pragma once
// "Watch again" in the window: the player's session is recorded into the data folder as it
// plays, and when a duel ends, the part up to its end dialog is kept there as the last duel's
// replay file. While the win or loss dialog shows, a small control under the dialog's own buttons
// offers to watch it: the film (app/ReplayFilm.h) opens in a window of its own, from the duel's
// start, while the game waits. The dialogs and their buttons stay as they are; the control is
// the window's own drawing and never reaches the game.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/ui/Widget.h"
#include "platform/sdl/Viewport.h"
#include "platform/sdl/WidgetList.h"

union SDL_Event;
namespace engine {
class Scene;
}

namespace app {

class ReplayRecorder;

class WatchAgain {
 public:
  // Opens the film of a file in a window of its own; the process it started, 0 for none.
  using FilmOpener = std::function<pid_t(const std::filesystem::path& file)>;
  // This program, asked to play the file in a window (not in the browser, which has no second).
  static pid_t openFilm(const std::filesystem::path& file);

  explicit WatchAgain(std::filesystem::path lastDuelFile, FilmOpener opener = openFilm)
      : file_(std::move(lastDuelFile)), opener_(std::move(opener)) {}
  ~WatchAgain();  // a film still open is left to the viewer

  // After a frame's game steps: a duel that begins (a new scene with a match in it) and the end
  // dialog that shows, where the duel is kept and the offer made. `advertShown`: none while an
  // advert covers the dialog.
  void afterSteps(const engine::Scene* scene, std::uint64_t sceneSerial, long frame,
                  const ReplayRecorder& recorder, bool advertShown);
  // A press on the control opens the film; true when it took the event.
  bool takes(const SDL_Event& event, const platform::sdl::WindowMetrics& metrics);
  // While the film's window is open.
  bool watching();
  std::span<const platform::sdl::UiItem> items() const { return items_; }

  static constexpr engine::Rect kControl = {810.0f, 872.0f, 300.0f, 72.0f};  // reference pixels

 private:
  std::filesystem::path file_;
  FilmOpener opener_;
  std::uint64_t serial_ = 0;
  long duelStart_ = -1;  // the frame the duel's scene came in; -1 outside a duel
  bool kept_ = false;    // this duel's end is kept
  bool offered_ = false;
  pid_t film_ = 0;
  std::vector<platform::sdl::UiItem> items_;
};

}  // namespace app
