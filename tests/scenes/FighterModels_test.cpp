// The fighters' models as the generator wrote them, full and far: each binds to the humanoid's
// seventeen bones at the places the bones stand at rest, every vertex is weighted and painted, and
// the triangles face outwards (the renderer culls the others); a far model binds exactly as its full
// one with at most 55 % of its triangles. And a broken model file names its fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/SkinnedModel.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/kit/Assets.h"
#include "scenes/kit/HumanoidKit.h"
#include "support/TestScene.h"

// The same reader the engine compiles, to write broken copies of a good file.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

const char* const kModels[] = {"models/fighter_slim.glb",        "models/fighter_average.glb",
                               "models/fighter_heavy.glb",       "models/fighter_slim_far.glb",
                               "models/fighter_average_far.glb", "models/fighter_heavy_far.glb"};
const char* const kBuilds[] = {"slim", "average", "heavy"};

fs::path fighterFile(const std::string& build, const char* suffix) {
  return scenes::assetPath("models/fighter_" + build + suffix + ".glb");
}

class FighterModel : public ::testing::TestWithParam<const char*> {
 protected:
  std::shared_ptr<const engine::SkinnedModel> model_ =
      engine::loadSkinnedModel(scenes::assetPath(GetParam()));
};

TEST_P(FighterModel, BindsEveryBoneWhereTheHumanoidStandsAtRest) {
  engine::Engine engine{platform::makeBulletWorld};
  scenes::Humanoid body;
  test::loadScene(engine, [&body](engine::Scene& s) { body = scenes::buildHumanoid(s, "Rest"); });
  std::set<std::string> names(model_->joints.begin(), model_->joints.end());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(engine::HumanBone::Count));
  ASSERT_FALSE(model_->joints.empty());
  EXPECT_EQ(model_->joints.front(), "Hips") << "the renderer culls and lights a body round its first joint";
  for (std::size_t j = 0; j < model_->joints.size(); ++j) {
    const auto bone = engine::boneFromName(model_->joints[j]);
    ASSERT_TRUE(bone.has_value()) << model_->joints[j];
    const Vec3 rest = body.bone(*bone)->position();
    EXPECT_LT(engine::distance(model_->restJoints[j], rest), 1e-3f) << model_->joints[j];
  }
}

TEST_P(FighterModel, EveryVertexIsWeightedAndPaintedAndEveryTriangleFacesOut) {
  ASSERT_GT(model_->vertices.size(), 1000u) << "a body, not a box";
  EXPECT_LT(model_->vertices.size(), 12000u) << "keep the download and the vertex shader's work small";
  for (const engine::SkinnedVertex& v : model_->vertices) {
    EXPECT_NEAR(v.weights[0] + v.weights[1] + v.weights[2] + v.weights[3], 1.0f, 1e-4f);
    EXPECT_LT(v.slot, static_cast<float>(engine::SkinnedModel::kSlots));
  }
  // A triangle's winding (counter-clockwise seen from outside) agrees with its vertices' normals,
  // and its corners share one slot, so no triangle blends two pieces of clothing's colours.
  int inward = 0;
  int blended = 0;
  for (std::size_t i = 0; i < model_->indices.size(); i += 3) {
    const auto& a = model_->vertices[model_->indices[i]];
    const auto& b = model_->vertices[model_->indices[i + 1]];
    const auto& c = model_->vertices[model_->indices[i + 2]];
    const Vec3 face = engine::cross(b.position - a.position, c.position - a.position);
    inward += engine::dot(face, a.normal + b.normal + c.normal) < 0.0f;
    blended += a.slot != b.slot || a.slot != c.slot;
  }
  EXPECT_EQ(blended, 0) << "triangles blend two slots";
  EXPECT_LT(inward, static_cast<int>(model_->indices.size() / 3 / 100)) << "of the triangles face inwards";
  // A standing body 1.75 m tall, arms spread.
  EXPECT_NEAR(model_->boundsMax.y, 1.83f, 0.05f);
  EXPECT_NEAR(model_->boundsMin.y, 0.0f, 0.02f);
  EXPECT_NEAR(model_->boundsMax.x - model_->boundsMin.x, 1.72f, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Builds, FighterModel, ::testing::ValuesIn(kModels), [](const auto& named) {
  const std::string file = fs::path(named.param).stem().string();
  return file.substr(file.find('_') + 1);
});

// The skin's inverse bind matrices as the file stores them, sixteen floats a joint.
std::vector<float> bindMatrices(const fs::path& file) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string error, warning;
  EXPECT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) << error;
  if (model.skins.size() != 1) return {};
  const tinygltf::Accessor& accessor = model.accessors[model.skins[0].inverseBindMatrices];
  const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
  const auto* first = reinterpret_cast<const float*>(model.buffers[view.buffer].data.data() +
                                                     view.byteOffset + accessor.byteOffset);
  return {first, first + accessor.count * 16};
}

