// The renderer's matrices, camera, unit meshes and the picture's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/sdl/Camera.h"
#include "platform/sdl/Mat4.h"
#include "platform/sdl/Meshes.h"
#include "platform/sdl/Viewport.h"
#include "support/CaseName.h"

namespace {

using engine::Quat;
using engine::Vec3;
using platform::sdl::Mat4;

void expectNear(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(Mat4, PlaceScalesThenRotatesThenMovesAsATransformDoes) {
  const Quat turn = Quat::euler({0, 90, 0});
  const Mat4 m = Mat4::place({1, 2, 3}, turn, {2, 1, 1});
  expectNear(m.transformPoint({1, 0, 0}), Vec3{1, 2, 3} + turn * Vec3{2, 0, 0});
  const Mat4 composed = Mat4::translation({1, 2, 3}) * Mat4::rotation(turn) * Mat4::scaling({2, 1, 1});
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], composed.m[i], 1e-6f) << i;
}

// The world is left-handed: facing +z, +x is on the right. A mirrored view would swap the fighters.
TEST(Mat4, TheViewKeepsTheWorldsRightOnTheScreensRight) {
  const Mat4 viewProjection = Mat4::perspective(60.0f, 16.0f / 9.0f, 0.1f, 100.0f) *
                              Mat4::lookAlong({0, 1, -5}, {0, 0, 1}, Vec3::up());
  const Vec3 ahead = viewProjection.transformPoint({0, 1, 0});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_GT(viewProjection.transformPoint({1, 1, 0}).x, 0.0f);
  EXPECT_GT(viewProjection.transformPoint({0, 2, 0}).y, 0.0f);
  // Nearer is smaller depth.
  EXPECT_LT(viewProjection.transformPoint({0, 1, -2}).z, ahead.z);
}

TEST(Camera, TheScenesMainCameraWinsOverTheDefaultView) {
  engine::Scene scene("Camera");
  const platform::sdl::CameraView fallback = platform::sdl::sceneCamera(scene);
  EXPECT_GT(fallback.forward.z, 0.0f);  // towards the opponent's side
  EXPECT_LT(fallback.eye.z, 0.0f);      // from behind the player's
  engine::GameObject& camera = scene.createObject("Main Camera");
  camera.transform().setPosition({3, 4, 5});
  camera.transform().setRotation(Quat::euler({0, 90, 0}));
  const platform::sdl::CameraView placed = platform::sdl::sceneCamera(scene);
  expectNear(placed.eye, {3, 4, 5});
  expectNear(placed.forward, Quat::euler({0, 90, 0}) * Vec3::forward());
}

using platform::sdl::RoundDetail;

struct MeshCase {
  const char* name;
  platform::sdl::MeshKind kind;
  RoundDetail detail = RoundDetail::Fine;
};

class UnitMesh : public ::testing::TestWithParam<MeshCase> {};

// Every mesh fits the unit cube, its indices stay inside it and its normals are unit length and
// point outwards, or lighting and the shape sizes come out wrong.
TEST_P(UnitMesh, FitsTheUnitCubeWithOutwardNormals) {
  const platform::sdl::MeshData mesh = platform::sdl::makeMesh(GetParam().kind, GetParam().detail);
  ASSERT_GT(mesh.indices.size(), 0u);
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
  for (std::uint16_t index : mesh.indices) ASSERT_LT(index, mesh.vertexCount());
  float top = -1.0f;
  for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
    const float* p = &mesh.vertices[v * 6];
    const Vec3 position{p[0], p[1], p[2]};
    const Vec3 normal{p[3], p[4], p[5]};
    for (float c : {p[0], p[1], p[2]}) ASSERT_LE(std::fabs(c), 0.5f + 1e-5f);
    EXPECT_NEAR(engine::length(normal), 1.0f, 1e-4f);
    EXPECT_GE(engine::dot(position, normal), -1e-5f);
    top = std::max(top, position.y);
  }
  EXPECT_NEAR(top, 0.5f, 1e-5f);
}

