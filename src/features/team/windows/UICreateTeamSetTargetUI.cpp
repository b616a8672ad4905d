/*
 * Turns a chosen target into a span of levels and sends both to UITeamMgr. InitData fills the
 * target tree, which reports its choice through TeamTargetTaskCallback; that rebuilds itemList and
 * hands it to both pickers. From then on a picker's page is an offset from the target's LowLV, so
 * the code that sets clickSelIndex and ShownRange must convert with the same base. OnclickOK
 * leaves the panel open, and the SettingTeamObject notice hides it.
 */
#include "features/team/windows/UICreateTeamSetTargetUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UIFindTeamTargetUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "world/actors/GameData.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kPageSound = 580140321;
// A new target proposes this many levels either side of the player's.
constexpr int kAroundLevel = 5;
constexpr int kSettingMode = 0;

int CurrentPage(const Ref<ScrollSelItemContainer>& picker) { return picker->scrollSelView()->CurrentPage(); }

}  // namespace

COMPONENT(UICreateTeamSetTargetUI, Component, FIELDS(containersLeft, containersRight, targetUI),
          HANDLERS(OnclickOK, OnClosedUI));

void UICreateTeamSetTargetUI::InitData() {
  SetEnable(true);
  // Raised before the tree is filled, because that fill already reports a target and this flag
  // decides which range it gets.
  isInit = true;
  // Has to be assigned first, since targetUI->InitData calls it for the initial choice.
  targetUI->callback = {this, &UICreateTeamSetTargetUI::TeamTargetTaskCallback};
  targetUI->InitData(kSettingMode, UITeamMgr::Inst().TeamObjectId);
}

void UICreateTeamSetTargetUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void UICreateTeamSetTargetUI::OnClosedUI() { SetEnable(false); }

void UICreateTeamSetTargetUI::OnShown() {
  // The members' figures are drawn over the window, so they would stand in front of the panel.
  UIModelToTextureMgr::Inst().HideAllOther(UIModelToTextureMgr::kNoSlot);
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UICreateTeamSetTargetUI::OnCallback});
  // Each handler added here is removed in OnHidden, so page sounds are tied to the time the panel
  // is shown.
  containersLeft->scrollSelView()->OnPageChg += {this, &UICreateTeamSetTargetUI::GridPageChg};
  containersRight->scrollSelView()->OnPageChg += {this, &UICreateTeamSetTargetUI::GridPageChg};
}

void UICreateTeamSetTargetUI::OnHidden() {
  UIModelToTextureMgr::Inst().ShowAllOther(UIModelToTextureMgr::kNoSlot);
  containersLeft->scrollSelView()->OnPageChg -= {this, &UICreateTeamSetTargetUI::GridPageChg};
  containersRight->scrollSelView()->OnPageChg -= {this, &UICreateTeamSetTargetUI::GridPageChg};
}

void UICreateTeamSetTargetUI::GridPageChg(int) { AudioMgr::Inst().PlayAudioUI(kPageSound, kPageSound); }

void UICreateTeamSetTargetUI::OnCallback(const Any& notice) {
  const auto team = As<UITeamMgr::TeamRetnObj>(notice);
  if (team && team->m_Type == UITeamMgr::TeamRetnType::SettingTeamObject) OnClosedUI();
}

void UICreateTeamSetTargetUI::TeamTargetTaskCallback(const Ptr<UITeamTaskTargetInfoItem>& node) {
  // A second tap on a category without sub-targets reports none; mData and both pickers then keep
  // the previous target.
  if (!node) return;
  mData = node;
  itemList.Clear();
  for (int level = node->LowLV(); level <= node->UpLV(); ++level) itemList.Add(level);

  int low = 0;
  int high = 0;
  // The flag is cleared as it is read, so the first target after InitData shows the team's own
  // limits. A later one is proposed around the player: level 40 gives 35 to 45.
  if (std::exchange(isInit, false)) {
    low = UITeamMgr::Inst().minLevel;
    high = UITeamMgr::Inst().maxLevel;
  } else {
    const int own = static_cast<int>(GameData::playerProperty()->level());
    low = own - kAroundLevel;
    high = own + kAroundLevel;
  }
  // For a target of 38 to 60, a proposal of 35 to 45 becomes 38 to 45, which makes the picker
  // indexes 0 and 7.
  low = std::max(low, node->LowLV());
  high = std::min(high, node->UpLV());

  containersLeft->clickSelIndex = low - node->LowLV();
  containersLeft->BindData(itemList);
  containersLeft->Show();
  containersRight->clickSelIndex = high - node->LowLV();
  containersRight->BindData(itemList);
  containersRight->Show();
}

std::pair<int, int> UICreateTeamSetTargetUI::ShownRange() const {
  // The reverse of the index step above: with LowLV 38, pages 0 and 7 read back as 38 and 45.
  // Without a target the base is 0 and the result is bare page numbers.
  const int lowest = mData ? mData->LowLV() : 0;
  return {CurrentPage(containersLeft) + lowest, CurrentPage(containersRight) + lowest};
}

void UICreateTeamSetTargetUI::OnclickOK() {
  if (!mData) return;
  const auto [a, c] = ShownRange();
  // The pickers may cross; the request always carries an ordered range.
  UITeamMgr::Inst().RequestTeamSetting(std::min(a, c), std::max(a, c), mData->TeamObjectID());
}

}  // namespace kelm
