/*
 * Shows the plague window's entry buttons by a state number, which comes with the opening
 * parameter and later with UI_Activity events of type ActivityUI. The two ways of joining check
 * level, team size and leadership before they hand over to ActivityMgr's queue or to the
 * invitation window. The skill panels are filled at each click, from the tables and the player's
 * current attributes. Closing the window while queued asks for confirmation first.
 */
#include "features/activities/events/ActivityPlagueUI.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Skill.h"
#include "config/tables/Ui.h"
#include "core/utility/Formulas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/windows/PlagueWinParam.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/shared/invites/InstanceInviteParam.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(ActivityPlagueUI, IWin,
          FIELDS(desc, buttonTable, buttonItems, survivedReward, infectionReward, survive, infection, surviveSkillName,
                 surviveList, infectionSkillName, infectionList),
          HANDLERS(SurviveClick, SurviveClose, InfectionClick, InfectionClose, TeamInInstance, SingleInInstance,
                   FindNpc, LeaveQueue, CloseBtn));

namespace {

constexpr int kMsgTooLowAlone = 100448;
constexpr int kMsgMemberTooLow = 100449;
constexpr int kMsgNotLeader = 100450;
// Used for both mismatches: a team of two or more that tries to go in alone, and a team of one
// that tries to go in as a team.
constexpr int kMsgTeamOfOne = 100451;
constexpr int kMsgLeaveQueueInTeam = 100454;
constexpr int kMsgLeaveQueue = 100453;
constexpr int kInviteArea = 101;
constexpr int kActivityInstance = 1;
// Which of the four buttons each state shows.
constexpr int kFirstOnly = 0;
constexpr int kSecondAndThird = 1;
constexpr int kSkillAttributes[] = {9, 206, 38, 204};

// Without a player the level is 0, which is below kLowestLevel, so the check for going in alone
// refuses.
int PlayerLevel() {
  const auto player = GameData::playerProperty();
  return player ? static_cast<int>(player->level()) : 0;
}

const Ptr<InstanceCharInfoLibrary>& Team() { return UITeamMgr::Inst().TeamInfoLib(); }

// Having no team library counts as a team of 0, so callers need no null check.
int TeamSize() { return Team() ? Team()->GetItemCount() : 0; }

}  // namespace

void ActivityPlagueUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // Done before the table lookups, since a missing instance row ends this method early and the
  // buttons must be right even then.
  ShowButtons(Param<PlagueWinParam>()->plagueType);
  const auto text = ConfigMgr::GetUiActivityUICfg(kPlagueDesc);
  desc->SetText(UIUtility::changeEnterString(text ? text->notesContent : std::string()));
  const auto instance = ConfigMgr::GetDuplicateDuplicateCfg(duplicateID);
  if (!instance) return;
  const std::vector<std::string> ids = Split(instance->itemsShow, ',');
  const Ref<BaseItemUi> slots[] = {survivedReward, infectionReward};
  // The first id belongs to the survivors' slot and the second to that of the infected. Further
  // ids are ignored, and with a single id the second slot is not bound.
  for (size_t i = 0; i < std::size(slots) && i < ids.size(); ++i) {
    const auto id = ParseInt(Trim(ids[i]));
    if (!id) return;
    slots[i]->BindData(BagMgr::Inst().NewBagItemFromId(*id, 0, ItemBindType::OutBind));
  }
}

void ActivityPlagueUI::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_Activity, {this, &ActivityPlagueUI::ShowButton});
}

void ActivityPlagueUI::ShowButton(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (!news || news->type != ActivityMgr::ActivityRetnType::ActivityUI) return;
  // News whose content is not an int leaves the buttons as they are.
  if (const auto state = As<int>(news->obj)) ShowButtons(*state);
}

void ActivityPlagueUI::ShowButtons(int state) {
  // All are switched off first, so none stays from the previous state. State 0 then shows button
  // 0, state 1 shows buttons 1 and 2, and any other value shows button 3.
  for (const Ref<Button>& button : buttonItems) button->SetActive(false);
  const auto show = [&](int index) {
    if (const Ref<Button> button = buttonItems.GetOr(index)) button->SetActive(true);
  };
  if (state == kFirstOnly) {
    show(0);
  } else if (state == kSecondAndThird) {
    show(1);
    show(2);
  } else {
    show(3);
  }
  buttonTable->Reposition();
}

