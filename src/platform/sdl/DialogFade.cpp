#include "platform/sdl/DialogFade.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Widget.h"

namespace platform::sdl {
namespace {

constexpr float kShrink = 0.08f;  // of its size, by the time it is gone

void fadeInto(const std::vector<UiItem>& from, float t, bool still, std::vector<UiItem>& out) {
  const float alpha = (1.0f - t) * (1.0f - t);
  const float k = still ? 1.0f : 1.0f - kShrink * t;
  constexpr float cx = engine::Canvas::kReferenceWidth / 2.0f, cy = engine::Canvas::kReferenceHeight / 2.0f;
  for (UiItem item : from) {
    item.color.a *= alpha;
    item.rect = {cx + (item.rect.x - cx) * k, cy + (item.rect.y - cy) * k, item.rect.width * k,
                 item.rect.height * k};
    item.scale = {item.scale.x * k, item.scale.y * k};
    item.dialog = nullptr;
    out.push_back(item);
  }
}

}  // namespace

void DialogFade::remember(const std::vector<UiItem>& items) {
  for (auto& [dialog, kept] : last_) kept.seen = false;
  for (const UiItem& item : items) {
    if (!item.dialog) continue;
    Kept& kept = last_[item.dialog];
    if (!kept.seen) {
      kept.seen = true;
      kept.items.clear();
      kept.texts.clear();
      kept.sprites.clear();
    }
    kept.items.push_back(item);
    kept.texts.emplace_back(item.text);
    kept.sprites.emplace_back(item.sprite);
  }
  // The copies are all made: now the items may point at them.
  for (auto& [dialog, kept] : last_) {
    for (std::size_t i = 0; kept.seen && i < kept.items.size(); ++i) {
      kept.items[i].text = kept.texts[i];
      kept.items[i].sprite = kept.sprites[i];
    }
  }
}

void DialogFade::apply(std::vector<UiItem>& items, const engine::Scene* scene, double now,
                       bool reducedMotion) {
  const bool moving = scene == scene_ && lastPicture_ >= 0.0 && now - lastPicture_ <= kLongestGap;
  if (!moving) {
    ghosts_.clear();
    last_.clear();
  }
  scene_ = scene;
  // A dialog gone now was last seen in the picture before: its fade runs from then.
  const double lastSeen = std::exchange(lastPicture_, now);
  // What the last picture showed and this one lacks starts to fade.
  std::vector<const engine::GameObject*> shown;
  for (const UiItem& item : items) {
    if (item.dialog && (shown.empty() || shown.back() != item.dialog)) shown.push_back(item.dialog);
  }
  for (auto it = last_.begin(); it != last_.end();) {
    if (std::find(shown.begin(), shown.end(), it->first) == shown.end()) {
      ghosts_.push_back({std::move(it->second), lastSeen});
      it = last_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(ghosts_, [now](const Ghost& g) { return now - g.since >= kSeconds; });
  remember(items);
  for (const Ghost& ghost : ghosts_)
    fadeInto(ghost.kept.items, static_cast<float>((now - ghost.since) / kSeconds), reducedMotion, items);
}

}  // namespace platform::sdl
