/*
 * Turns what the simulated ad network currently reports into UI items, and turns a tap on the
 * close box into a call that closes the open view. Both append and tap ask the network afresh on
 * each call. A banner and a full-screen view are independent, so either, both or neither may be
 * added.
 */
#include "platform/sdl/AdOverlay.h"

#include <string_view>

#include "platform/ads/SimulatedAdNetwork.h"

namespace platform::sdl {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect;

constexpr Color kPanel{0.05f, 0.05f, 0.08f, 0.94f};
constexpr Color kCloseColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Color kBanner{0.25f, 0.25f, 0.3f, 0.95f};
constexpr float kBannerDensity = 2.0f;  // reference pixels per banner unit, as on a phone screen

std::string_view kindName(AdView::Kind kind) {
  return kind == AdView::Kind::RewardedVideo ? "Rewarded video" : "Interstitial";
}

// Where a banner of that size sits, by its requested position.
Rect bannerRect(const BannerRequest& request) {
  // A request of 320 by 50 units gives a strip of 640 by 100 reference pixels; centring halves
  // what the canvas has left over.
  const float w = static_cast<float>(request.maxWidth) * kBannerDensity;
  const float h = static_cast<float>(request.maxHeight) * kBannerDensity;
  const float left = 0.0f, centre = (Canvas::kReferenceWidth - w) / 2.0f, right = Canvas::kReferenceWidth - w;
  const float top = 0.0f, middle = (Canvas::kReferenceHeight - h) / 2.0f,
              bottom = Canvas::kReferenceHeight - h;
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
      // This case leaves the switch for the final return, which also serves a value outside the
      // enum.
      break;
  }
  return {right, bottom, w, h};
}

UiItem label(Rect rect, std::string_view text, int size, Color color) {
  return {.kind = UiItem::Kind::Text, .rect = rect, .color = color, .text = text, .fontSize = size};
}

}  // namespace

bool AdOverlay::viewOpen() const { return network_.view().has_value(); }

void AdOverlay::append(std::vector<UiItem>& out) const {
  // The banner goes in first, so the panel of an open view comes later in the list and lies over
  // it.
  appendBanner(out);
  const auto& view = network_.view();
  if (!view) return;
  out.push_back({.rect = {0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight}, .color = kPanel});
  out.push_back(label({0, 380, Canvas::kReferenceWidth, 120}, "ADVERT", 96, Color::white()));
  out.push_back(label({0, 520, Canvas::kReferenceWidth, 80}, kindName(view->kind), 56, Color::grey()));
  out.push_back(label({0, 620, Canvas::kReferenceWidth, 60}, view->adUnit, 32, Color::grey()));
  out.push_back({.rect = kCloseBox, .color = {0.3f, 0.3f, 0.35f, 1.0f}});
  out.push_back(label(kCloseBox, "X", 72, kCloseColor));
}

void AdOverlay::appendBanner(std::vector<UiItem>& out) const {
  const auto& request = network_.lastBannerRequest();
  // The last request alone does not prove a banner is up, so its ad unit must also be reported as
  // shown.
  if (!request || !network_.bannerShown(request->adUnit)) return;
  const Rect strip = bannerRect(*request);
  out.push_back({.rect = strip, .color = kBanner});
  out.push_back(label(strip, "advert banner", 40, Color::grey()));
}

bool AdOverlay::tap(float x, float y) {
  if (!viewOpen()) return false;
  if (kCloseBox.contains(x, y)) network_.close();
  // While a view is open even a tap that misses the close box counts as handled, so the caller can
  // keep it from the controls underneath.
  return true;
}

}  // namespace platform::sdl
