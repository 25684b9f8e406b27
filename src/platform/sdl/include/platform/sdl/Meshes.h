#pragma once
// The unit meshes every shape is drawn with, built once: a box of side 1, a sphere of diameter 1,
// and for capsules an open tube of diameter 1 and height 1 along y with a dome (the upper half of
// the sphere) on each end. Every triangle winds counter-clockwise seen from outside, so the
// renderer can skip the faces turned away from the camera.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/Mat4.h"

namespace platform::sdl {

enum class MeshKind { Box, Sphere, Dome, Tube, Count };

struct MeshData {
  std::vector<float> vertices;  // x, y, z, nx, ny, nz per vertex
  std::vector<std::uint16_t> indices;

  std::size_t vertexCount() const { return vertices.size() / 6; }
};

// Cells along x, y and z of a box's faces. Light is worked out at the corners of the cells, so
// a large box needs enough of them for a point light's fall-off to look as smooth as per pixel.
using BoxCells = std::array<int, 3>;

MeshData makeBox(BoxCells cells = {1, 1, 1});
MeshData makeSphere(int rings, int segments);
MeshData makeDome(int rings, int segments);  // the sphere's upper half, open at y = 0
MeshData makeTube(int segments);
MeshData makeMesh(MeshKind kind);

// The cells a unit box placed by `model` gets: one per half metre along each side, at most 16;
// a side longer than 32 metres gets one per two metres, at most 64.
BoxCells boxCells(const Mat4& model);
// The coarser cells of a box no point light reaches: one per eight metres, at most 64, enough for
// the fog to thicken along a road or a field; a box up to eight metres a side is one cell.
BoxCells fogCells(const Mat4& model);

}  // namespace platform::sdl
