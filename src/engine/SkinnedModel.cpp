#include "engine/SkinnedModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The glTF reader is header-only: its code is compiled here, without its image loaders (a body
// carries no textures).
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace engine {
namespace {

struct Reader {
  const tinygltf::Model& gltf;
  std::string source;

  [[noreturn]] void fail(const std::string& message) const {
    throw ModelError("MODEL: " + source + ": " + message);
  }

  const tinygltf::Accessor& accessor(int index, const char* what) const {
    if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) fail(std::string("no ") + what);
    const tinygltf::Accessor& a = gltf.accessors[static_cast<std::size_t>(index)];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(gltf.bufferViews.size()) || a.sparse.isSparse)
      fail(std::string(what) + " has no plain buffer view");
    return a;
  }

  // Component `c` of element `i`, as a float: normalized integers scaled to 0..1.
  float element(const tinygltf::Accessor& a, std::size_t i, int c, const char* what) const {
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<std::size_t>(a.bufferView)];
    const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<std::size_t>(view.buffer));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    const int count = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    if (size <= 0 || count <= 0 || c >= count) fail(std::string(what) + " has the wrong type");
    const std::size_t stride = view.byteStride ? view.byteStride : static_cast<std::size_t>(size * count);
    const std::size_t at = view.byteOffset + a.byteOffset + i * stride + static_cast<std::size_t>(c * size);
    if (at + static_cast<std::size_t>(size) > buffer.data.size())
      fail(std::string(what) + " runs past its buffer");
    const unsigned char* p = buffer.data.data() + at;
    const float scale = a.normalized ? 1.0f : 0.0f;
    switch (a.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float f;
        std::memcpy(&f, p, sizeof f);
        return f;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return scale != 0.0f ? static_cast<float>(*p) / 255.0f : static_cast<float>(*p);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t u;
        std::memcpy(&u, p, sizeof u);
        return scale != 0.0f ? static_cast<float>(u) / 65535.0f : static_cast<float>(u);
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        std::uint32_t u;
        std::memcpy(&u, p, sizeof u);
        return static_cast<float>(u);
      }
      default:
        fail(std::string(what) + " has an unsupported component type");
    }
  }

  const tinygltf::Accessor& attribute(const tinygltf::Primitive& primitive, const char* name,
                                      std::size_t vertices) const {
    const auto it = primitive.attributes.find(name);
    if (it == primitive.attributes.end()) fail(std::string("the mesh has no ") + name);
    const tinygltf::Accessor& a = accessor(it->second, name);
    if (a.count != vertices) fail(std::string(name) + " does not have one entry per vertex");
    return a;
  }
};

// The place of a joint at rest: where its inverse bind matrix (column-major) takes the origin from.
Vec3 restPlace(const float m[16]) {
  // The inverse of an affine matrix [A t] places the origin at -A^-1 t.
  const auto a = [m](int r, int c) { return m[c * 4 + r]; };
  const float det = a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
                    a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
                    a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
  float inv[3][3];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      inv[r][c] = (a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1)) / det;
    }
  }
  const Vec3 t{m[12], m[13], m[14]};
  return -Vec3{inv[0][0] * t.x + inv[0][1] * t.y + inv[0][2] * t.z,
               inv[1][0] * t.x + inv[1][1] * t.y + inv[1][2] * t.z,
               inv[2][0] * t.x + inv[2][1] * t.y + inv[2][2] * t.z};
}

void readSkin(const Reader& in, SkinnedModel& model) {
  if (in.gltf.skins.size() != 1) in.fail("needs exactly one skin");
  const tinygltf::Skin& skin = in.gltf.skins.front();
  if (skin.joints.empty() || skin.joints.size() > SkinnedModel::kMaxJoints)
    in.fail("has " + std::to_string(skin.joints.size()) + " joints (1.." +
            std::to_string(SkinnedModel::kMaxJoints) + ")");
  const tinygltf::Accessor& binds = in.accessor(skin.inverseBindMatrices, "inverse bind matrices");
  if (binds.count != skin.joints.size() || binds.type != TINYGLTF_TYPE_MAT4)
    in.fail("needs one inverse bind matrix per joint");
  for (std::size_t j = 0; j < skin.joints.size(); ++j) {
    const int node = skin.joints[j];
    if (node < 0 || node >= static_cast<int>(in.gltf.nodes.size())) in.fail("a joint names no node");
    model.joints.push_back(in.gltf.nodes[static_cast<std::size_t>(node)].name);
    float m[16];
    for (int k = 0; k < 16; ++k) m[k] = in.element(binds, j, k, "inverse bind matrices");
    model.restJoints.push_back(restPlace(m));
  }
}

