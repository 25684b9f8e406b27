#pragma once
// The IK targets a character's scene sets. Only rightHand is used: the point the right hand
// reaches for while the player aims.

namespace engine {
class Transform;
}

struct IKPointsClass {
  engine::Transform* rightHand = nullptr;
  engine::Transform* leftHand = nullptr;
  engine::Transform* rightFoot = nullptr;
  engine::Transform* leftFoot = nullptr;
};