void ActivityPlagueUI::ShowSkills(const Ref<Node>& panel, const List<int>& constants,
                                  const List<Ref<sp2dUILabel>>& names, const List<Ref<sp2dUILabel>>& descriptions) {
  panel->SetActive(true);
  const auto player = GameData::playerProperty();
  // The description always gets ten numbers in a fixed order: 1, the four attributes in the order
  // of kSkillAttributes, then five zeros. Without a player the attributes are 0 too.
  List<int> args{1};
  for (const int key : kSkillAttributes) args.Add(player ? static_cast<int>(player->GetAttr(key)) : 0);
  for (int i = 0; i < 5; ++i) args.Add(0);
  for (int i = 0; i < constants.Count(); ++i) {
    // The list holds keys of constants, and the constant's value is the skill id. The index i also
    // picks the name and description labels, so the three lists must keep the same order. A skill
    // that is not found leaves its labels unchanged.
    const auto skill = ConfigMgr::GetSkillSkillCfg(ConfigMgrEx::GetConstant(constants[i]));
    if (!skill) continue;
    if (const auto label = descriptions.GetOr(i)) {
      label->SetText(UIUtility::changeEnterString(Utility::GetSkillDescription(skill->desc, args)));
    }
    if (const auto label = names.GetOr(i)) label->SetText(skill->name);
  }
}

void ActivityPlagueUI::SurviveClick() {
  ShowSkills(survive, ActivityMgr::Inst().surviveSkillIDs, surviveSkillName, surviveList);
}

void ActivityPlagueUI::SurviveClose() { survive->SetActive(false); }

void ActivityPlagueUI::InfectionClick() {
  ShowSkills(infection, ActivityMgr::Inst().infectionSkillIDs, infectionSkillName, infectionList);
}

void ActivityPlagueUI::InfectionClose() { infection->SetActive(false); }

void ActivityPlagueUI::SingleInInstance() {
  if (PlayerLevel() < kLowestLevel) return AlertMgr::Inst().ShowMsg(kMsgTooLowAlone);
  // A team of one still counts as going alone: sizes 0 and 1 pass, 2 does not.
  if (TeamSize() >= 2) return AlertMgr::Inst().ShowMsg(kMsgTeamOfOne);
  ActivityMgr::Inst().RequestJoinQueue();
}

void ActivityPlagueUI::TeamInInstance() {
  // Levels are checked before leadership, so a member who is not the leader also sees the level
  // message first if someone is too low.
  if (Team()) {
    for (const auto& member : *Team()) {
      if (member->level < kLowestLevel) return AlertMgr::Inst().ShowMsg(kMsgMemberTooLow);
    }
  }
  if (!UITeamMgr::Inst().isLeader() || TeamSize() == 0) return AlertMgr::Inst().ShowMsg(kMsgNotLeader);
  // Only a size of 1 is still caught here, since 0 was refused above; a team needs at least two.
  if (TeamSize() <= 1) return AlertMgr::Inst().ShowMsg(kMsgTeamOfOne);
  // Nothing is joined at this point: the parameter only tells the invitation window which instance
  // the team is meant for.
  const auto invite = New<InstanceInviteParam>();
  invite->instanceid = duplicateID;
  invite->areaid = kInviteArea;
  invite->type = 0;
  invite->instanceType = kActivityInstance;
  UIMgr::Inst().Open(WinID::InstanceInvite, invite);
}

void ActivityPlagueUI::FindNpc() {
  MapFindCross::Inst().StartNpc(kPlagueNpc, 0, 0);
  UIMgr::Inst().Close(WinID::PlagueActivity);
}

// Only sends the request. The buttons change when a UI_Activity event brings the new state.
void ActivityPlagueUI::LeaveQueue() { ActivityMgr::Inst().RequestLeaveQueue(); }

void ActivityPlagueUI::CloseBtn() {
  if (!ActivityMgr::Inst().isInQueue()) return UIMgr::Inst().Close(WinID::PlagueActivity);
  // The window stays open until OnLeaveAnswer gets the reply. The team wording is used from a team
  // size of 1 upwards.
  AlertMgr::Inst().Show(AlertReturnType::CANCEL, AlertReturnType::OK,
                        TeamSize() > 0 ? kMsgLeaveQueueInTeam : kMsgLeaveQueue,
                        {this, &ActivityPlagueUI::OnLeaveAnswer}, false);
}

void ActivityPlagueUI::OnLeaveAnswer(AlertReturnType answer) {
  // Any other answer leaves the window open.
  if (answer == AlertReturnType::OK) UIMgr::Inst().Close(WinID::PlagueActivity);
}

}  // namespace kelm
