/*
 * Gives `prof` 2 a roll sound of its own and others a shared one; a run gets 0.
 */
#include "world/presentation/audio/AudioDefine.h"

namespace kelm {

constexpr uint32_t kMagician = 2;
constexpr int kSoundRoll = 580130201;
constexpr int kSoundMagicianRoll = 580130202;

int AudioDefine::getRoll(uint32_t prof) { return prof == kMagician ? kSoundMagicianRoll : kSoundRoll; }

int AudioDefine::getRun(int) { return 0; }

}  // namespace kelm
