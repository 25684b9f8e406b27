#include "platform/sdl/CrowdRows.h"

#include <algorithm>
#include <tuple>

namespace platform::sdl {

void packBody(const SkinDraw& body, LightList lights, std::span<float, kBodyFloats> row) {
  float* out = row.data();
  for (const Mat4& joint : body.joints) {
    for (int r = 0; r < static_cast<int>(kJointVectors); ++r) {
      for (int c = 0; c < 4; ++c) *out++ = joint.at(r, c);
    }
  }
  for (const engine::Color& c : body.palette) {
    const float colour[4] = {c.r, c.g, c.b, c.a};
    out = std::copy(colour, colour + 4, out);
  }
  out[0] = static_cast<float>(lights.list & 0xFFFFu);
  out[1] = static_cast<float>(lights.list >> 16);
  out[2] = static_cast<float>(lights.count);
  out[3] = 0.0f;
}

void CrowdRows::clear() {
  bodies_.clear();
  models_.clear();
  batches_.clear();
}

void CrowdRows::add(const SkinDraw& body, LightList lights) {
  const auto known = std::find_if(models_.begin(), models_.end(),
                                  [&body](const auto* model) { return *model == body.model; });
  const auto model = static_cast<std::size_t>(known - models_.begin());
  if (known == models_.end()) models_.push_back(&body.model);
  bodies_.push_back({&body, lights, model, bodies_.size()});
}

void CrowdRows::pack(std::size_t batchLimit) {
  std::sort(bodies_.begin(), bodies_.end(), [](const Body& a, const Body& b) {
    return std::tie(a.model, a.order) < std::tie(b.model, b.order);
  });
  batches_.clear();
  floats_.resize(bodies_.size() * kBodyFloats);
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    const Body& body = bodies_[i];
    if (batches_.empty() || batches_.back().model != models_[body.model] ||
        batches_.back().count >= std::max<std::size_t>(batchLimit, 1)) {
      batches_.push_back({models_[body.model], i, 0});
    }
    ++batches_.back().count;
    packBody(*body.draw, body.lights,
             std::span<float, kBodyFloats>(floats_.data() + i * kBodyFloats, kBodyFloats));
  }
}

}  // namespace platform::sdl
