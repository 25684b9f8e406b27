#pragma once
// The recipes of the sound bank (SoundBank.h), grouped by what they are made of. Each gives mono
// samples at the rate asked, at whatever level it comes out: the bank sets its level. `variant`
// picks one of a sound's takes; a sound with one take ignores it.

#include <vector>

namespace platform::sdl::recipes {

// Hands, buttons and signals.
std::vector<float> slap(int rate, int variant);
std::vector<float> whoosh(int rate, int variant);
std::vector<float> transition(int rate, int variant);
std::vector<float> buttonClick(int rate, int variant);
std::vector<float> lightSwitch(int rate, int variant);
std::vector<float> seatBelt(int rate, int variant);
std::vector<float> timerWarning(int rate, int variant);
std::vector<float> horn(int rate, int variant);

// Chimes and fanfares.
std::vector<float> coin(int rate, int variant);
std::vector<float> purchase(int rate, int variant);
std::vector<float> levelComplete(int rate, int variant);
std::vector<float> levelFailed(int rate, int variant);
std::vector<float> powerUp(int rate, int variant);
std::vector<float> xpUp(int rate, int variant);
std::vector<float> xpDown(int rate, int variant);
std::vector<float> parkingComplete(int rate, int variant);

// The road.
std::vector<float> crash(int rate, int variant);
std::vector<float> blast(int rate, int variant);
std::vector<float> engine(int rate, int variant);
std::vector<float> tyres(int rate, int variant);

// The crowd: many voices of shaped noise.
std::vector<float> crowdMurmur(int rate, int variant);
std::vector<float> crowdCheer(int rate, int variant);
std::vector<float> crowdGasp(int rate, int variant);
std::vector<float> crowdGroan(int rate, int variant);
std::vector<float> applause(int rate, int variant);
std::vector<float> refereeWhistle(int rate, int variant);

// Music, one piece per place.
std::vector<float> menuMusic(int rate, int variant);
std::vector<float> duelMusic(int rate, int variant);
std::vector<float> stageMusic(int rate, int variant);

}  // namespace platform::sdl::recipes
