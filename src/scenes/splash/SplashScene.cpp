#include "scenes/splash/SplashScene.h"

#include "ads/AdvertEventListener.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "menus/SplashScreen.h"
#include "scenes/kit/LayoutKit.h"
#include "scenes/kit/SoundKit.h"
#include "scenes/kit/WidgetKit.h"

namespace scenes {

engine::SceneBuild buildSplash(engine::Scene& scene) {
  engine::GameObject& canvas = createCanvas(scene, "Canvas", 0);
  fillScreen(createImage(scene, canvas, "Background", {0, 0, 1920, 1080}, {0.9f, 0.3f, 0.2f, 1.0f},
                         "splash_background")
                 .gameObject());
  createText(scene, canvas, "Title", {0, 60, 1400, 200}, "SLAP DUEL", 160);
  createText(scene, canvas, "Tagline", {0, -120, 1400, 80}, "Hold. Aim. Release. Slap.", 56);

  engine::GameObject& splash = scene.createObject("Splash");
  splash.addComponent<engine::AudioSource>().clip = &soundClip("transition");
  splash.addComponent<SplashScreen>();
  // The advertising SDK starts here, so the banner and the first adverts are ready by the menu.
  scene.createObject("AdvertListener").addComponent<AdvertEventListener>();
  co_return;
}

}  // namespace scenes
