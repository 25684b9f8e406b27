// The crowd's rows as the instanced skin shader reads them: every body that shows lands in exactly
// one batch of its own model, no batch is longer than a uniform block holds, and a row holds the
// body's joints by rows, its palette and its lights where the shader looks for them.
#include "platform/sdl/CrowdRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using platform::sdl::CrowdRows;
using platform::sdl::kBodyFloats;
using platform::sdl::LightList;
using platform::sdl::SkinDraw;

using Model = std::shared_ptr<const engine::SkinnedModel>;

// A body known by its number, written into its first palette entry.
SkinDraw body(const Model& model, int number) {
  SkinDraw draw;
  draw.model = model;
  draw.crowd = true;
  draw.palette.fill({static_cast<float>(number), 0, 0, 1});
  return draw;
}

float numberOf(std::span<const float> row) { return row[platform::sdl::kPaletteVector * 4]; }

struct Grouping {
  std::string name;
  std::vector<int> models;  // each body's, by number
  std::size_t batchLimit;
  std::vector<std::vector<int>> batches;  // the bodies of each batch, in drawing order
};

class CrowdGrouping : public ::testing::TestWithParam<Grouping> {};

TEST_P(CrowdGrouping, KeepsEveryBodyInABatchOfItsOwnModel) {
  const Grouping& g = GetParam();
  const std::vector<Model> models = {std::make_shared<engine::SkinnedModel>(),
                                     std::make_shared<engine::SkinnedModel>(),
                                     std::make_shared<engine::SkinnedModel>()};
  std::vector<SkinDraw> bodies;
  for (std::size_t i = 0; i < g.models.size(); ++i)
    bodies.push_back(body(models[g.models[i]], static_cast<int>(i)));
  CrowdRows rows;
  // Twice, as two frames: what the first packed must not leak into the second.
  for (int frame = 0; frame < 2; ++frame) {
    rows.clear();
    for (const SkinDraw& b : bodies) rows.add(b, {});
    rows.pack(g.batchLimit);
    ASSERT_EQ(rows.rows(), bodies.size());
    ASSERT_EQ(rows.floats().size(), bodies.size() * kBodyFloats);
    ASSERT_EQ(rows.batches().size(), g.batches.size());
    std::size_t next = 0;
    for (std::size_t b = 0; b < g.batches.size(); ++b) {
      const CrowdRows::Batch& batch = rows.batches()[b];
      EXPECT_EQ(batch.firstRow, next) << "batch " << b;
      ASSERT_EQ(batch.count, g.batches[b].size()) << "batch " << b;
      for (std::size_t k = 0; k < batch.count; ++k) {
        const int number = g.batches[b][k];
        const auto row = rows.floats().subspan((batch.firstRow + k) * kBodyFloats, kBodyFloats);
        EXPECT_EQ(numberOf(row), static_cast<float>(number)) << "batch " << b << ", instance " << k;
        EXPECT_EQ(*batch.model, models[g.models[number]]) << "batch " << b << ", instance " << k;
      }
      next += batch.count;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdGrouping,
    ::testing::Values(
        Grouping{"OneModel", {0, 0, 0}, 32, {{0, 1, 2}}},
        Grouping{"ModelsInTheOrderTheyFirstCome", {1, 0, 2, 0, 1, 1}, 32, {{0, 4, 5}, {1, 3}, {2}}},
        Grouping{"ALongGroupCutAtTheLimit", {0, 1, 0, 0, 0, 1, 0}, 2, {{0, 2}, {3, 4}, {6}, {1, 5}}},
        Grouping{"OneABatch", {2, 2, 0}, 1, {{0}, {1}, {2}}},
        Grouping{"ALimitOfNoneTakesOne", {0, 0}, 0, {{0}, {1}}}),
    [](const auto& shown) { return shown.param.name; });

// The shader takes a joint's top three rows, a palette entry's colour and the light list back out
// of the row: a turned, stretched and moved joint, colours in every entry, and a list of all eight
// lights, whose upper bits a float of the whole list would round away.
TEST(CrowdRow, HoldsTheJointsByRowsThePaletteAndTheLightsWhereTheShaderReadsThem) {
  SkinDraw draw;
  for (std::size_t j = 0; j < draw.joints.size(); ++j) {
    const float f = static_cast<float>(j);
    draw.joints[j] =
        platform::sdl::Mat4::place({f, -2.0f * f, 0.5f}, engine::Quat::euler({10.0f * f, 20.0f, -5.0f * f}),
                                   {1.0f + 0.1f * f, 0.9f, 1.2f});
  }
  for (std::size_t s = 0; s < draw.palette.size(); ++s)
    draw.palette[s] = {0.01f * static_cast<float>(s), 0.5f, 1.0f - 0.02f * static_cast<float>(s), 1.0f};
  const LightList lights{0x76543210u, 8u, true};
  std::vector<float> row(kBodyFloats, -1.0f);
  platform::sdl::packBody(draw, lights, std::span<float, kBodyFloats>(row.data(), kBodyFloats));

  const auto vector = [&row](std::size_t at) { return &row[at * 4]; };
  for (std::size_t j = 0; j < draw.joints.size(); ++j) {
    EXPECT_EQ(draw.joints[j].at(3, 0), 0.0f);  // the row the shader puts back
    EXPECT_EQ(draw.joints[j].at(3, 3), 1.0f);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(vector(j * platform::sdl::kJointVectors + r)[c], draw.joints[j].at(r, c))
            << j << " " << r << c;
    }
  }
  for (std::size_t s = 0; s < draw.palette.size(); ++s) {
    const float* colour = vector(platform::sdl::kPaletteVector + s);
    EXPECT_EQ(colour[0], draw.palette[s].r) << "slot " << s;
    EXPECT_EQ(colour[2], draw.palette[s].b) << "slot " << s;
  }
  const float* light = vector(platform::sdl::kLightsVector);
  const auto list = static_cast<std::uint32_t>(light[0]) | (static_cast<std::uint32_t>(light[1]) << 16);
  EXPECT_EQ(list, lights.list);
  EXPECT_EQ(light[2], 8.0f);
}

}  // namespace
