/*
 * Drives the ladder window from the state in SingleChallengeMgr. Open listens for ladder and
 * record changes, chooses the next stage and shows the list; OnSelectStage then fills the details
 * for the row that the list reports. A record change redraws only the name for the clicked row,
 * and a ladder change rebinds the stage list. Starting sends a request for the stage last
 * reported.
 */
#include "features/instances/ladder/SingleChallenge.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(SingleChallenge, IWin, FIELDS(stageList, rewardList, title, pname, slevel, sfight), OPTIONAL(boss),
          HANDLERS(OnClickStart, OnClickClose));

void SingleChallenge::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  SingleChallengeMgr& ladder = SingleChallengeMgr::Inst();
  // Until the window hides, so that openings do not pile up listeners.
  WhileShown::Of(this).Listen(ladder.OnLadderUpdate, {this, &SingleChallenge::RefreshUI});
  WhileShown::Of(this).Listen(ladder.OnRecordUpdate, {this, &SingleChallenge::RefreshRecord});
  stageList->m_selIndexRes += {this, &SingleChallenge::OnSelectStage};
  // The server's layer counts the passed stages; past the last one, the last stays chosen.
  const int stages = ladder.TotalStages().Count();
  // With 10 stages, layer 3 picks index 3, the fourth stage, and layer 10 is held at 9. An empty
  // list needs kNone, as std::clamp must not be given an upper bound of -1 under a lower one of 0.
  const int next = stages == 0 ? ItemContainer::kNone : std::clamp(ladder.SingleLayer(), 0, stages - 1);
  // Both indices are set before RefreshUI, since that binds and shows the list; RefreshRecord
  // later reads clickSelIndex.
  stageList->selIndex = next;
  stageList->clickSelIndex = next;
  RefreshUI();
}

void SingleChallenge::RefreshUI() {
  stageList->BindData(SingleChallengeMgr::Inst().TotalStages());
  stageList->Show();
}

void SingleChallenge::RefreshRecord() { ShowRecord(stageList->clickSelIndex); }

void SingleChallenge::ShowRecord(int index) {
  // Rows count from 0 and record layers from 1, so row 0 asks for layer 1.
  const std::string* holder = SingleChallengeMgr::Inst().RecordOf(index + 1);
  pname->GetNode()->SetActive(holder != nullptr);
  if (holder) pname->SetText(*holder);
}

void SingleChallenge::OnSelectStage(int index, const Any& data) {
  const auto stage = As<DuplicateDuplicateConfig>(data);
  // Data of another type leaves the details and crtStage as they were.
  if (!stage) return;
  crtStage = stage;
  if (boss) boss->ShowBoss(stage->bossDesc);
  ShowRecord(index);
  title->SetText(stage->duplicateName);
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  slevel->SetText(UIUtility::GetConditionNum(stage->levelLimit, static_cast<int>(self->level())));
  sfight->SetText(
      UIUtility::GetConditionNum(stage->recommendPower, static_cast<int>(self->GetAttr(PlayerAttr::P_FIGHT_POWER))));
  List<Ptr<BagItem>> rewards;
  for (const std::string& part : Split(stage->itemsShow, ',', EmptyPieces::Drop)) {
    const auto id = ParseUInt64(Trim(part));
    // A part that is no number is passed over: "101, ,x,102" yields the ids 101 and 102.
    if (!id) continue;
    if (const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId2(*id, 0, ItemBindType::OutBind)) rewards.Add(item);
  }
  rewardList->ShowNewItems(rewards);
}

void SingleChallenge::OnClickStart() {
  if (crtStage) InstanceMgr::Inst().RequestEnterInstance(crtStage->duplicateID, 0, 0);
}

void SingleChallenge::OnClickClose() { UIMgr::Inst().Close(WinID::SingleChallenge); }

}  // namespace kelm
