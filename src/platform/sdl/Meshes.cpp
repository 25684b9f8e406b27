#include "platform/sdl/Meshes.h"

#include <cmath>

#include "engine/Math.h"

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

void vertex(MeshData& mesh, engine::Vec3 p, engine::Vec3 n) {
  mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

std::uint16_t nextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertexCount()); }

void quad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A ring of `segments` + 1 vertices at height y (the seam vertex repeats for the fan and quads).
// A side ring's normals point outwards, a cap's along y.
void ring(MeshData& mesh, int segments, float y, float normalY) {
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const engine::Vec3 dir{std::cos(a), 0.0f, std::sin(a)};
    vertex(mesh, {dir.x * 0.5f, y, dir.z * 0.5f}, normalY == 0.0f ? dir : engine::Vec3{0.0f, normalY, 0.0f});
  }
}

void cap(MeshData& mesh, int segments, float y, float normalY) {
  const std::uint16_t centre = nextIndex(mesh);
  vertex(mesh, {0.0f, y, 0.0f}, {0.0f, normalY, 0.0f});
  const std::uint16_t first = nextIndex(mesh);
  ring(mesh, segments, y, normalY);
  for (int s = 0; s < segments; ++s) {
    mesh.indices.insert(mesh.indices.end(), {centre, static_cast<std::uint16_t>(first + s),
                                             static_cast<std::uint16_t>(first + s + 1)});
  }
}

}  // namespace

MeshData makeBox() {
  MeshData mesh;
  const engine::Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const engine::Vec3 n : normals) {
    // Two axes across the face, so its four corners are n/2 ± u/2 ± v/2.
    const engine::Vec3 u = std::fabs(n.y) > 0.5f ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
    const engine::Vec3 v = engine::cross(n, u);
    const std::uint16_t base = nextIndex(mesh);
    for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      vertex(mesh, (n + u * static_cast<float>(a) + v * static_cast<float>(b)) * 0.5f, n);
    }
    quad(mesh, base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
         static_cast<std::uint16_t>(base + 3));
  }
  return mesh;
}

MeshData makeSphere(int rings, int segments) {
  MeshData mesh;
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    const float y = std::cos(polar);
    const float radius = std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const engine::Vec3 n{radius * std::cos(a), y, radius * std::sin(a)};
      vertex(mesh, n * 0.5f, n);
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int rr, int ss) { return static_cast<std::uint16_t>(rr * stride + ss); };
      quad(mesh, at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
    }
  }
  return mesh;
}

MeshData makeCylinder(int segments) {
  MeshData mesh;
  const std::uint16_t bottom = nextIndex(mesh);
  ring(mesh, segments, -0.5f, 0.0f);
  const std::uint16_t top = nextIndex(mesh);
  ring(mesh, segments, 0.5f, 0.0f);
  for (int s = 0; s < segments; ++s) {
    quad(mesh, static_cast<std::uint16_t>(bottom + s), static_cast<std::uint16_t>(bottom + s + 1),
         static_cast<std::uint16_t>(top + s + 1), static_cast<std::uint16_t>(top + s));
  }
  cap(mesh, segments, 0.5f, 1.0f);
  cap(mesh, segments, -0.5f, -1.0f);
  return mesh;
}

MeshData makeMesh(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
      return makeBox();
    case MeshKind::Sphere:
      return makeSphere(12, 20);
    case MeshKind::Cylinder:
    case MeshKind::Count:
      break;
  }
  return makeCylinder(20);
}

}  // namespace platform::sdl
