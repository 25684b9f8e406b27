// The splash hand-over: the opening sound after 0.2 s, one pass a frame until alphaValue reaches 1,
// then "MainMenu" loaded at once 1.5 s later.
#include "menus/SplashScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SilentMixer.h"
#include "engine/Time.h"
#include "support/TestServices.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so game time adds up without drift
const engine::AudioClip kOpening{"opening", 0.5f};

class SplashScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TypeRegistry::instance().add<SplashScreen>();  // as the game registers it, for the scene check
    engine_.scenes().setSceneChangedListener([this](const engine::Scene& s) {
      if (s.name() == "MainMenu") menuAt_ = engine::Time::time();
    });
  }

  // The menu builds over several steps: a background load would take frames to show it.
  void loadSplash(float speed) {
    engine_.scenes().setSceneList({
        {"Splash",
         [this, speed](engine::Scene& s) -> engine::SceneBuild {
           engine::GameObject& object = s.createObject("Splash");
           object.addComponent<engine::AudioSource>().clip = &kOpening;
           splash_ = &object.addComponent<SplashScreen>();
           splash_->speed = speed;
           co_return;
         }},
        {"MainMenu",
         [](engine::Scene& s) -> engine::SceneBuild {
           co_yield 0.3f;
           co_yield 0.6f;
           s.createObject("Menu");
         }},
    });
    engine_.scenes().loadScene("Splash");
  }

  // Runs frames until the menu is shown; returns the last alphaValue the splash held.
  float runUntilMenu() {
    float alpha = splash_->alphaValue;
    for (int frame = 0; frame < 1000 && menuAt_ < 0.0; ++frame) {
      engine_.step(kFrame);
      if (menuAt_ < 0.0) alpha = splash_->alphaValue;
    }
    return alpha;
  }

  test::TestServices services_;
  engine::SilentMixer& mixer_ = services_.mixer();
  engine::Engine engine_;
  SplashScreen* splash_ = nullptr;
  double menuAt_ = -1.0;
};

struct PassCase {
  float speed;
  int passes;
};

class SplashPasses : public SplashScreenTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SplashPasses, CountsOnePassAFrameThenLoadsTheMenuAtOnceAfterOneAndAHalfSeconds) {
  const auto [speed, passes] = GetParam();
  loadSplash(speed);

  const float alpha = runUntilMenu();

  ASSERT_GE(menuAt_, 0.0) << "the menu never loaded";
  EXPECT_FLOAT_EQ(alpha, speed * static_cast<float>(passes));
  // From the first frame, where the splash starts: 0.2 s to the sound, a frame per pass, 1.5 s.
  // The first wait ends on the first frame at or past its due time.
  const double expected = kFrame + 0.2 + static_cast<double>(passes) * kFrame + 1.5;
  EXPECT_GE(menuAt_, expected);
  EXPECT_LT(menuAt_, expected + kFrame);
  EXPECT_EQ(engine_.scene()->name(), "MainMenu");
  ASSERT_NE(engine_.scene()->find("Menu"), nullptr) << "the menu must be built whole in one frame";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SplashPasses,
                         ::testing::Values(PassCase{0.75f, 2}, PassCase{1.0f, 1}, PassCase{2.5f, 1},
                                           PassCase{0.3f, 4}),
                         [](const auto& p) {
                           return "Passes" + std::to_string(p.param.passes) + "_" + std::to_string(p.index);
                         });

TEST_F(SplashScreenTest, PlaysTheOpeningSoundOnceAfterAFifthOfASecond) {
  loadSplash(0.75f);
  const double due = kFrame + 0.2;  // from the first frame, where the splash starts
  while (engine::Time::time() < due) {
    ASSERT_TRUE(mixer_.log().empty()) << "sound before 0.2 s, at " << engine::Time::time();
    engine_.step(kFrame);
  }
  ASSERT_EQ(mixer_.log().size(), 1u) << "no sound on the frame that reached 0.2 s";
  runUntilMenu();

  ASSERT_EQ(mixer_.log().size(), 1u);
  EXPECT_EQ(mixer_.log()[0].clip, "opening");
  EXPECT_FALSE(mixer_.log()[0].loop);
}

TEST_F(SplashScreenTest, KeepsOnlyTheLastPassWaitingOnceTheOpeningHasEnded) {
  loadSplash(0.75f);
  // The opening ends 1.2 s in; the second pass is then in its 1.5 s wait.
  while (engine::Time::time() < 1.3) engine_.step(kFrame);
  EXPECT_EQ(engine_.scene()->scheduler().size(), 1u);
}

// Refused when the scene is built, before any frame could spin on it.
TEST_F(SplashScreenTest, ASpeedThatWouldNeverReachOneFailsTheBuild) {
  const struct {
    float speed;
    const char* error;
  } cases[] = {{0.0f, "SCENE Splash: SplashScreen.speed must be above 0, is 0"},
               {-0.5f, "SCENE Splash: SplashScreen.speed must be above 0, is -0.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    try {
      loadSplash(c.speed);
      ADD_FAILURE() << "a splash with speed " << c.speed << " was built";
    } catch (const engine::SceneError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  EXPECT_EQ(engine_.scene(), nullptr);
}

}  // namespace
