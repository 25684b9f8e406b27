/*
 * Redraws the map in lateUpdate: it picks the centre, then place turns one world position into one
 * dot, for the finish and for each traffic car. Dots and cars are paired by index, so the check in
 * describe asks for at least as many dots as cars; spare dots are not moved.
 */
#include "stage/Radar.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"

void Radar::lateUpdate() {
  const engine::Transform& centre = (walker->activeSelf() ? walker : car)->transform();
  place(*finishBlip, centre, finish->position());
  for (std::size_t i = 0; i < traffic.size(); ++i) place(*trafficBlips[i], centre, traffic[i]->position());
}

void Radar::place(engine::Image& blip, const engine::Transform& centre, engine::Vec3 at) const {
  // Into the player's own frame, so that straight ahead is up the map.
  const engine::Vec3 f = centre.rotation() * engine::Vec3::forward();
  const float heading = std::atan2(f.x, f.z);
  const engine::Vec3 d = at - centre.position();
  const float c = std::cos(heading), s = std::sin(heading);
  // Turns the offset by the heading. Facing +x, the heading is 90 degrees, so c is 0 and s is 1; a
  // target at d = (30, 0, 0) gives side 0 and ahead 30, straight up the map.
  const float side = d.x * c - d.z * s;
  const float ahead = d.x * s + d.z * c;
  engine::Vec3 onMap{side / range * radius, ahead / range * radius, 0.0f};
  const float out = engine::length(onMap);
  // Scaling the whole vector keeps the bearing. With range 150 and radius 140, a target 300 metres
  // ahead lands at 280 and is halved back to 140.
  if (out > radius) onMap = onMap * (radius / out);
  blip.transform().setLocalPosition(onMap);
}

void Radar::describe(engine::TypeBuilder<Radar>& type) {
  type.field("car", &Radar::car)
      .field("walker", &Radar::walker)
      .field("finish", &Radar::finish)
      .field("finishBlip", &Radar::finishBlip)
      .field("traffic", &Radar::traffic)
      .field("trafficBlips", &Radar::trafficBlips)
      .field("range", &Radar::range)
      .field("radius", &Radar::radius)
      .check([](const Radar& radar) {
        if (radar.trafficBlips.size() < radar.traffic.size()) {
          return "trafficBlips has " + std::to_string(radar.trafficBlips.size()) + " entries for " +
                 std::to_string(radar.traffic.size()) + " traffic cars";
        }
        return radar.range > 0.0f ? std::string{}
                                  : "range must be above 0, is " + engine::toText(radar.range);
      });
}
