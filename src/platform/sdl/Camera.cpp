#include "platform/sdl/Camera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform::sdl {

CameraView defaultCamera() {
  // Behind and to the right of the player (who stands at -z facing +z), so that both fighters and
  // the table between them are in view.
  const engine::Vec3 eye{1.7f, 2.1f, -2.7f};
  const engine::Vec3 target{0.0f, 1.0f, 0.2f};
  return {eye, engine::normalized(target - eye)};
}

CameraView sceneCamera(const engine::Scene& scene) {
  const engine::GameObject* camera = scene.find("Main Camera");
  if (!camera) return defaultCamera();
  const engine::Transform& t = camera->transform();
  const engine::Quat q = t.rotation();
  return {t.position(), q * engine::Vec3::forward(), q * engine::Vec3::up()};
}

}  // namespace platform::sdl