class FarModel : public ::testing::TestWithParam<const char*> {};

// The game swaps a far model in for its full one on the same skeleton, mid-pose: the same joints in
// the same order, bound by the same matrices (so resting at the same places).
TEST_P(FarModel, BindsAsItsFullModelWithAtMost55PercentOfItsTriangles) {
  const auto full = engine::loadSkinnedModel(fighterFile(GetParam(), ""));
  const auto far = engine::loadSkinnedModel(fighterFile(GetParam(), "_far"));
  EXPECT_EQ(far->joints, full->joints);
  const std::vector<float> farBinds = bindMatrices(fighterFile(GetParam(), "_far"));
  const std::vector<float> fullBinds = bindMatrices(fighterFile(GetParam(), ""));
  ASSERT_EQ(farBinds.size(), fullBinds.size());
  for (std::size_t i = 0; i < farBinds.size(); ++i) {
    EXPECT_NEAR(farBinds[i], fullBinds[i], 1e-6f) << "joint " << i / 16 << ", entry " << i % 16;
  }
  EXPECT_LE(far->indices.size() * 100, full->indices.size() * 55)
      << far->indices.size() / 3 << " triangles far, " << full->indices.size() / 3 << " in full";
}

INSTANTIATE_TEST_SUITE_P(Builds, FarModel, ::testing::ValuesIn(kBuilds),
                         [](const auto& named) { return std::string(named.param); });

// A broken copy of a good model, written to a temporary file.
class BrokenModel : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error, warning;
    ASSERT_TRUE(loader_.LoadBinaryFromFile(&good_, &error, &warning,
                                           scenes::assetPath("models/fighter_slim.glb").string()))
        << error;
  }
  void TearDown() override { fs::remove(path_); }

  std::string faultOf(const tinygltf::Model& broken) {
    loader_.WriteGltfSceneToFile(&broken, path_.string(), true, true, false, true);
    try {
      engine::loadSkinnedModel(path_);
    } catch (const engine::ModelError& e) {
      return e.what();
    }
    return "(no error)";
  }

  tinygltf::TinyGLTF loader_;
  tinygltf::Model good_;
  fs::path path_ = fs::temp_directory_path() / ("broken_model_" + std::to_string(::getpid()) + ".glb");
};

TEST_F(BrokenModel, NamesTheFileAndItsFault) {
  struct Case {
    const char* fault;
    void (*breakIt)(tinygltf::Model&);
  };
  const Case cases[] = {
      {"needs exactly one skin", [](tinygltf::Model& m) { m.skins.clear(); }},
      {"the mesh has no WEIGHTS_0",
       [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("WEIGHTS_0"); }},
      {"not made of triangles",
       [](tinygltf::Model& m) { m.meshes[0].primitives[0].mode = TINYGLTF_MODE_LINE; }},
      {"needs exactly one mesh", [](tinygltf::Model& m) { m.meshes.push_back(m.meshes[0]); }},
  };
  for (const Case& c : cases) {
    tinygltf::Model broken = good_;
    c.breakIt(broken);
    const std::string fault = faultOf(broken);
    EXPECT_NE(fault.find("MODEL: " + path_.string() + ": "), std::string::npos) << fault;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
  EXPECT_EQ(faultOf(good_), "(no error)") << "the copy itself is good";
}

TEST_F(BrokenModel, AMissingOrUnreadableFileIsAnError) {
  EXPECT_THROW(engine::loadSkinnedModel(path_), engine::ModelError);
  std::ofstream(path_) << "glTF but not really";
  try {
    engine::loadSkinnedModel(path_);
    ADD_FAILURE() << "read a file that is no model";
  } catch (const engine::ModelError& e) {
    EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos) << e.what();
  }
}

}  // namespace
