/*
 * Opens the game with a sound after a short pause, then counts frames in GoToMainMenu, which
 * starts itself anew for each pass, and finally loads the main menu.
 */
#include "menus/SplashScreen.h"

#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void SplashScreen::start() { startSequence(opening()); }

engine::Sequence SplashScreen::opening() {
  co_await engine::wait(0.2f);
  gameObject().getComponent<engine::AudioSource>()->play();
  startSequence(GoToMainMenu());
  co_await engine::wait(1.0f);
}

engine::Sequence SplashScreen::GoToMainMenu() {
  co_await engine::nextFrame();
  // Adds per frame, not per second. At a speed of 0.75 the first pass gives 0.75 and starts
  // another; the second gives 1.5 and moves on.
  alphaValue += speed;
  if (alphaValue < 1.0f) {
    startSequence(GoToMainMenu());
    co_return;
  }
  co_await engine::wait(1.5f);
  engine::Engine::current().scenes().loadScene("MainMenu");
}

void SplashScreen::describe(engine::TypeBuilder<SplashScreen>& type) {
  type.field("speed", &SplashScreen::speed).field("alphaValue", &SplashScreen::alphaValue);
  // A speed of 0 or less would count passes forever and never leave the splash.
  type.check([](const SplashScreen& s) {
    return s.speed > 0.0f ? std::string() : "speed must be above 0, is " + engine::toText(s.speed);
  });
}
