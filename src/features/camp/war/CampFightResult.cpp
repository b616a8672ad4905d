/*
 * Lays out the outcome of the war in Open, from what ActivityMgr and CampMgr hold at that moment.
 * The winner and the player's own camp choose the banner and its effect, and also which camp is
 * lit. The window keeps the effect it created so that it can remove it. The close button only puts
 * a question, and ShowBtn acts on the answer.
 */
#include "features/camp/war/CampFightResult.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/camp/CampMgr.h"
#include "features/camp/war/CampFightInfoItem.h"
#include "protocol/Camp.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

constexpr int kMsgLeaveWar = 100898;
constexpr float kEffectSeconds = 2.5f;

}  // namespace

COMPONENT(CampFightResult, IWin,
          FIELDS(container, myInfo, rewardContainer, winObj, failObj, winEffect, failEffect, brightPic, darkPic,
                 brightEffect, darkEffect),
          HANDLERS(CloseBtn));

void CampFightResult::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  ActivityMgr& war = ActivityMgr::Inst();
  if (war.myInfo) myInfo->BindData(war.myInfo);
  container->ShowNewItems(war.CampWarMemberInfo());

  const int winner = war.winCampID;
  const int own = CampMgr::Inst().CampID();
  // A winner of 0 means that no camp won, which counts as defeat. Without the first test, a player
  // whose camp id is also 0 would be shown a victory.
  const bool victory = winner != 0 && winner == own;
  // With no winner, the player's own camp is shown as the loser.
  const bool brightWon = winner != 0 ? winner == 1 : own != 1;

  UIEffectMgr& effects = UIEffectMgr::Inst();
  // If the window opens again without a close, the earlier effect would otherwise lose its last
  // reference here and could not be removed.
  if (effect) effects.RemoveEffect(effect);
  effect = victory ? effects.CreateEffect(winEffectPath, winEffect, kEffectSeconds)
                   : effects.CreateEffect(failEffectPath, failEffect, kEffectSeconds);
  winObj->SetActive(victory);
  failObj->SetActive(!victory);
  // Both camps hang on one flag, so exactly one is lit. Winner 2 greys the bright picture and
  // lights the dark effect; winner 0 with the player in camp 1 looks the same.
  brightPic->set_IsGray(!brightWon);
  brightEffect->SetActive(brightWon);
  darkPic->set_IsGray(brightWon);
  darkEffect->SetActive(!brightWon);
  rewardContainer->ShowNewItems(war.CampWarReward());
}

void CampFightResult::Close() {
  if (effect) UIEffectMgr::Inst().RemoveEffect(effect);
  // Emptied so that neither a second Close nor the next Open removes the same effect again.
  effect = {};
  IWin::Close();
}

void CampFightResult::CloseBtn() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgLeaveWar, {this, &CampFightResult::ShowBtn});
}

void CampFightResult::ShowBtn(AlertReturnType answer) {
  // Any other answer leaves the player in the war with this window still open.
  if (answer != AlertReturnType::OK) return;
  ActivityMgr::Inst().RequestLeaveCampWar();
  UIMgr::Inst().Close(WinID::CampFightResult);
}

}  // namespace kelm
