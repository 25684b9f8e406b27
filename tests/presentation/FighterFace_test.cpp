// The face's life on a real fighter driven by its own controller: it blinks by itself, snaps
// round, squashes and reddens when the fighter's slap reaction starts, and the red fades with time.
#include "presentation/FighterFace.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "platform/physics/BulletWorld.h"
#include "scenes/kit/Characters.h"
#include "support/TestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Takes the opponent's slap clip event, as the duel's opponent behaviour does.
class FaceHitTaker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(FaceHitTaker)
 public:
  void Damage() {}
  static void describe(engine::TypeBuilder<FaceHitTaker>& t) { t.operation("Damage", &FaceHitTaker::Damage); }
};

float turnDegrees(const engine::Transform& t) {
  const engine::Quat q = t.localRotation();
  return 2.0f * std::acos(std::min(1.0f, std::abs(q.w))) * engine::kRadToDeg;
}

class FighterFaceLife : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<FaceHitTaker>();
    engine::TypeRegistry::instance().add<presentation::FighterFace>();
    test::loadScene(engine_, [this](engine::Scene& s) {
      fighter_ = scenes::buildOpponent(
          s, 6, nullptr, [](const scenes::Fighter& f) { f.body.root->addComponent<FaceHitTaker>(); });
    });
    engine_.step(kFrame);
    face_ = fighter_.face->getComponent<presentation::FighterFace>();
    shapes_ = &fighter_.face->getComponent<engine::ShapeRenderer>()->shapes;
  }
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine_.step(kFrame);
  }
  const engine::Shape& shape(int index) const { return shapes_->at(static_cast<std::size_t>(index)); }
  float cheekRed() const {
    const engine::Color c = shape(face_->cheekShapes[0]).color;
    return c.r - (c.g + c.b) * 0.5f;
  }

  engine::Engine engine_{platform::makeBulletWorld};
  scenes::Fighter fighter_;
  presentation::FighterFace* face_ = nullptr;
  const std::vector<engine::Shape>* shapes_ = nullptr;
};

TEST_F(FighterFaceLife, BlinksNowAndThenWithBothEyes) {
  const float openWhite = shape(face_->eyeShapes[0]).size.y;
  int blinks = 0, shutFrames = 0, frames = 0;
  bool wasShut = false;
  for (; frames < 12 * 60; ++frames) {
    engine_.step(kFrame);
    const bool left = shape(face_->eyeShapes[0]).size.y < openWhite * 0.5f;
    const bool right = shape(face_->eyeShapes[1]).size.y < openWhite * 0.5f;
    EXPECT_EQ(left, right) << "frame " << frames;
    shutFrames += left;
    blinks += left && !wasShut;
    wasShut = left;
  }
  EXPECT_GE(blinks, 2);
  EXPECT_LE(blinks, 8);
  EXPECT_LT(shutFrames * 10, frames) << "the eyes are open most of the time";
  EXPECT_EQ(face_->heat(), 0.0f) << "nobody slapped it";
  EXPECT_LT(turnDegrees(fighter_.face->transform()), 0.01f);
}

TEST_F(FighterFaceLife, ASlapSnapsAndSquashesTheHeadAndReddensTheCheekUntilItFades) {
  const engine::Color skin = fighter_.look->skin;
  EXPECT_EQ(shape(face_->cheekShapes[0]).color, skin);
  ASSERT_NE(face_->body, nullptr) << "the skinned skull is the face's to squash";
  const auto headWidth = [&] {
    return face_->body->joints.at(static_cast<std::size_t>(face_->headJoint)).scale.x;
  };
  const float builtWidth = headWidth();
  fighter_.body.animator->play("TakingSlap");
  float widest = 0.0f, narrowest = builtWidth;
  for (int i = 0; i < 12; ++i) {
    engine_.step(kFrame);
    widest = std::max(widest, turnDegrees(fighter_.face->transform()));
    narrowest = std::min(narrowest, headWidth());
    EXPECT_FLOAT_EQ(headWidth() / builtWidth, fighter_.face->transform().localScale().x)
        << "the features give with the skull";
  }
  EXPECT_GT(widest, 20.0f) << "the head snaps round at once";
  EXPECT_LT(narrowest, builtWidth * 0.92f) << "the struck cheek squashes the skull";
  EXPECT_TRUE(face_->blinking()) << "and the eyes squeeze shut";
  const float hot = cheekRed();
  EXPECT_GT(hot, skin.r - (skin.g + skin.b) * 0.5f + 0.15f);

  run(2.0f);
  EXPECT_LT(turnDegrees(fighter_.face->transform()), 1.0f) << "the head comes back";
  EXPECT_NEAR(headWidth(), builtWidth, builtWidth * 1e-3f) << "and takes its shape again";
  EXPECT_GT(cheekRed(), hot * 0.8f) << "the red stays a while";
  run(40.0f);
  EXPECT_EQ(face_->heat(), 0.0f);
  EXPECT_EQ(shape(face_->cheekShapes[0]).color, skin);
}

TEST_F(FighterFaceLife, EverySlapAddsRed) {
  const auto slapAndWait = [&] {
    fighter_.body.animator->play("TakingSlap");
    run(0.2f);
    fighter_.body.animator->play("Idle");
    run(0.2f);
  };
  slapAndWait();
  const float once = face_->heat();
  slapAndWait();
  EXPECT_GT(face_->heat(), once * 1.5f);
}

// A face is drawn only where the camera can see it: from behind, the hair and hat stay and the
// features are left out.
TEST(FighterFaceView, LeavesOutTheFeaturesOfAFaceTurnedAwayFromTheCamera) {
  engine::TypeRegistry::instance().add<FaceHitTaker>();
  engine::TypeRegistry::instance().add<presentation::FighterFace>();
  const struct {
    float cameraZ;
    bool featuresShown;
  } cases[] = {{3.0f, true}, {-3.0f, false}};
  for (const auto& c : cases) {
    engine::Engine engine{platform::makeBulletWorld};
    scenes::Fighter fighter;
    test::loadScene(engine, [&](engine::Scene& s) {
      s.createObject("Main Camera").transform().setLocalPosition({0, 1.6f, c.cameraZ});
      fighter = scenes::buildOpponent(
          s, 0, nullptr, [](const scenes::Fighter& f) { f.body.root->addComponent<FaceHitTaker>(); });
    });
    engine.step(kFrame);
    const auto* face = fighter.face->getComponent<presentation::FighterFace>();
    const auto& shapes = fighter.face->getComponent<engine::ShapeRenderer>()->shapes;
    const engine::Shape& white = shapes.at(static_cast<std::size_t>(face->eyeShapes[0]));
    EXPECT_EQ(white.size.x > 0.0f, c.featuresShown) << "camera at z " << c.cameraZ;
    ASSERT_LT(face->featureCount, static_cast<int>(shapes.size())) << "the nerd has hair";
    EXPECT_GT(shapes.back().size.x, 0.0f) << "the hair shows from every side";
  }
}

}  // namespace
