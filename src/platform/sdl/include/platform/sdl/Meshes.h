#pragma once
// The unit meshes every shape is drawn with, built once: a box of side 1, a sphere of diameter 1,
// and a cylinder of diameter 1 and height 1 along y (a capsule is a cylinder with two spheres).

#include <cstdint>
#include <vector>

namespace platform::sdl {

enum class MeshKind { Box, Sphere, Cylinder, Count };

struct MeshData {
  std::vector<float> vertices;  // x, y, z, nx, ny, nz per vertex
  std::vector<std::uint16_t> indices;

  std::size_t vertexCount() const { return vertices.size() / 6; }
};

MeshData makeBox();
MeshData makeSphere(int rings, int segments);
MeshData makeCylinder(int segments);
MeshData makeMesh(MeshKind kind);

}  // namespace platform::sdl
