/*
 * Fills the tab from one instance of a fixed group and acts on that instance. BindData picks it by
 * the toggle group's index and hands it to Show, which keeps it in mData for Enter and ToTeam; a
 * toggle change runs BindData again. Bosses travel as "id,scale" strings from ShowBoss through the
 * list container to SelMonster and to the boss entries. Entering goes through a single
 * InstanceEnter, registered when the tab is shown and unregistered when it is hidden.
 */
#include "features/activities/windows/TeamInstanceUI.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Monster.h"
#include "config/tables/Team.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceEnter.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/BossParam.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/FindTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(TeamInstanceUI, Component,
          FIELDS(group, bg, normal, hard, dream, count, instanceDesc, teamCount, monsterContainer, bossParent,
                 rewardContainer, toggle1, toggle2, teamTable),
          HANDLERS(GroupChange, Enter, ToTeam));
COMPONENT(TeamInstanceBossItemUI, BaseItem, FIELDS(nameObj));

namespace {

constexpr int kMsgTeamTooSmall = 100995;
constexpr char kFewLeft[] = "[fc5858]{0}[-]";

}  // namespace

TeamInstanceUI::TeamInstanceUI() : enter(New<InstanceEnter>()) {}

void TeamInstanceUI::OnShown() {
  enter->Register();
  monsterContainer->m_selIndexRes += {this, &TeamInstanceUI::SelMonster};
}

void TeamInstanceUI::OnHidden() { enter->UnRegister(); }

// Leaves the tab as it was when the group library is absent, has no normal instance groups, or
// doesn't know kTeamGroup.
void TeamInstanceUI::BindData() {
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary();
  if (!groups) return;
  const auto normalGroups = groups->getInstanceGroupList(static_cast<int>(EnterType::NormalInstance));
  if (!normalGroups || normalGroups->GetItemCount() == 0) return;
  groupItem = groups->getGroupItemByID(kTeamGroup);
  if (!groupItem) return;
  const auto instances = groupItem->instanceLib();
  const int n = instances->GetItemCount();
  // Three instances show both toggles, two show only toggle1, and one shows neither. Other counts
  // don't touch them.
  if (n == 3) {
    toggle1->SetActive(true);
    toggle2->SetActive(true);
  } else if (n == 2) {
    toggle1->SetActive(true);
    toggle2->SetActive(false);
  } else if (n == 1) {
    toggle1->SetActive(false);
    toggle2->SetActive(false);
  }
  // A negative index counts as 0, and one past the end falls back to the last instance: index 2
  // with two instances gives 1.
  const int selected = std::max(group->SelectedIndex(), 0);
  if (const auto item = instances->GetItemAtIndex(std::min(selected, n - 1))) Show(item);
}

void TeamInstanceUI::GroupChange() { BindData(); }

// The three difficulty marks follow the toggle index; the rest comes from the item and its row.
void TeamInstanceUI::Show(const Ptr<InstanceItem>& item) {
  const int selected = group->SelectedIndex();
  normal->SetActive(selected == 0);
  hard->SetActive(selected == 1);
  dream->SetActive(selected == 2);
  mData = item;
  GetNode()->SetActive(true);
  const auto row = item->config();
  bg->set_iconPath(GeneralActivityMgr::Inst().activityIcon + row->smallPic);
  const int left = item->leftTimes();
  const std::string shown = Format("{0}/{1}", left, row->dupTimes);
  // With 0 of 3 entries left the text becomes "[fc5858]0/3[-]"; from 1 upwards it stays plain.
  count->SetText(left < 1 ? Format(kFewLeft, shown) : shown);
  ShowBoss(row->bossDesc);
  instanceDesc->SetText(row->duplicateDesc);
  teamCount->SetText(Format(">={0}", row->playerAmountLowerLimit));
  teamTable->Reposition();
  List<Ptr<BagItem>> rewards;
  // Pieces that are no number, and ids that yield no bag item, are skipped, so one bad entry
  // doesn't cost the other rewards.
  for (const std::string& piece : Split(row->itemsShow, ',', EmptyPieces::Drop)) {
    const auto id = ParseInt(Trim(piece));
    if (!id) continue;
    if (const auto reward = BagMgr::Inst().NewBagItemFromId(*id, 1, ItemBindType::OutBind)) rewards.Add(reward);
  }
  rewardContainer->ShowNewItems(rewards);
}

void TeamInstanceUI::ShowBoss(const std::string& bosses) {
  if (bosses.empty()) return;
  bossList.Clear();
  const std::vector<std::string> parts = Split(bosses, ',', EmptyPieces::Drop);
  // Ids and scales alternate in the row: "101,1.5,102,2" becomes "101,1.5" and "102,2". A last id
  // without a scale is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) bossList.Add(Trim(parts[i]) + "," + Trim(parts[i + 1]));
  monsterContainer->ShowNewItems(bossList);
}

// Takes apart the pair that ShowBoss joined. An id that doesn't parse is passed on as 0 and a
// scale as 1, so the boss window still opens.
void TeamInstanceUI::SelMonster(int, const Any& entry) {
  const auto text = As<std::string>(entry);
  if (!text) return;
  const std::vector<std::string> parts = Split(*text, ',');
  if (parts.size() < 2) return;
  const auto param = New<BossParam>();
  param->bossid = ParseInt(parts[0]).value_or(0);
  param->scale = ParseFloat(parts[1]).value_or(1);
  param->parent = bossParent;
  UIMgr::Inst().Open(WinID::BossUI, param);
}

// The team must have at least the row's lower limit: with a limit of 3, two members get the
// message and three go on to InstanceEnter.
void TeamInstanceUI::Enter() {
  if (!mData) return;
  const int members = UITeamMgr::Inst().TeamInfoLib()->GetItemCount();
  if (members < mData->config()->playerAmountLowerLimit) return AlertMgr::Inst().ShowMsg(kMsgTeamTooSmall);
  enter->Enter(groupItem, mData);
}

// With a team, its window opens for every member, but only the leader first sends this instance's
// target and level range, and only if the target has a row. Without a team, the search opens on
// the same target.
void TeamInstanceUI::ToTeam() {
  if (!mData) return;
  UITeamMgr& team = UITeamMgr::Inst();
  const int target = mData->config()->TeamObjectID;
  if (team.TeamInfoLib()->GetItemCount() > 0) {
    if (team.isLeader()) {
      if (const auto row = ConfigMgr::GetTeamTeamCfg(target)) team.RequestTeamSetting(row->LowLV, row->UpLV, target);
    }
    const auto param = New<CreateTeamIwinParam>();
    param->m_Type = 1;
    UIMgr::Inst().Open(WinID::CreateTeam, param);
    return;
  }
  const auto param = New<FindTeamIwinParam>();
  param->teamObjId = target;
  UIMgr::Inst().Open(WinID::FindTeam, param);
}

// The activity window stays open unless the answer is true.
void TeamInstanceUI::CloseRetn(bool done) {
  if (done) UIMgr::Inst().Close(WinID::Activity);
}

// Only the id before the comma matters here. An id that doesn't parse or has no monster row blanks
// the name, so no earlier one stays on the label.
void TeamInstanceBossItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = As<std::string>(data);
  if (!entry) return;
  const auto id = ParseInt(Split(*entry, ',').front());
  const auto monster = id ? ConfigMgr::GetMonsterMonsterCfg(*id) : nullptr;
  nameObj->SetText(monster ? monster->monsterName : std::string());
}

}  // namespace kelm
