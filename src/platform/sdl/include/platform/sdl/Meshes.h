#pragma once
// The unit meshes every shape is drawn with, built once: a box of side 1, a sphere of diameter 1,
// and for capsules an open tube of diameter 1 and height 1 along y with a dome (the upper half of
// the sphere) on each end. Every triangle winds counter-clockwise seen from outside, so the
// renderer can skip the faces turned away from the camera. On a software renderer every vertex is
// shaded on the game's own thread, so a round mesh comes in three grains by its size on the screen,
// and a box with a grid builds only the faces that look at the eye.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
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

// A box's faces, a bit each: +x, -x, +y, -y, +z, -z.
using BoxFaces = std::uint8_t;
constexpr BoxFaces kAllFaces = 0x3f;

// How finely a round mesh is cut: a sphere, dome or tube a few pixels across shows no facets at
// the coarsest grain. A capsule's parts share one, so their rims meet.
enum class RoundDetail { Fine, Medium, Coarse };

MeshData makeBox(BoxCells cells = {1, 1, 1}, BoxFaces faces = kAllFaces);
MeshData makeSphere(int rings, int segments);
MeshData makeDome(int rings, int segments);  // the sphere's upper half, open at y = 0
MeshData makeTube(int segments);
MeshData makeMesh(MeshKind kind, RoundDetail detail = RoundDetail::Fine);

// The grain for a round mesh whose radius spans `pixels` of the picture.
RoundDetail roundDetail(float pixels);
// The faces of a unit box placed by `model` that an eye at `eye` can see (the others are turned
// away from it, wherever it looks); every face for a flat box.
BoxFaces facesTowards(const Mat4& model, engine::Vec3 eye);

// The cells a unit box placed by `model` gets: one per half metre along each side, at most 16;
// a side longer than 32 metres gets one per two metres, at most 64.
BoxCells boxCells(const Mat4& model);
// The coarser cells of a box no point light reaches: one per eight metres, at most 64, enough for
// the fog to thicken along a road or a field; a box up to eight metres a side is one cell.
BoxCells fogCells(const Mat4& model);

}  // namespace platform::sdl
