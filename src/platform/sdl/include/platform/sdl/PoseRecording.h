#pragma once
// The last couple of seconds of what the 3D pass drew, frame by frame, for a replay: each kept
// frame holds its game time and its draw list (the placed meshes, the posed bodies, the lights,
// the contact shadows, the sky). Played back at any time in between, every shape and every body's joint is
// placed between the two frames around that time, so a slow replay moves smoothly rather than stepping from
// frame to frame.
//
// A ring of fixed size whose frames keep their lists' room: once every slot has held a frame of
// the scene's size, recording allocates nothing.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/DrawList.h"

namespace platform::sdl {

struct PosedPicture {
  std::vector<SolidDraw> solids;
  std::vector<SkinDraw> skins;
  std::vector<LightDraw> lights;
  std::vector<ShadowDraw> shadows;
  engine::Color sky;
};

// Between two placements of one shape, `t` of the way from `a` to `b`: positions and colours
// straight, and each axis's length between its two lengths, so a turning shape keeps its size.
Mat4 between(const Mat4& a, const Mat4& b, float t);

class PoseRecording {
 public:
  // At 60 game steps a second, a little over two seconds.
  static constexpr std::size_t kFrames = 128;
  // A shape at the same place in two frames' lists that moved further than this between them is
  // taken for another shape (one came or went before it), and is not blended.
  static constexpr float kSameShapeMetres = 0.75f;

  void clear();
  // Keeps a frame at game time `time`. A time before the latest kept one starts the recording
  // anew (the game's clock began again); the same time replaces the latest (nothing moved since).
  void record(double time, std::span<const SolidDraw> solids, std::span<const SkinDraw> skins,
              std::span<const LightDraw> lights, engine::Color sky, std::span<const ShadowDraw> shadows = {});

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  double earliest() const;
  double latest() const;

  // The picture at game time `time`, held at the first or last frame outside what is kept. Every
  // shape and body of the frame nearer to `time` is drawn, blended with its twin in the other frame
  // when that has one (a body joint by joint); the lights, shadows and sky are the nearer frame's. Nothing
  // when empty.
  void sample(double time, PosedPicture& out) const;

 private:
  struct Frame {
    double time = 0.0;
    std::vector<SolidDraw> solids;
    std::vector<SkinDraw> skins;
    std::vector<LightDraw> lights;
    std::vector<ShadowDraw> shadows;
    engine::Color sky;
  };
  // The i-th kept frame, oldest first.
  const Frame& at(std::size_t i) const { return frames_[(first_ + i) % kFrames]; }

  std::array<Frame, kFrames> frames_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace platform::sdl
