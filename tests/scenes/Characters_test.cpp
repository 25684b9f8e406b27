// The fourteen fighters: each builds in full, wears its own look, and no two look alike.
#include "scenes/kit/Characters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Reflection.h"
#include "engine/ShapeRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "platform/physics/BulletWorld.h"
#include "presentation/FighterFace.h"
#include "scenes/kit/Assets.h"
#include "scenes/kit/FighterBody.h"
#include "support/TestScene.h"

namespace {

using engine::HumanBone;
using engine::Vec3;
using scenes::Fighter;
using scenes::Look;

// Picks one fighter by its table and its position there, counted from 0.
struct FighterCase {
  bool opponent;
  int index;
};

// Counts from 1, so {true, 0} becomes "opponent1". The result serves as a test name, which has to
// be unique and made of plain letters and digits.
std::string caseName(const FighterCase& c) {
  return std::string(c.opponent ? "opponent" : "character") + std::to_string(c.index + 1);
}

std::vector<FighterCase> allFighters() {
  std::vector<FighterCase> cases;
  for (int i = 0; i < scenes::kCharacterCount; ++i) cases.push_back({false, i});
  for (int i = 0; i < scenes::kOpponentCount; ++i) cases.push_back({true, i});
  return cases;
}

// Must hand back the table's own element and not a copy, because WearsItsLook compares its address
// with the fighter's look pointer.
const Look& lookOf(const FighterCase& c) {
  return (c.opponent ? scenes::opponentLooks() : scenes::characterLooks())[static_cast<std::size_t>(c.index)];
}

// Takes the opponent's slap clip event, as the duel's opponent behaviour does.
class HitTaker : public engine::Behaviour {
  SLAPDUEL_BEHAVIOUR(HitTaker)
 public:
  void Damage() {}
  static void describe(engine::TypeBuilder<HitTaker>& t) { t.operation("Damage", &HitTaker::Damage); }
};

// Passed to buildOpponent as the step that runs before the controller goes on. Without a receiver
// for Damage the build throws an AnimationError.
void takeHits(const Fighter& fighter) { fighter.body.root->addComponent<HitTaker>(); }

class FighterBuild : public ::testing::TestWithParam<FighterCase> {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<HitTaker>();
    test::loadScene(engine_, [this](engine::Scene& s) {
      fighter_ = GetParam().opponent ? scenes::buildOpponent(s, GetParam().index, nullptr, takeHits)
                                     : scenes::buildCharacter(s, GetParam().index);
    });
  }
  const engine::SkinnedMeshRenderer& skin() const {
    return *fighter_.body.root->getComponent<engine::SkinnedMeshRenderer>();
  }
  // The colour the body wears at its rest-pose vertex nearest to `p` (model space).
  engine::Color colourAt(Vec3 p) const {
    const engine::SkinnedVertex* nearest = nullptr;
    for (const engine::SkinnedVertex& v : skin().model->vertices) {
      if (!nearest || engine::distance(v.position, p) < engine::distance(nearest->position, p)) nearest = &v;
    }
    return skin().palette.at(static_cast<std::size_t>(nearest->slot));
  }
  // The drawn skull: the collider, a little bigger.
  float skullRadius() const {
    return fighter_.body.bone(HumanBone::Head)->gameObject().getComponent<engine::Collider>()->radius * 1.15f;
  }

  // Declared before the fighter, whose pointers lead into the scene this engine holds.
  engine::Engine engine_{platform::makeBulletWorld};
  Fighter fighter_;
};

TEST_P(FighterBuild, EveryBoneIsBodiedAndTheSkinFollowsEachOnce) {
  ASSERT_NE(fighter_.body.root->getComponent<engine::SkinnedMeshRenderer>(), nullptr);
  ASSERT_NE(skin().model, nullptr);
  EXPECT_EQ(skin().model->source,
            scenes::assetPath(scenes::bodyModel(lookOf(GetParam()).proportions.build)).string());
  ASSERT_EQ(skin().joints.size(), skin().model->joints.size());
  std::set<const engine::Transform*> bound;
  for (std::size_t j = 0; j < skin().joints.size(); ++j) {
    const auto bone = engine::boneFromName(skin().model->joints[j]);
    ASSERT_TRUE(bone.has_value()) << skin().model->joints[j];
    EXPECT_EQ(skin().joints[j].bone, fighter_.body.bone(*bone)) << skin().model->joints[j];
    bound.insert(skin().joints[j].bone);
  }
  EXPECT_EQ(bound.size(), static_cast<std::size_t>(HumanBone::Count)) << "every bone moves the skin";
  for (int b = 0; b < static_cast<int>(HumanBone::Count); ++b) {
    const auto bone = static_cast<HumanBone>(b);
    engine::Transform* transform = fighter_.body.animator->getBoneTransform(bone);
    ASSERT_NE(transform, nullptr) << engine::boneName(bone);
    EXPECT_NE(transform->gameObject().getComponent<engine::RigidBody>(), nullptr) << engine::boneName(bone);
  }
}

