#pragma once
// The crowd's bodies as the instanced skin shader reads them (SkinPass): a row of vec4s per body,
// the rows grouped by model and cut into batches of at most as many bodies as one uniform block
// holds, each batch one draw. No GL here: the pass uploads the rows.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/SkinnedModel.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SceneShading.h"

namespace platform::sdl {

// A body's row: each joint's matrix by its top three rows (the bottom row of a matrix that places
// and stretches is 0 0 0 1, which the shader puts back), then its palette, then the lights that
// reach it.
inline constexpr std::size_t kJointVectors = 3;
inline constexpr std::size_t kPaletteVector = engine::SkinnedModel::kMaxJoints * kJointVectors;
inline constexpr std::size_t kLightsVector = kPaletteVector + engine::SkinnedModel::kSlots;
inline constexpr std::size_t kBodyVectors = kLightsVector + 1;
inline constexpr std::size_t kBodyFloats = kBodyVectors * 4;

// Writes `body`'s row. Its light list goes in as its two 16-bit halves and its count: whole numbers
// that a float holds exactly, where the list's own bits would not survive as one.
void packBody(const SkinDraw& body, LightList lights, std::span<float, kBodyFloats> row);

class CrowdRows {
 public:
  // Bodies of one model: rows firstRow to firstRow + count - 1.
  struct Batch {
    const std::shared_ptr<const engine::SkinnedModel>* model = nullptr;
    std::size_t firstRow = 0;
    std::size_t count = 0;
  };

  void clear();
  // A body that shows this frame. It must outlive pack().
  void add(const SkinDraw& body, LightList lights);
  // Groups the bodies by model, in the order their models first came, each group in the order its
  // bodies came, cuts each group into batches of at most `batchLimit` (at least 1) and writes the
  // rows in that order. Within a model the draw order stays the scene's, so where two spectators
  // of one build touch, the same one shows as before.
  void pack(std::size_t batchLimit);

  std::span<const Batch> batches() const { return batches_; }
  std::size_t rows() const { return bodies_.size(); }
  std::span<const float> floats() const { return floats_; }  // rows() * kBodyFloats

 private:
  struct Body {
    const SkinDraw* draw;
    LightList lights;
    std::size_t model;  // the order its model first came in
    std::size_t order;  // as added
  };
  std::vector<Body> bodies_;  // kept between frames: no allocation once warm
  std::vector<const std::shared_ptr<const engine::SkinnedModel>*> models_;
  std::vector<Batch> batches_;
  std::vector<float> floats_;
};

}  // namespace platform::sdl
