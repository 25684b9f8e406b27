#include "platform/sdl/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"

namespace platform::sdl {

CameraView defaultCamera() {
  return {engine::kTableViewEye, engine::normalized(engine::kTableViewTarget - engine::kTableViewEye)};
}

CameraView CameraView::framedFor(float aspect) const {
  const engine::Framing framing = engine::frameForAspect(eye, forward, fovY, aspect);
  CameraView framed = *this;
  framed.eye = framing.eye;
  framed.fovY = framing.fovY;
  return framed;
}

ViewVolume ViewVolume::of(const CameraView& camera, float aspect) {
  const float tanY = std::tan(camera.fovY * engine::kDegToRad / 2.0f);
  return {tanY * aspect, tanY};
}

bool ViewVolume::mayShow(engine::Vec3 viewCentre, float radius) const {
  const float depth = -viewCentre.z;
  if (depth + radius < nearest || depth - radius > farthest) return false;
  // Each side plane passes through the eye; the sphere is out when its centre is more than its
  // radius beyond one.
  const auto beyond = [&](float across, float tan) {
    return (std::fabs(across) - depth * tan) / std::sqrt(1.0f + tan * tan) > radius;
  };
  return !beyond(viewCentre.x, tanX) && !beyond(viewCentre.y, tanY);
}

CameraView sceneCamera(const engine::Scene& scene) {
  const engine::GameObject* camera = scene.find("Main Camera");
  if (!camera) return defaultCamera();
  const engine::Transform& t = camera->transform();
  const engine::Quat q = t.rotation();
  return {t.position(), q * engine::Vec3::forward(), q * engine::Vec3::up()};
}

}  // namespace platform::sdl
