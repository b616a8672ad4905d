/*
 * Picks the panel that fits the player's place and carries the remaining seconds from one opening
 * to the next through a preference. Open takes the time, hands over the paths of the parts that
 * load by themselves, then hides the layouts before ShowLayout asks ActivityMgr and InstanceMgr
 * which to show. Arena, challenge and compete places go through AwaitFight, which also writes the
 * fight times into ArenaMgr. UI_Scene events switch allParent and leave the choice of layout
 * alone.
 */
#include "hud/DuplicateMainUI.h"

#include "base/Checked.h"
#include "core/utility/Nodes.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/utility/Controls.h"
#include "update/preload/PrefabLoad.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/GameData.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/scripts/DuplicateScene.h"

namespace kelm {

COMPONENT(DuplicateMainUI, IWin, FIELDS(allParent, instanceScene, arenaScene, plagueScene, competeScene, ExploitsShop),
          OPTIONAL(campFightScene, guildCombatScene, PCloudTrainDup), HANDLERS(GotoTeam));

constexpr uint32_t kArenaWaitSeconds = 3;
constexpr uint32_t kDuelWaitSeconds = 10;

void DuplicateMainUI::Open(const Ptr<IWinParam>& winParam) {
  SetActive(true);
  // MainUI opens this part with null, so the time then comes from the preference, or stays as it
  // is where the key is missing.
  if (const auto param = As<DuplicateScene::DuplicateParam>(winParam)) {
    m_wasGivenTime = true;
    m_CurTime = RoundToInt(param->leftTime);
  } else {
    m_CurTime = Preferences::GetInt(kTimeKey, m_CurTime);
  }
  for (const Ref<PrefabLoad>& part : GetNode()->GetComponentsInChildren<PrefabLoad>()) {
    ResLoadLsnMgr::Inst().AddResPath(part->loadPath);
  }
  HideLayouts();
  ShowLayout();
}

void DuplicateMainUI::Close() { GetNode()->Destroy(); }

void DuplicateMainUI::Register() {
  // Only a missing key gets the 0; a time stored earlier survives.
  if (!Preferences::Has(kTimeKey)) Preferences::SetInt(kTimeKey, 0);
  Listen(enumGameEvent::UI_Scene, {this, &DuplicateMainUI::UISceneRes});
  allParent->SetActive(true);
}

void DuplicateMainUI::UnRegister() {
  // An opening that was given no time leaves the stored one as it was.
  if (m_wasGivenTime) Preferences::SetInt(kTimeKey, m_CurTime);
}

void DuplicateMainUI::GotoTeam() { UIUtility::WaitOpen(); }

void DuplicateMainUI::UISceneRes(const Any& show) { allParent->SetActive(Cast<bool>(show)); }

void DuplicateMainUI::HideLayouts() {
  for (const Ref<Node>& layout :
       {instanceScene, arenaScene, plagueScene, competeScene, ExploitsShop, guildCombatScene, campFightScene}) {
    _tools::SetActive(layout, false);
  }
  if (PCloudTrainDup) PCloudTrainDup->Hide();
}

void DuplicateMainUI::ShowLayout() {
  if (campFightScene && ActivityMgr::Inst().IsInCampWarScene()) {
    // The camp war returns early, so neither the shop nor an instance layout is considered there.
    campFightScene->SetActive(true);
    return;
  }
  const InstanceMgr& place = InstanceMgr::Inst();
  // Apart from the chain below, so the shop entry can stand beside a layout.
  ExploitsShop->SetActive(place.IsShop(place.curInstanceId));
  if (place.IsChallengeInstance()) {
    AwaitFight(arenaScene, kDuelWaitSeconds, true);
  } else if (place.IsArenaInstance()) {
    AwaitFight(arenaScene, kArenaWaitSeconds, true);
  } else if (place.IsCompeteInstance()) {
    AwaitFight(competeScene, kDuelWaitSeconds, false);
  } else if (place.IsPlagueInstance()) {
    plagueScene->SetActive(true);
  } else if (place.IsCloudTrain()) {
    if (PCloudTrainDup) PCloudTrainDup->InitView();
  } else if (!place.IsNewRoleInstance()) {
    _tools::SetActive(place.IsGuildCombatInstance() ? guildCombatScene : instanceScene, true);
  }
}

void DuplicateMainUI::AwaitFight(const Ref<Node>& layout, uint32_t seconds, bool setsEnterTime) {
  ArenaMgr& arena = ArenaMgr::Inst();
  // At a current time of 1000, an arena's 3 seconds give a LeftTime of 1003, and EnterTime becomes
  // 1003 too. A compete instance leaves EnterTime untouched.
  arena.LeftTime = GameData::Inst().CurTime() + seconds;
  if (setsEnterTime) arena.EnterTime = arena.LeftTime;
  layout->SetActive(true);
  BlockMgr::Inst().isOpenArenaUI = true;
}

}  // namespace kelm
