#pragma once
// A skinned body as loaded from a glTF 2.0 binary (.glb): its vertices in the rest pose, each
// bound to up to four joints, the joints' names and where each sits at rest, and for every vertex
// the palette slot that colours it. The format a model must follow is in docs/models.md. Loaded
// files are kept, so fourteen fighters of three builds parse three files. Main thread only.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Every fault of a model file, naming the file and what is wrong with it.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SkinnedVertex {
  Vec3 position;
  Vec3 normal;
  float slot = 0.0f;  // the palette entry, a whole number; a float so the vertex shader reads it as is
  std::array<std::uint8_t, 4> joints{};
  std::array<float, 4> weights{};  // summing to 1
};

struct SkinnedModel {
  // A joint matrix each for the vertex shader: a uniform array of this many is within what every
  // GL ES 3.0 driver offers, with the lights and the palette beside it.
  static constexpr std::size_t kMaxJoints = 24;
  static constexpr std::size_t kSlots = 40;

  std::string source;               // the file, for messages
  std::vector<std::string> joints;  // names, in the order the vertices' joint numbers count
  std::vector<Vec3> restJoints;     // each joint's place in the rest pose, model space
  std::vector<SkinnedVertex> vertices;
  std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside
  Vec3 boundsMin, boundsMax;           // of the rest pose
};

// Reads a .glb: one mesh of triangles with POSITION, NORMAL, TEXCOORD_0 (u: the slot), JOINTS_0
// and WEIGHTS_0, and one skin. Throws ModelError ("MODEL: <file>: ...").
std::shared_ptr<const SkinnedModel> loadSkinnedModel(const std::filesystem::path& path);

class ModelAssets {
 public:
  static ModelAssets& shared();
  std::shared_ptr<const SkinnedModel> load(const std::filesystem::path& path);
  void clear() { models_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const SkinnedModel>, std::less<>> models_;
};

}  // namespace engine