TEST_P(FighterBuild, WearsItsLook) {
  const Look& look = lookOf(GetParam());
  EXPECT_EQ(fighter_.look, &look);
  EXPECT_EQ(fighter_.body.root->name(), look.name);
  // Places on the rest body, in the model's metres: the side of the skull, a thigh, a shoe's toe,
  // the chest's side under the arm, the forearm.
  EXPECT_EQ(colourAt({0.125f, 1.7f, 0.0f}), look.skin);
  EXPECT_EQ(colourAt({-0.1f, 0.7f, 0.08f}), look.trousers);
  EXPECT_EQ(colourAt({0.1f, 0.06f, 0.17f}), look.shoes);
  EXPECT_EQ(colourAt({-0.6f, 1.47f, 0.045f}), look.skin);
  const engine::Color side = colourAt({-0.17f, 1.3f, -0.05f});
  EXPECT_TRUE(side == look.shirt || (side == look.accent && look.pattern != scenes::Pattern::Plain))
      << "the shirt, or the pattern on it";

  // Hair and hats ride on the face, which turns with a slap; only they reach over the skull.
  ASSERT_NE(fighter_.face, nullptr);
  const auto& face = fighter_.face->getComponent<engine::ShapeRenderer>()->shapes;
  const auto overSkull = std::count_if(face.begin(), face.end(), [&](const engine::Shape& s) {
    return s.color == look.hair && s.offset.y + s.size.y * 0.5f > skullRadius();
  });
  EXPECT_EQ(overSkull > 0, look.headwear != scenes::Headwear::Bald);
}

// Eyes, brows, a nose and a mouth on the front of the head, where the face looks (+z); the face
// hangs on the head without a body of its own, so the ragdoll keeps its seventeen.
TEST_P(FighterBuild, HasAFaceOnTheFrontOfItsHead) {
  ASSERT_NE(fighter_.face, nullptr);
  EXPECT_EQ(fighter_.face->transform().parent(), fighter_.body.bone(HumanBone::Head));
  EXPECT_EQ(fighter_.face->getComponent<engine::RigidBody>(), nullptr);
  EXPECT_EQ(fighter_.face->getComponent<engine::Collider>(), nullptr);
  EXPECT_EQ(fighter_.body.root->getComponentsInChildren<engine::RigidBody>(true).size(),
            static_cast<std::size_t>(HumanBone::Count));

  const auto* life = fighter_.face->getComponent<presentation::FighterFace>();
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->animator, fighter_.body.animator);
  const auto& shapes = fighter_.face->getComponent<engine::ShapeRenderer>()->shapes;
  const float radius = skullRadius();
  for (int side = 0; side < 2; ++side) {
    const engine::Shape& white = shapes.at(static_cast<std::size_t>(life->eyeShapes[side]));
    const engine::Shape& pupil = shapes.at(static_cast<std::size_t>(life->eyeShapes[side] + 1));
    EXPECT_GT(white.color.r + white.color.g + white.color.b, 2.7f) << "the white of an eye";
    EXPECT_LT(pupil.color.r + pupil.color.g + pupil.color.b, 0.3f) << "the pupil";
    // The pupil stands in front of its white, both on the front of the head, one each side.
    EXPECT_GT(pupil.offset.z + pupil.size.z * 0.5f, white.offset.z + white.size.z * 0.5f);
    EXPECT_GT(white.offset.z + white.size.z * 0.5f, radius * 0.95f);
    EXPECT_EQ(white.offset.x < 0.0f, side == 0);
    EXPECT_EQ(shapes.at(static_cast<std::size_t>(life->cheekShapes[side])).color, lookOf(GetParam()).skin);
  }
}

TEST_P(FighterBuild, CarriesItsControllerAndAFacePointForHitEffects) {
  EXPECT_EQ(fighter_.body.animator->controller()->name, GetParam().opponent ? "Opponent" : "Player");
  EXPECT_TRUE(fighter_.body.animator->isInState("Idle"));

  ASSERT_NE(fighter_.headIK, nullptr);
  EXPECT_EQ(fighter_.headIK->name(), "headIK");
  engine::Transform* head = fighter_.body.bone(HumanBone::Head);
  EXPECT_EQ(fighter_.headIK->transform().parent(), head);
  const auto* skull = head->gameObject().getComponent<engine::Collider>();
  // Further out along +z than the head collider's radius, so that an effect placed there is not
  // hidden inside the head.
  EXPECT_GT(fighter_.headIK->transform().localPosition().z, skull->radius) << "not in front of the face";
}

