// The sound ids of common actions.
#pragma once

#include <cstdint>

namespace kelm {

namespace AudioDefine {

inline constexpr int actorCollect = 580130001;
inline constexpr int actorDig = 580130002;
inline constexpr int actorFish = 580130003;
inline constexpr int actorBopi = 580130004;
inline constexpr int crownFly = 580140012;
inline constexpr int addBoxCount = 580140013;
inline constexpr int headPortraitMove = 580140014;
inline constexpr int randomDiceRoll = 580140030;
inline constexpr int superDiceRoll = 580140031;
inline constexpr int selectTask = 580140032;
inline constexpr int taskRefresh = 580140033;
inline constexpr int ride = 580140320;

int getRoll(uint32_t prof);
// Running has no sound of its own: footsteps make it.
int getRun(int standtype);

}  // namespace AudioDefine

}  // namespace kelm
