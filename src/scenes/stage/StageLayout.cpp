#include "scenes/stage/StageLayout.h"

#include <array>

namespace scenes::stage_layout {

std::span<const Prop> props() {
  using K = PropKind;
  // clang-format off
  static constexpr std::array kProps = {
      // A row of barrels across the player's lane, then a scatter of the rest.
      Prop{"Barels",    K::Barrel,  { 1.6f, 0, 45}}, Prop{"Barels",   K::Barrel,  { 3.2f, 0, 45}},
      Prop{"Barels",    K::Barrel,  { 4.8f, 0, 45}}, Prop{"Barels01", K::Barrel,  { 2.4f, 0, 47}},
      Prop{"Barels01",  K::Barrel,  { 4.0f, 0, 47}},
      Prop{"RoadCones", K::Cone,    { 1.0f, 0, 62}}, Prop{"RoadCones", K::Cone,   { 2.5f, 0, 66}},
      Prop{"RoadCones", K::Cone,    { 4.0f, 0, 70}}, Prop{"RoadCones", K::Cone,   { 5.5f, 0, 74}},
      Prop{"RoadCones", K::Cone,    {-1.0f, 0, 78}}, Prop{"RoadCones", K::Cone,   {-2.5f, 0, 82}},
      Prop{"Football",  K::Ball,    { 2.0f, 0, 92}}, Prop{"Football",  K::Ball,   { 4.5f, 0, 96}},
      Prop{"Football",  K::Ball,    {-3.0f, 0, 99}}, Prop{"Football",  K::Ball,   { 1.0f, 0, 104}},
      Prop{"CrashStop", K::Barrier, { 3.5f, 0, 118}}, Prop{"CrashStop", K::Barrier, {-3.5f, 0, 128}},
      Prop{"Barels01",  K::Barrel,  {-4.5f, 0, 136}}, Prop{"Barels",   K::Barrel,  {-3.0f, 0, 138}},
      Prop{"Barels",    K::Barrel,  { 5.0f, 0, 142}}, Prop{"RoadCones", K::Cone,   { 0.0f, 0, 150}},
      Prop{"RoadCones", K::Cone,    { 0.0f, 0, 156}}, Prop{"RoadCones", K::Cone,   { 0.0f, 0, 162}},
  };
  // clang-format on
  return kProps;
}

}  // namespace scenes::stage_layout
