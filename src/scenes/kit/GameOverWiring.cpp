#include "scenes/kit/GameOverWiring.h"

#include "outcome/GameOverScript.h"
#include "presentation/Particles.h"

namespace scenes {

void wireGameOver(GameOverScript& g, SoundManagerScript& sounds, LoadingScript& overlay,
                  GamePlay_Script& match, const GameOverParts& parts) {
  g.soundManager_Script = &sounds;
  g.loadingScript = &overlay;
  g.gamePlay = &match;
  g.TimeUp1 = parts.timeUp;
  g.rcc_UI = parts.drivingControls;
  g.gamePlay_UI = parts.screen;
  const OutcomeDialogs& d = parts.outcome;
  g.gameOver_Dialog = d.lose;
  g.gameWin_Dialog = d.win;
  g.StoryEndDialog = parts.storyEnd;
  g.revive_Dialog = d.revive;
  g.rateUs_Dialog = d.rateUs;
  g.gameCompletePartcle = presentation::levelCompleteEffect();
  g.gameOverText = d.title;
  g.missionReward_TextLose = d.loseReward;
  g.TotalMissionReward_TextLose = d.loseTotal;
  g.missionReward_TextWin = d.winReward;
  g.TotalMissionReward_TextWin = d.winTotal;
  g.winPaticle = presentation::winEffect();
}

}  // namespace scenes