TEST_P(FighterBuild, StandsAtItsOwnHeight) {
  const float height = lookOf(GetParam()).proportions.height;
  // Height is a factor on a common figure: at 1.05 the head is expected at 1.68, give or take 0.1,
  // and the foot at 0.0525, give or take 0.05.
  EXPECT_NEAR(fighter_.body.bone(HumanBone::Head)->position().y, 1.6f * height, 0.1f);
  EXPECT_NEAR(fighter_.body.bone(HumanBone::LeftFoot)->position().y, 0.05f * height, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(All, FighterBuild, ::testing::ValuesIn(allFighters()),
                         [](const auto& named) { return caseName(named.param); });

// Straight-line distance over red, green and blue; alpha plays no part.
float colourDistance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// What a player sees across the table: a clearly different colour on a large area, another hat
// or hair, a clearly taller or broader figure.
int visibleDifferences(const Look& a, const Look& b) {
  // Smaller colour differences do not count. Shirts of (1, 0, 0) and (0.8, 0.1, 0) are about 0.22
  // apart and pass as the same.
  constexpr float kColour = 0.25f;
  int count = 0;
  // Each comparison adds 1 or 0, so the result runs from 0 to 10.
  count += colourDistance(a.shirt, b.shirt) > kColour;
  count += colourDistance(a.trousers, b.trousers) > kColour;
  count += colourDistance(a.hair, b.hair) > kColour;
  count += colourDistance(a.skin, b.skin) > kColour;
  count += a.headwear != b.headwear;
  count += std::abs(a.proportions.height - b.proportions.height) >= 0.05f;
  count += std::abs(a.proportions.build - b.proportions.build) >= 0.1f;
  count += a.pattern != b.pattern;
  count += a.extra != b.extra;
  count += a.mouth != b.mouth;
  return count;
}

TEST(Looks, NoTwoFightersLookAlike) {
  const auto cases = allFighters();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Starts after i so that each pair is met once and no fighter is compared with itself, which
    // would score 0. Characters are compared with opponents too.
    for (std::size_t j = i + 1; j < cases.size(); ++j) {
      EXPECT_GE(visibleDifferences(lookOf(cases[i]), lookOf(cases[j])), 4)
          << caseName(cases[i]) << " and " << caseName(cases[j]) << " are too alike";
    }
  }
}

// Each opponent beats the one before, and looks it: bigger, and meaner in the face.
TEST(Looks, OpponentsGrowMoreImposing) {
  const auto looks = scenes::opponentLooks();
  for (std::size_t i = 1; i < looks.size(); ++i) {
    // Only the product has to grow, so an opponent may be shorter than the one before if the build
    // makes up for it.
    const auto size = [](const Look& l) { return l.proportions.height * l.proportions.build; };
    EXPECT_GT(size(looks[i]), size(looks[i - 1])) << looks[i].name << " after " << looks[i - 1].name;
    EXPECT_GT(looks[i].meanness, looks[i - 1].meanness) << looks[i].name << " after " << looks[i - 1].name;
  }
}

TEST(Looks, PortraitsAreNamedPerCharacterAndOpponent) {
  for (const FighterCase& c : allFighters()) {
    // The file names count from 1: the opponent at index 0 needs "portrait_opponent_1".
    EXPECT_EQ(lookOf(c).portrait,
              "portrait_" + std::string(c.opponent ? "opponent_" : "player_") + std::to_string(c.index + 1));
  }
}

// The fighter's own behaviours go on before its controller, whose clip events are bound to them
// there and then: an opponent nobody can hit back through fails its build, naming the event.
TEST(FighterFit, RunsBeforeTheControllerIsAttached) {
  engine::TypeRegistry::instance().add<HitTaker>();
  engine::Engine engine{platform::makeBulletWorld};
  test::loadScene(engine, [](engine::Scene& s) {
    // Both start at the failing value, so the checks below also fail if the step is never called.
    bool fitted = false, animatedWhenFitted = true;
    const Fighter fighter = scenes::buildOpponent(s, 0, nullptr, [&](const Fighter& built) {
      fitted = true;
      animatedWhenFitted = built.body.animator->controller() != nullptr;
      takeHits(built);
    });
    EXPECT_TRUE(fitted);
    EXPECT_FALSE(animatedWhenFitted);
    EXPECT_NE(fighter.body.animator->controller(), nullptr);
    try {
      // No fitting step is given, so nothing on this opponent can receive Damage, and the build
      // must throw before the next line is reached.
      scenes::buildOpponent(s, 1);
      ADD_FAILURE() << "an opponent without a receiver for its hit was built";
    } catch (const engine::AnimationError& e) {
      EXPECT_STREQ(e.what(),
                   "ANIM: clip opponent_slap of controller Opponent: event Damage has no receiver on Granny");
    }
  });
}

TEST(Looks, AnIndexOutsideTheTableIsNamedInTheError) {
  engine::Engine engine{platform::makeBulletWorld};
  test::loadScene(engine, [](engine::Scene& s) {
    // The values just outside the range on either side: 7 is the first past the last index, 6, and
    // -1 is the one before 0.
    const struct {
      bool opponent;
      int index;
      const char* message;
    } bad[] = {{false, 7, "CHARACTERS: no character 7 (0..6)"},
               {false, -1, "CHARACTERS: no character -1 (0..6)"},
               {true, 7, "CHARACTERS: no opponent 7 (0..6)"}};
    for (const auto& c : bad) {
      try {
        // The opponent is built without a receiver for its hit, so the index has to be rejected
        // before the controller's events are bound, or a different exception would escape.
        c.opponent ? scenes::buildOpponent(s, c.index) : scenes::buildCharacter(s, c.index);
        ADD_FAILURE() << c.message << " was not raised";
      } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
  });
}

}  // namespace
