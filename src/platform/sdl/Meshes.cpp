#include "platform/sdl/Meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace platform::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr engine::Vec3 kFaceNormals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                          {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
constexpr float kCellMetres = 0.5f;
constexpr int kMaxCells = 16;
// Past 16 half-metre cells a side (a road, a car park) a cell grows to two metres, so that a
// lamp's or a beacon's pool still falls on enough vertices to show; 64 keeps the indices 16-bit.
constexpr float kLargeCellMetres = 2.0f;
constexpr int kMaxLargeCells = 64;
constexpr float kFogCellMetres = 8.0f;
// The sphere's grain by detail: a capsule's domes use the same, so a capsule looks as round as a
// ball. Each grain's outline strays under a pixel from the circle down to where the next takes
// over (a chord of 2 pi / segments falls short of the circle by r (1 - cos(pi / segments))).
struct Grain {
  int rings, segments;
  float fromPixels;  // the radius on the picture from which this grain is used
};
constexpr Grain kGrains[] = {{12, 20, 24.0f}, {8, 12, 7.0f}, {4, 8, 0.0f}};

const Grain& grainOf(RoundDetail detail) { return kGrains[static_cast<int>(detail)]; }

void vertex(MeshData& mesh, engine::Vec3 p, engine::Vec3 n) {
  mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

std::uint16_t nextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertexCount()); }

// Two triangles a-b-c and a-c-d: counter-clockwise seen from outside when a, b, c, d are.
void quad(MeshData& mesh, int a, int b, int c, int d) {
  const auto i = [](int v) { return static_cast<std::uint16_t>(v); };
  mesh.indices.insert(mesh.indices.end(), {i(a), i(b), i(c), i(a), i(c), i(d)});
}

// A grid of `columns` x `rows` quads over `rows + 1` rows of `columns + 1` vertices from
// `first`. Counter-clockwise seen from outside when going along a row and then to the next row
// turns that way, as u then v across a box face does, or round a sphere from +x towards +z and
// then down.
void gridQuads(MeshData& mesh, int first, int columns, int rows) {
  const int stride = columns + 1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int a = first + r * stride + c;
      quad(mesh, a, a + 1, a + stride + 1, a + stride);
    }
  }
}

// Rings of the unit sphere from the pole at y = 0.5 down to ring `lastRing` of `rings`.
void sphereRings(MeshData& mesh, int rings, int segments, int lastRing) {
  const int first = nextIndex(mesh);
  for (int r = 0; r <= lastRing; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    const float y = std::cos(polar);
    const float radius = std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const engine::Vec3 n{radius * std::cos(a), y, radius * std::sin(a)};
      vertex(mesh, n * 0.5f, n);
    }
  }
  gridQuads(mesh, first, segments, lastRing);
}

}  // namespace

MeshData makeBox(BoxCells cells, BoxFaces faces) {
  MeshData mesh;
  const auto axisOf = [](engine::Vec3 d) {
    return std::fabs(d.x) > 0.5f ? 0 : std::fabs(d.y) > 0.5f ? 1 : 2;
  };
  for (int face = 0; face < 6; ++face) {
    if (!(faces & (1 << face))) continue;
    const engine::Vec3 n = kFaceNormals[face];
    // Two axes across the face with u x v = n, so corners n/2 + (i - 1/2) u + (j - 1/2) v.
    const engine::Vec3 u = std::fabs(n.y) > 0.5f ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
    const engine::Vec3 v = engine::cross(n, u);
    const int columns = std::max(cells[axisOf(u)], 1);
    const int rows = std::max(cells[axisOf(v)], 1);
    const int first = nextIndex(mesh);
    for (int j = 0; j <= rows; ++j) {
      for (int i = 0; i <= columns; ++i) {
        const float fu = static_cast<float>(i) / static_cast<float>(columns) - 0.5f;
        const float fv = static_cast<float>(j) / static_cast<float>(rows) - 0.5f;
        vertex(mesh, n * 0.5f + u * fu + v * fv, n);
      }
    }
    gridQuads(mesh, first, columns, rows);
  }
  return mesh;
}

MeshData makeSphere(int rings, int segments) {
  MeshData mesh;
  sphereRings(mesh, rings, segments, rings);
  return mesh;
}

MeshData makeDome(int rings, int segments) {
  MeshData mesh;
  sphereRings(mesh, 2 * rings, segments, rings);
  return mesh;
}

MeshData makeTube(int segments) {
  MeshData mesh;
  for (const float y : {0.5f, -0.5f}) {
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const engine::Vec3 dir{std::cos(a), 0.0f, std::sin(a)};
      vertex(mesh, {dir.x * 0.5f, y, dir.z * 0.5f}, dir);
    }
  }
  gridQuads(mesh, 0, segments, 1);  // round, then down: as the sphere's rings
  return mesh;
}

MeshData makeMesh(MeshKind kind, RoundDetail detail) {
  const Grain& grain = grainOf(detail);
  switch (kind) {
    case MeshKind::Box:
      return makeBox();
    case MeshKind::Sphere:
      return makeSphere(grain.rings, grain.segments);
    case MeshKind::Dome:
      return makeDome(grain.rings / 2, grain.segments);
    case MeshKind::Tube:
    case MeshKind::Count:
      break;
  }
  return makeTube(grain.segments);
}

RoundDetail roundDetail(float pixels) {
  int detail = 0;
  while (pixels < kGrains[detail].fromPixels) ++detail;
  return static_cast<RoundDetail>(detail);
}

BoxFaces facesTowards(const Mat4& model, engine::Vec3 eye) {
  const engine::Vec3 x = model.column(0), y = model.column(1), z = model.column(2);
  // Each face's outward normal in the world, up to a positive factor: the cross of the other two
  // axes, signed by the model's handedness.
  const float handedness = engine::dot(x, engine::cross(y, z));
  if (std::fabs(handedness) < 1e-9f) return kAllFaces;
  const float sign = handedness > 0.0f ? 1.0f : -1.0f;
  const engine::Vec3 outward[3] = {engine::cross(y, z) * sign, engine::cross(z, x) * sign,
                                   engine::cross(x, y) * sign};
  const engine::Vec3 toEye = eye - model.column(3);
  BoxFaces faces = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // The face at +half the side is seen from past its plane.
    const float along = engine::dot(toEye, outward[axis]);
    const float half = 0.5f * engine::dot(model.column(axis), outward[axis]);
    if (along > half) faces |= static_cast<BoxFaces>(1 << (2 * axis));
    if (-along > half) faces |= static_cast<BoxFaces>(1 << (2 * axis + 1));
  }
  return faces;
}

BoxCells fogCells(const Mat4& model) {
  BoxCells cells{};
  for (int axis = 0; axis < 3; ++axis) {
    const float length = engine::length(model.column(axis));
    cells[axis] = std::clamp(static_cast<int>(std::ceil(length / kFogCellMetres - 1e-3f)), 1, kMaxLargeCells);
  }
  return cells;
}

BoxCells boxCells(const Mat4& model) {
  BoxCells cells{};
  for (int axis = 0; axis < 3; ++axis) {
    const float length = engine::length(model.column(axis));
    const auto count = [length](float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); };
    cells[axis] = std::clamp(std::max(std::min(count(kCellMetres), kMaxCells), count(kLargeCellMetres)), 1,
                             kMaxLargeCells);
  }
  return cells;
}

}  // namespace platform::sdl