// The renderer skips faces turned away from the camera by their winding: a triangle wound the
// wrong way round would vanish from the picture.
void expectWoundOutwards(const platform::sdl::MeshData& mesh) {
  const auto position = [&](std::uint16_t i) {
    return Vec3{mesh.vertices[i * 6], mesh.vertices[i * 6 + 1], mesh.vertices[i * 6 + 2]};
  };
  const auto normal = [&](std::uint16_t i) {
    return Vec3{mesh.vertices[i * 6 + 3], mesh.vertices[i * 6 + 4], mesh.vertices[i * 6 + 5]};
  };
  int checked = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint16_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const Vec3 face = engine::cross(position(b) - position(a), position(c) - position(a));
    if (engine::length(face) < 1e-7f) continue;  // the sphere's pole rows meet in a point
    EXPECT_GT(engine::dot(face, normal(a) + normal(b) + normal(c)), 0.0f) << "triangle " << t / 3;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_P(UnitMesh, WindsCounterClockwiseSeenFromOutside) {
  expectWoundOutwards(platform::sdl::makeMesh(GetParam().kind, GetParam().detail));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnitMesh,
    ::testing::Values(MeshCase{"Box", platform::sdl::MeshKind::Box},
                      MeshCase{"Sphere", platform::sdl::MeshKind::Sphere},
                      MeshCase{"Dome", platform::sdl::MeshKind::Dome},
                      MeshCase{"Tube", platform::sdl::MeshKind::Tube},
                      MeshCase{"MediumSphere", platform::sdl::MeshKind::Sphere, RoundDetail::Medium},
                      MeshCase{"CoarseDome", platform::sdl::MeshKind::Dome, RoundDetail::Coarse},
                      MeshCase{"CoarseTube", platform::sdl::MeshKind::Tube, RoundDetail::Coarse}),
    test::caseName);

// A capsule's dome is half the ball: open at its equator, the pole on top.
TEST(UnitMesh, TheDomeIsTheUpperHalfOfTheSphere) {
  const platform::sdl::MeshData dome = platform::sdl::makeMesh(platform::sdl::MeshKind::Dome);
  float lowest = 1.0f;
  for (std::size_t v = 0; v < dome.vertexCount(); ++v) lowest = std::min(lowest, dome.vertices[v * 6 + 1]);
  EXPECT_NEAR(lowest, 0.0f, 1e-5f);
  EXPECT_EQ(dome.indices.size() * 2, platform::sdl::makeMesh(platform::sdl::MeshKind::Sphere).indices.size());
}

// Large boxes get a cell per half metre for their light (two metres past 32); a grid box is still
// the unit box.
TEST(BoxGrid, CellsFollowTheSidesLengthsUpToACap) {
  struct Case {
    Vec3 size;
    platform::sdl::BoxCells cells;
  };
  for (const Case& c : {Case{{0.3f, 0.2f, 0.1f}, {1, 1, 1}}, Case{{0.5f, 1.0f, 1.01f}, {1, 2, 3}},
                        Case{{2.6f, 0.9f, 1.2f}, {6, 2, 3}}, Case{{24.0f, 1.0f, 16.0f}, {16, 2, 16}},
                        Case{{40.0f, 0.2f, 33.0f}, {20, 1, 17}}, Case{{300.0f, 0.5f, 60.0f}, {64, 1, 30}}}) {
    const Mat4 model = Mat4::place({5, 0, 5}, Quat::euler({0, 30, 0}), c.size);
    EXPECT_EQ(platform::sdl::boxCells(model), c.cells) << c.size.x << " " << c.size.y << " " << c.size.z;
  }
  // Out of a point light's reach only the fog wants vertices: one per eight metres, up to 64.
  for (const Case& c :
       {Case{{0.3f, 0.2f, 0.1f}, {1, 1, 1}}, Case{{12.0f, 8.0f, 10.0f}, {2, 1, 2}},
        Case{{14.0f, 0.02f, 650.0f}, {2, 1, 64}}, Case{{180.0f, 2.0f, 300.0f}, {23, 1, 38}}}) {
    const Mat4 model = Mat4::place({5, 0, 5}, Quat::euler({0, 30, 0}), c.size);
    EXPECT_EQ(platform::sdl::fogCells(model), c.cells) << c.size.x << " " << c.size.y << " " << c.size.z;
  }
  // The finest grid there is still numbers its vertices in 16 bits.
  EXPECT_LE(platform::sdl::makeBox({64, 64, 64}).vertexCount(), 65536u);
  const platform::sdl::MeshData grid = platform::sdl::makeBox({4, 1, 3});
  // Faces across x-y, y-z and z-x: (4+1)(1+1) + (1+1)(3+1) + (3+1)(4+1) vertices, twice each.
  EXPECT_EQ(grid.vertexCount(), 2u * (10 + 8 + 20));
  EXPECT_EQ(grid.indices.size(), 2u * 6 * (4 + 3 + 12));
  for (std::size_t v = 0; v < grid.vertexCount(); ++v) {
    const float* p = &grid.vertices[v * 6];
    const float onFace = std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
    ASSERT_NEAR(onFace, 0.5f, 1e-5f);
    EXPECT_NEAR(engine::dot({p[0], p[1], p[2]}, {p[3], p[4], p[5]}), 0.5f, 1e-5f);  // on its own face
  }
  expectWoundOutwards(grid);
}

// The farther a ball, the coarser its grain; a dome and a tube of one grain meet rim to rim.
TEST(RoundGrain, FollowsTheSizeOnThePictureAndKeepsACapsulesRimsTogether) {
  struct Case {
    float pixels;
    RoundDetail detail;
  };
  for (const Case& c :
       {Case{400.0f, RoundDetail::Fine}, Case{24.0f, RoundDetail::Fine}, Case{23.0f, RoundDetail::Medium},
        Case{7.0f, RoundDetail::Medium}, Case{6.9f, RoundDetail::Coarse}, Case{0.0f, RoundDetail::Coarse}}) {
    EXPECT_EQ(platform::sdl::roundDetail(c.pixels), c.detail) << c.pixels;
  }
  for (RoundDetail detail : {RoundDetail::Fine, RoundDetail::Medium, RoundDetail::Coarse}) {
    const auto rim = [](const platform::sdl::MeshData& mesh) {
      std::vector<std::pair<float, float>> points;
      for (std::size_t v = 0; v < mesh.vertexCount(); ++v) {
        if (std::fabs(mesh.vertices[v * 6 + 1] - (mesh.vertices[v * 6 + 1] > 0.25f ? 0.5f : 0.0f)) < 1e-5f &&
            std::hypot(mesh.vertices[v * 6], mesh.vertices[v * 6 + 2]) > 0.49f)
          points.emplace_back(mesh.vertices[v * 6], mesh.vertices[v * 6 + 2]);
      }
      std::sort(points.begin(), points.end());
      return points;
    };
    const auto domeRim = rim(platform::sdl::makeMesh(platform::sdl::MeshKind::Dome, detail));
    const auto tubeRim = rim(platform::sdl::makeMesh(platform::sdl::MeshKind::Tube, detail));
    ASSERT_EQ(domeRim.size(), tubeRim.size()) << static_cast<int>(detail);
    for (std::size_t i = 0; i < domeRim.size(); ++i) {
      EXPECT_NEAR(domeRim[i].first, tubeRim[i].first, 1e-5f);
      EXPECT_NEAR(domeRim[i].second, tubeRim[i].second, 1e-5f);
    }
  }
}

// Only the faces the eye is outside of are built for a gridded box: the others are turned away
// from it wherever the camera looks. A mirrored box turns its faces round; a flat one keeps all.
TEST(BoxFaces, AreThoseTheEyeIsOutsideOf) {
  using platform::sdl::BoxFaces;
  constexpr BoxFaces kPlusX = 1, kMinusX = 2, kPlusY = 4, kMinusY = 8, kPlusZ = 16, kMinusZ = 32;
  struct Case {
    const char* what;
    Mat4 model;
    Vec3 eye;
    BoxFaces faces;
  };
  const Mat4 unit = Mat4::place({}, Quat::identity(), Vec3::one());
  const Mat4 ground = Mat4::place({0, -2, 0}, Quat::identity(), {100, 4, 100});
  for (const Case& c : {
           Case{"beside", unit, {2, 0, 0}, kPlusX},
           Case{"above a corner", unit, {2, 2, -2}, kPlusX | kPlusY | kMinusZ},
           Case{"below", unit, {0, -3, 0}, kMinusY},
           Case{"in front", unit, {0.1f, 0, 3}, kPlusZ},
           Case{"inside", unit, {0.2f, 0.1f, 0}, 0},
           Case{"just past a face", unit, {0.51f, 0, 0}, kPlusX},
           Case{"on a face's plane", unit, {0.5f, 0, 0}, 0},
           Case{"above the ground", ground, {3, 1.7f, 8}, kPlusY},
           Case{"turned a quarter",
                Mat4::place({}, Quat::euler({0, 90, 0}), {1, 1, 3}),
                {0, 0, 1},
                kMinusX},  // its -x looks along +z
           Case{"mirrored", Mat4::place({}, Quat::identity(), {-1, 1, 1}), {2, 0, 0}, kMinusX},
           Case{"flat", Mat4::place({}, Quat::identity(), {1, 0, 1}), {2, 0, 0}, platform::sdl::kAllFaces},
       }) {
    EXPECT_EQ(static_cast<int>(platform::sdl::facesTowards(c.model, c.eye)), static_cast<int>(c.faces))
        << c.what;
  }
  // Built for the ground seen from above: the top's grid alone, all its normals up.
  const platform::sdl::MeshData top = platform::sdl::makeBox({4, 1, 3}, kPlusY);
  EXPECT_EQ(top.vertexCount(), 5u * 4u);
  EXPECT_EQ(top.indices.size(), 6u * 12u);
  for (std::size_t v = 0; v < top.vertexCount(); ++v)
    expectNear({top.vertices[v * 6 + 3], top.vertices[v * 6 + 4], top.vertices[v * 6 + 5]}, Vec3::up());
  expectWoundOutwards(top);
  EXPECT_TRUE(platform::sdl::makeBox({4, 1, 3}, 0).indices.empty());
}

// The picture is the whole window; its reference frame keeps the design's 1080 on the short side.
TEST(Viewport, FillsTheWindowWithAFrameThatFollowsItsShape) {
  struct Case {
    int w, h;
    float frameWidth, frameHeight;
  };
  for (const Case& c :
       {Case{1920, 1080, 1920, 1080}, Case{1280, 720, 1920, 1080}, Case{2400, 1080, 2400, 1080},
        Case{720, 1280, 1080, 1920}, Case{390, 844, 1080, 2337.23f}, Case{1280, 1024, 1920, 1536},
        Case{0, 0, 1920, 1920}}) {
    const platform::sdl::Viewport got = platform::sdl::wholePicture(c.w, c.h);
    EXPECT_EQ(got.x, 0) << c.w << "x" << c.h;
    EXPECT_EQ(got.y, 0) << c.w << "x" << c.h;
    EXPECT_EQ(got.width, std::max(c.w, 1)) << c.w << "x" << c.h;
    EXPECT_EQ(got.height, std::max(c.h, 1)) << c.w << "x" << c.h;
    EXPECT_NEAR(got.shape().referenceWidth(), c.frameWidth, 0.05f) << c.w << "x" << c.h;
    EXPECT_NEAR(got.shape().referenceHeight(), c.frameHeight, 0.05f) << c.w << "x" << c.h;
  }
}

TEST(Viewport, MapsWindowPixelsToReferencePixelsClampedToThePicture) {
  const platform::sdl::Viewport v = platform::sdl::wholePicture(720, 1280);  // upright
  EXPECT_TRUE(v.contains(360, 10));
  const auto [cx, cy] = v.toReference(360, 640);
  EXPECT_FLOAT_EQ(cx, 540.0f);
  EXPECT_FLOAT_EQ(cy, 960.0f);
  const auto [bx, by] = v.toReference(-50, 1400);
  EXPECT_FLOAT_EQ(bx, 0.0f);
  EXPECT_FLOAT_EQ(by, 1920.0f);
}

}  // namespace
