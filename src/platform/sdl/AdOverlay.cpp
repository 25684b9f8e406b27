#include "platform/sdl/AdOverlay.h"

#include <string_view>

#include "engine/ui/Screen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/HouseAdvert.h"

namespace platform::sdl {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kPanel{0.05f, 0.05f, 0.08f, 0.94f};
constexpr Color kCloseColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kBannerDensity = 2.0f;  // reference pixels per banner unit, as on a phone screen

std::string_view kindName(AdView::Kind kind) {
  return kind == AdView::Kind::RewardedVideo ? "Rewarded video" : "Interstitial";
}

// Where a banner of that size sits in the screen's frame, by its requested position.
Rect bannerRect(const BannerRequest& request) {
  const engine::ScreenShape& screen = engine::screenShape();
  const float width = screen.referenceWidth(), height = screen.referenceHeight();
  const float w = static_cast<float>(request.maxWidth) * kBannerDensity;
  const float h = static_cast<float>(request.maxHeight) * kBannerDensity;
  const float left = 0.0f, centre = (width - w) / 2.0f, right = width - w;
  const float top = 0.0f, middle = (height - h) / 2.0f, bottom = height - h;
  switch (request.position) {
    case BannerPosition::TopLeft:
      return {left, top, w, h};
    case BannerPosition::TopCenter:
      return {centre, top, w, h};
    case BannerPosition::TopRight:
      return {right, top, w, h};
    case BannerPosition::Centered:
      return {centre, middle, w, h};
    case BannerPosition::BottomLeft:
      return {left, bottom, w, h};
    case BannerPosition::BottomCenter:
      return {centre, bottom, w, h};
    case BannerPosition::BottomRight:
      break;
  }
  return {right, bottom, w, h};
}

UiItem label(Rect rect, std::string_view text, int size, Color color) {
  return {.kind = UiItem::Kind::Text, .rect = rect, .color = color, .text = text, .fontSize = size};
}

}  // namespace

Rect AdOverlay::closeBox() {
  const float width = engine::screenShape().referenceWidth();
  return {width - 150.0f, 30.0f, 120.0f, 120.0f};
}

std::optional<Rect> AdOverlay::banner() const {
  const auto& request = network_.lastBannerRequest();
  if (!request || !network_.bannerShown(request->adUnit)) return std::nullopt;
  return bannerRect(*request);
}

bool AdOverlay::viewOpen() const { return network_.view().has_value(); }

void AdOverlay::append(std::vector<UiItem>& out) const {
  appendBanner(out);
  const auto& view = network_.view();
  if (!view) return;
  const engine::ScreenShape& screen = engine::screenShape();
  const float width = screen.referenceWidth(), middle = screen.referenceHeight() / 2.0f;
  out.push_back({.rect = {0, 0, width, screen.referenceHeight()}, .color = kPanel});
  out.push_back(label({0, middle - 160, width, 120}, "ADVERT", 96, Color::white()));
  out.push_back(label({0, middle - 20, width, 80}, kindName(view->kind), 56, Color::grey()));
  out.push_back(label({0, middle + 80, width, 60}, view->adUnit, 32, Color::grey()));
  const Rect close = closeBox();
  out.push_back({.rect = close, .color = {0.3f, 0.3f, 0.35f, 1.0f}});
  out.push_back(label(close, "X", 72, kCloseColor));
}

void AdOverlay::appendBanner(std::vector<UiItem>& out) const {
  const std::optional<Rect> strip = banner();
  // Each time the banner comes up it tells of another of the game's own things.
  if (strip && !bannerWasUp_) ++bannerShows_;
  bannerWasUp_ = strip.has_value();
  if (strip) appendHouseAdvert(*strip, bannerShows_, out);
}

bool AdOverlay::tap(float x, float y) {
  if (!viewOpen()) return false;
  if (closeBox().contains(x, y)) network_.close();
  return true;
}

}  // namespace platform::sdl
