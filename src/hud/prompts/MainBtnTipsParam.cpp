/*
 * Works out the values that a prompt or progress shows, and passes results to its poster. A value
 * set by the poster wins, and the button table's row fills in what was left out. A progress takes
 * its elapsed time from the clock, or from the player's animation if the row asks for that.
 */
#include "hud/prompts/MainBtnTipsParam.h"

#include "config/ConfigMgr.h"
#include "config/tables/Button.h"
#include "engine/scene/Clock.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/states/IFSM.h"

namespace kelm {

// As a row's time: for as long as the animation plays.
constexpr int kAnimationTime = 1;
constexpr int kMillisecondsPerSecond = 1000;

Row<ButtonButtonConfig> MainBtnAction::config() const { return ConfigMgr::GetButtonButtonCfg(btnType); }

void MainBtnAction::Report(MainBtnState state) const {
  // Copies, since the poster may refill this record from inside the call.
  if (const MainBtnCallback poster = callback) poster(Any(paramObj), state);
}

// The row counts in milliseconds, so 2500 becomes 2.5 seconds. A row that follows the animation
// gives 0.001 here, which is still above 0, so a press starts a progress for it.
float MainBtnTipsParam::ProgressTime() const {
  if (progressTime > 0) return progressTime;
  return config() ? static_cast<float>(config()->time) / kMillisecondsPerSecond : 0;
}

std::string MainBtnTipsParam::Icon() const { return iconObj.empty() && config() ? config()->icon : iconObj; }

std::string MainBtnTipsParam::BtnDesc() const { return btnDesc.empty() && config() ? config()->name : btnDesc; }

uint64_t MainBtnTipsParam::beginWaitTime() const {
  const uint64_t now = GameData::Inst().CurMilliTime();
  // The times are unsigned, so a start that lies in the future has to give 0 rather than wrap
  // round to a huge number.
  return now < waitTime ? 0 : (now - waitTime) / kMillisecondsPerSecond;
}

void MainBtnProgressParam::CopyFrom(const Ptr<MainBtnTipsParam>& prompt) {
  // Copies just the shared part. Refilling the prompt later does not alter the running action's
  // type, times or callback.
  MainBtnAction::operator=(*prompt);
  btnTipsParam = prompt;
}

bool MainBtnProgressParam::FollowsAnimation() const { return config() && config()->time == kAnimationTime; }

float MainBtnProgressParam::CurProgressTime() const {
  // The normalized time is a share of the clip: 0.5 of a 3-second clip is 1.5 seconds.
  if (FollowsAnimation()) return GameData::player()->GetAnimatorNormalizeTime() * ClipSeconds();
  return static_cast<float>(Clock::RealTime() - progressBeginTime);
}

float MainBtnProgressParam::ProgressTime() const {
  if (progressTime > 0) return progressTime;
  if (FollowsAnimation()) return ClipSeconds();
  return config() ? static_cast<float>(config()->time) / kMillisecondsPerSecond : 0;
}

std::string MainBtnProgressParam::ProgressDesc() const {
  return progressDesc.empty() && config() ? config()->desc : progressDesc;
}

// Needs a row, so callers ask FollowsAnimation first. A clip without a length counts as 1 second;
// with 0, the progress would be due at once.
float MainBtnProgressParam::ClipSeconds() const {
  const float length = GameData::player()->GetFSM()->getLength(enumActorState(config()->behavior));
  return length > 0 ? length : 1;
}

}  // namespace kelm
