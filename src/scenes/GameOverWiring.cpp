#include "scenes/GameOverWiring.h"

#include "outcome/GameOverScript.h"
#include "scenes/Particles.h"

namespace scenes {

void wireGameOver(GameOverScript& g, SoundManagerScript& sounds, LoadingScript& overlay,
                  GamePlay_Script& match, const GameOverParts& parts) {
  g.soundManager_Script = &sounds;
  g.loadingScript = &overlay;
  g.gamePlay = &match;
  g.TimeUp1 = parts.timeUp;
  g.rcc_UI = parts.drivingControls;
  g.gamePlay_UI = parts.screen;
  g.gameOver_Dialog = parts.lose;
  g.gameWin_Dialog = parts.win;
  g.StoryEndDialog = parts.storyEnd;
  g.revive_Dialog = parts.revive;
  g.rateUs_Dialog = parts.rateUs;
  g.gameCompletePartcle = levelCompleteEffect();
  g.gameOverText = parts.title;
  g.missionReward_TextLose = parts.loseReward;
  g.TotalMissionReward_TextLose = parts.loseTotal;
  g.missionReward_TextWin = parts.winReward;
  g.TotalMissionReward_TextWin = parts.winTotal;
  g.winPaticle = winEffect();
}

}  // namespace scenes
