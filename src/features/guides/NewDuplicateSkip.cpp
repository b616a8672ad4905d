/*
 * Asks a brand-new character whether to skip the newcomer part. show() holds back new guide steps
 * and update() retries until no plot plays, then opens the question; close() handles the answer.
 */
#include "features/guides/NewDuplicateSkip.h"

#include "core/time/GameTimer.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr float kRetrySeconds = 0.1f;

}  // namespace

void NewDuplicateSkip::show() {
  const Ptr<PlayerProperty> property = GameData::playerProperty();
  if (isRun || property->GetAttr(PlayerAttr::P_LEVEL) != 1 || property->GetAttr64(PlayerAttr::P_EXP) != 0) return;
  isRun = true;
  NewGuideManager::Instance().InterruptGuide();
  update();
}

void NewDuplicateSkip::update() {
  if (!PlotTimeLine::IsRun) return UIMgr::Inst().Open(WinID::FreshManDuplicateSkip);
  GameTimer::Inst().AddCallBack(GameTimerCallBack(&NewDuplicateSkip::update), kRetrySeconds);
}

void NewDuplicateSkip::close(bool isok) {
  // Cleared first, so the question can be asked again.
  isRun = false;
  if (isok) {
    NewGuideManager::Instance().SkipGuide();
    GameNetWork::Inst().SendDataToLogicServer(SkipGuideDupReq());
  }
  // Both answers must get here, or steps started later would wait in CoExecute without end.
  NewGuideManager::Instance().ContinueGuide();
}

}  // namespace kelm
