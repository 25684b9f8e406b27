#pragma once
// Draws a skinned model over an object's bones: each of the model's joints follows a transform of
// the scene, stretched by a scale of its own (a taller or broader fighter than the model's rest
// body), and each palette slot takes a colour. Pure data, like ShapeRenderer: the renderer reads
// it each frame; nothing here touches the GPU.

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SkinnedModel.h"

namespace engine {

class Transform;

struct JointBinding {
  const Transform* bone = nullptr;
  Vec3 scale = Vec3::one();  // of the rest body about the joint, along the bone's own axes
};

class SkinnedMeshRenderer : public Component {
 public:
  std::shared_ptr<const SkinnedModel> model;
  // The same body with fewer triangles and the same joints, drawn when it is small on the picture;
  // none: `model` at every size.
  std::shared_ptr<const SkinnedModel> farModel;
  std::vector<JointBinding> joints;  // one per model joint, in its order
  std::array<Color, SkinnedModel::kSlots> palette{};
  float reach = 1.2f;  // metres round the first joint that the posed body stays within
  // One of a crowd of many alike: the renderer may draw it in one call with the others of its model.
  // A fighter stays on its own.
  bool crowd = false;
};

}  // namespace engine