void readMesh(const Reader& in, SkinnedModel& model) {
  if (in.gltf.meshes.size() != 1 || in.gltf.meshes.front().primitives.size() != 1)
    in.fail("needs exactly one mesh of one primitive");
  const tinygltf::Primitive& primitive = in.gltf.meshes.front().primitives.front();
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) in.fail("the mesh is not made of triangles");
  const auto position = primitive.attributes.find("POSITION");
  if (position == primitive.attributes.end()) in.fail("the mesh has no POSITION");
  const std::size_t count = in.accessor(position->second, "POSITION").count;
  if (count == 0 || count > 65535) in.fail("has " + std::to_string(count) + " vertices (1..65535)");
  const auto& positions = in.attribute(primitive, "POSITION", count);
  const auto& normals = in.attribute(primitive, "NORMAL", count);
  const auto& slots = in.attribute(primitive, "TEXCOORD_0", count);
  const auto& joints = in.attribute(primitive, "JOINTS_0", count);
  const auto& weights = in.attribute(primitive, "WEIGHTS_0", count);
  model.vertices.resize(count);
  model.boundsMin = Vec3::one() * 1e30f;
  model.boundsMax = Vec3::one() * -1e30f;
  for (std::size_t i = 0; i < count; ++i) {
    SkinnedVertex& v = model.vertices[i];
    v.position = {in.element(positions, i, 0, "POSITION"), in.element(positions, i, 1, "POSITION"),
                  in.element(positions, i, 2, "POSITION")};
    v.normal = {in.element(normals, i, 0, "NORMAL"), in.element(normals, i, 1, "NORMAL"),
                in.element(normals, i, 2, "NORMAL")};
    v.slot = std::floor(in.element(slots, i, 0, "TEXCOORD_0"));
    if (v.slot < 0.0f || v.slot >= static_cast<float>(SkinnedModel::kSlots))
      in.fail("vertex " + std::to_string(i) + " has palette slot " + std::to_string(v.slot) + " (0.." +
              std::to_string(SkinnedModel::kSlots - 1) + ")");
    float total = 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float joint = in.element(joints, i, k, "JOINTS_0");
      if (joint < 0.0f || joint >= static_cast<float>(model.joints.size()))
        in.fail("vertex " + std::to_string(i) + " names joint " + std::to_string(joint) + " of " +
                std::to_string(model.joints.size()));
      v.joints[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(joint);
      v.weights[static_cast<std::size_t>(k)] = std::max(0.0f, in.element(weights, i, k, "WEIGHTS_0"));
      total += v.weights[static_cast<std::size_t>(k)];
    }
    if (total <= 1e-6f) in.fail("vertex " + std::to_string(i) + " has no weight");
    for (float& w : v.weights) w /= total;
    model.boundsMin = {std::min(model.boundsMin.x, v.position.x), std::min(model.boundsMin.y, v.position.y),
                       std::min(model.boundsMin.z, v.position.z)};
    model.boundsMax = {std::max(model.boundsMax.x, v.position.x), std::max(model.boundsMax.y, v.position.y),
                       std::max(model.boundsMax.z, v.position.z)};
  }
  const tinygltf::Accessor& indices = in.accessor(primitive.indices, "indices");
  if (indices.count == 0 || indices.count % 3 != 0) in.fail("the indices make no whole triangles");
  model.indices.resize(indices.count);
  for (std::size_t i = 0; i < indices.count; ++i) {
    const float index = in.element(indices, i, 0, "indices");
    if (index < 0.0f || index >= static_cast<float>(count)) in.fail("an index names no vertex");
    model.indices[i] = static_cast<std::uint16_t>(index);
  }
}

}  // namespace

std::shared_ptr<const SkinnedModel> loadSkinnedModel(const std::filesystem::path& path) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string error, warning;
  const std::string source = path.string();
  if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, source)) {
    throw ModelError("MODEL: " + source + ": " + (error.empty() ? "cannot be read" : error));
  }
  auto model = std::make_shared<SkinnedModel>();
  model->source = source;
  const Reader in{gltf, source};
  readSkin(in, *model);
  readMesh(in, *model);
  return model;
}

ModelAssets& ModelAssets::shared() {
  static ModelAssets assets;
  return assets;
}

std::shared_ptr<const SkinnedModel> ModelAssets::load(const std::filesystem::path& path) {
  const std::string key = path.string();
  if (auto it = models_.find(key); it != models_.end()) return it->second;
  auto model = loadSkinnedModel(path);
  models_.emplace(key, model);
  return model;
}

}  // namespace engine
