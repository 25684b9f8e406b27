// The cached world pose: after any mix of local changes, re-parenting, world writes and reads,
// every transform answers to the bit what walking up its parent chain gives.
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

struct WorldPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// The pose from the chain itself, parent first, in the order the sums have always been done.
WorldPose walkChain(const Transform& t) {
  if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  const WorldPose p = walkChain(*t.parent());
  return {p.position + p.rotation * engine::scale(p.scale, t.localPosition()), p.rotation * t.localRotation(),
          engine::scale(p.scale, t.localScale())};
}

std::array<std::uint32_t, 3> bits(Vec3 v) {
  return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
          std::bit_cast<std::uint32_t>(v.z)};
}
std::array<std::uint32_t, 4> bits(Quat q) {
  return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
          std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// root - a - b - c - d - leaf, a sibling of b under a, and a second root to move things to. Every
// local pose is rotated, scaled and off the origin, so no sum comes out exact by luck.
struct Hierarchy {
  engine::Scene scene{"Transforms"};
  std::vector<Transform*> all;  // ahead of the members that add() fills it from
  Transform* root = add("root", nullptr);
  Transform* a = add("a", root);
  Transform* b = add("b", a);
  Transform* c = add("c", b);
  Transform* d = add("d", c);
  Transform* leaf = add("leaf", d);
  Transform* sibling = add("sibling", a);
  Transform* other = add("other", nullptr);

  Transform* add(const char* name, Transform* parent) {
    Transform& t = scene.createObject(name, parent ? &parent->gameObject() : nullptr).transform();
    const float n = static_cast<float>(all.size() + 1);
    t.setLocalPosition({0.3f * n, -0.7f + n, 1.1f / n});
    t.setLocalEulerAngles({11.0f * n, 37.0f - 5.0f * n, 3.0f * n});
    t.setLocalScale({1.0f + 0.1f * n, 0.9f, 1.3f - 0.05f * n});
    all.push_back(&t);
    return &t;
  }
};

void expectAllMatchTheChain(const Hierarchy& h) {
  for (const Transform* t : h.all) {
    SCOPED_TRACE(t->gameObject().name());
    const WorldPose expected = walkChain(*t);
    EXPECT_EQ(bits(t->position()), bits(expected.position));
    EXPECT_EQ(bits(t->rotation()), bits(expected.rotation));
    EXPECT_EQ(bits(t->lossyScale()), bits(expected.scale));
    const Vec3 local{0.25f, -1.5f, 2.0f};
    const Vec3 point = expected.position + expected.rotation * engine::scale(expected.scale, local);
    EXPECT_EQ(bits(t->transformPoint(local)), bits(point));
  }
}

using Step = std::function<void(Hierarchy&)>;

struct Case {
  std::string name;
  std::vector<Step> steps;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void readWorld(const Transform* t) { static_cast<void>(t->position()); }

const Case kCases[] = {
    {"MoveParentThenReadChild",
     {[](Hierarchy& h) { readWorld(h.b); },
      [](Hierarchy& h) {
        h.a->setLocalPosition({4.0f, -2.0f, 0.5f});
      },
      [](Hierarchy& h) { readWorld(h.b); }}},
    {"TurnAndScaleTheRootUnderACleanLeaf",
     {[](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.root->setLocalRotation(Quat::euler({0, 90, 0}));
      },
      [](Hierarchy& h) {
        h.root->setLocalScale({2.0f, 0.5f, 3.0f});
      },
      [](Hierarchy& h) {
        h.root->setLocalEulerAngles({-20.0f, 10.0f, 5.0f});
      }}},
    {"DeepChainChangedAtEveryDepth",
     {[](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.c->setLocalPosition({0.0f, 1.0f, 0.0f});
      },
      [](Hierarchy& h) { readWorld(h.c); },
      [](Hierarchy& h) {
        h.root->setLocalPosition({-3.0f, 0.0f, 1.0f});
      },
      [](Hierarchy& h) { readWorld(h.root); },
      [](Hierarchy& h) {
        h.root->setLocalRotation(Quat::axisAngle({1, 1, 0}, 30.0f));
      },
      [](Hierarchy& h) {
        h.leaf->setLocalScale({0.5f, 0.5f, 0.5f});
      },
      [](Hierarchy& h) {
        h.d->setLocalRotation(Quat::euler({5, 6, 7}));
      }}},
    {"ReparentKeepingTheWorldPose",
     {[](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.other->setLocalPosition({9.0f, 9.0f, 9.0f});
      },
      [](Hierarchy& h) {
        const Vec3 before = h.c->position();
        h.c->setParent(h.other);
        expectNear(h.c->position(), before);
      },
      [](Hierarchy& h) {
        h.other->setLocalRotation(Quat::euler({0, 45, 0}));
      },
      [](Hierarchy& h) {
        h.b->setLocalPosition({1.0f, 1.0f, 1.0f});
      }}},
    {"ReparentKeepingTheLocalPose",
     {[](Hierarchy& h) { readWorld(h.leaf); }, [](Hierarchy& h) { h.d->setParent(h.sibling, false); },
      [](Hierarchy& h) {
        h.sibling->setLocalPosition({0.0f, -4.0f, 2.0f});
      },
      [](Hierarchy& h) { h.d->setParent(nullptr, false); }, [](Hierarchy& h) { h.d->setParent(h.b); }}},
    {"SetWorldPositionUnderAMovedParent",
     {[](Hierarchy& h) { readWorld(h.c); },
      [](Hierarchy& h) {
        h.a->setLocalPosition({5.0f, 0.0f, -5.0f});
      },
      [](Hierarchy& h) {
        h.c->setPosition({1.0f, 2.0f, 3.0f});
        expectNear(h.c->position(), {1.0f, 2.0f, 3.0f});
      },
      [](Hierarchy& h) {
        h.b->setLocalRotation(Quat::euler({0, 0, 90}));
      },
      [](Hierarchy& h) {
        h.leaf->setPosition({-1.0f, 0.0f, 0.0f});
        expectNear(h.leaf->position(), {-1.0f, 0.0f, 0.0f});
      }}},
    {"SetWorldRotationUnderATurnedParent",
     {[](Hierarchy& h) { readWorld(h.d); },
      [](Hierarchy& h) {
        h.b->setLocalRotation(Quat::euler({30, 0, 0}));
      },
      [](Hierarchy& h) {
        h.d->setRotation(Quat::euler({0, 60, 0}));
        EXPECT_LT(engine::angleBetween(h.d->rotation(), Quat::euler({0, 60, 0})), 0.01f);
      },
      [](Hierarchy& h) { h.root->setRotation(Quat::identity()); }}},
    {"SiblingsAndRootsMovedApart",
     {[](Hierarchy& h) {
        for (const Transform* t : h.all) readWorld(t);
      },
      [](Hierarchy& h) {
        h.sibling->setLocalPosition({2.0f, 2.0f, 2.0f});
      },
      [](Hierarchy& h) {
        h.other->setPosition({-6.0f, 1.0f, 0.0f});
      },
      [](Hierarchy& h) {
        h.b->setLocalScale({1.0f, 2.0f, 1.0f});
      }}},
    {"SameValuesAgainThenZeroOfTheOtherSign",
     {[](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.a->setLocalPosition(h.a->localPosition());
        h.a->setLocalRotation(h.a->localRotation());
        h.a->setLocalScale(h.a->localScale());
      },
      [](Hierarchy& h) {
        h.b->setLocalPosition({0.0f, 1.0f, 0.0f});
      },
      [](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.b->setLocalPosition({-0.0f, 1.0f, -0.0f});
      },
      [](Hierarchy& h) {
        h.c->setLocalRotation({0.0f, 0.0f, 0.0f, 1.0f});
      },
      [](Hierarchy& h) { readWorld(h.leaf); },
      [](Hierarchy& h) {
        h.c->setLocalRotation({-0.0f, 0.0f, -0.0f, 1.0f});
      }}},
};

class TransformCacheTest : public ::testing::TestWithParam<Case> {};

// Once with a look at every transform after each step (each change lands on a clean cache), once
// with only the reads the steps make (changes pile up on dirty ones).
TEST_P(TransformCacheTest, MatchesTheParentChain) {
  for (const bool lookEveryStep : {true, false}) {
    SCOPED_TRACE(lookEveryStep ? "looking after every step" : "looking at the end");
    Hierarchy h;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      GetParam().steps[i](h);
      if (lookEveryStep) expectAllMatchTheChain(h);
    }
    expectAllMatchTheChain(h);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformCacheTest, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return testInfo.param.name; });

// The world version tells a reader that kept a pose whether to work it out again: it moves for the
// changed transform and everything under it, and for nothing else.
TEST(TransformVersion, MovesWithTheWorldPoseAndOnlyWithIt) {
  using Member = Transform* Hierarchy::*;
  struct Write {
    const char* name;
    std::function<void(Hierarchy&)> write;
    std::vector<Member> moved;
    std::function<void(Hierarchy&)> before = [](Hierarchy&) {};
  };
  const Write writes[] = {
      {"the same position", [](Hierarchy& h) { h.a->setLocalPosition(h.a->localPosition()); }, {}},
      {"the same rotation and scale",
       [](Hierarchy& h) {
         h.c->setLocalRotation(h.c->localRotation());
         h.c->setLocalScale(h.c->localScale());
       },
       {}},
      {"a new position",
       [](Hierarchy& h) {
         h.c->setLocalPosition({1.0f, 2.0f, 3.0f});
       },
       {&Hierarchy::c, &Hierarchy::d, &Hierarchy::leaf}},
      {"zero of the other sign",
       [](Hierarchy& h) {
         h.d->setLocalPosition({-0.0f, 0.0f, 0.0f});
       },
       {&Hierarchy::d, &Hierarchy::leaf},
       [](Hierarchy& h) {
         h.d->setLocalPosition({0.0f, 0.0f, 0.0f});
       }},
      {"a new parent", [](Hierarchy& h) { h.d->setParent(h.sibling); }, {&Hierarchy::d, &Hierarchy::leaf}},
      {"the root turned",
       [](Hierarchy& h) {
         h.root->setLocalRotation(Quat::euler({0, 10, 0}));
       },
       {&Hierarchy::root, &Hierarchy::a, &Hierarchy::b, &Hierarchy::c, &Hierarchy::d, &Hierarchy::leaf,
        &Hierarchy::sibling}},
  };
  const std::vector<Member> everyOne = {&Hierarchy::root,    &Hierarchy::a,    &Hierarchy::b,
                                        &Hierarchy::c,       &Hierarchy::d,    &Hierarchy::leaf,
                                        &Hierarchy::sibling, &Hierarchy::other};
  for (const Write& w : writes) {
    SCOPED_TRACE(w.name);
    Hierarchy h;
    w.before(h);
    for (const Transform* t : h.all) readWorld(t);
    std::vector<unsigned> before;
    for (Member member : everyOne) before.push_back((h.*member)->worldVersion());
    w.write(h);
    for (std::size_t i = 0; i < everyOne.size(); ++i) {
      const Transform* t = h.*everyOne[i];
      const bool expected = std::find(w.moved.begin(), w.moved.end(), everyOne[i]) != w.moved.end();
      EXPECT_EQ(t->worldVersion() != before[i], expected) << t->gameObject().name();
    }
  }
}

// A new object under a clean parent starts from that parent's pose; one destroyed leaves its
// parent's list at once.
TEST(TransformCache, ObjectsMadeAndDestroyedUnderACleanParent) {
  Hierarchy h;
  readWorld(h.leaf);
  engine::GameObject& late = h.scene.createObject("late", &h.c->gameObject());
  h.all.push_back(&late.transform());
  expectAllMatchTheChain(h);
  h.root->setLocalPosition({0.0f, 3.0f, 0.0f});
  expectAllMatchTheChain(h);
  h.all.pop_back();
  h.scene.destroy(late);
  h.scene.flushDestroyed(1.0);
  EXPECT_EQ(h.c->children().size(), 1u);
  h.c->setLocalPosition({0.0f, 0.0f, 7.0f});
  expectAllMatchTheChain(h);
}

}  // namespace
