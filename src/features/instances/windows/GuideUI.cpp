/*
 * Drives the guide's panels. When InstanceGuideUI is shown, it builds a list with one instance per
 * dungeon and binds it to cards; a click on an open card goes through the container's
 * m_selIndexRes to SelGroupRetn, which shows the detail panel. From there the player goes to the
 * instance's entry, to the Dungeons window or to a team. InstanceActivityOneListUI works apart
 * from that: its caller hands it a group, and the choice made in its list is kept in m_data for
 * the timers and for entering.
 */
#include "features/instances/windows/GuideUI.h"

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceEnter.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/instances/windows/InstanceGroupShowItemUI.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "features/instances/windows/InstancePictures.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GuideUI, IWin, FIELDS(instanceGroupObj), HANDLERS(closeBtn_OnClick));
COMPONENT(InstanceGuideUI, Component, FIELDS(instanceGroupPos, instanceUI, instanceItemContainer),
          OPTIONAL(instanceid));
COMPONENT(InstanceGuideItemUI, BaseItem, FIELDS(nameObj, bgBtn, picLoadObj, descObj, levelObj));
COMPONENT(InstanceGuideDetailUI, Component, FIELDS(infoUI), OPTIONAL(chooseHint),
          HANDLERS(goBtn_OnClick, teamBtn_OnClick, closeBtn_OnClick));
COMPONENT(InstanceActivityOneListUI, Component, FIELDS(instanceItemContainer, instanceInfoObj, groupTimersUI, nameObj),
          HANDLERS(enterBtn_OnClick, closeBtn_OnClick));
COMPONENT(ChapterItemUI, BaseItem, FIELDS(itemContainer, titleObj));

namespace {

constexpr int kLevelText = 30;   // Ui_ActivityUI: "from level xxx"
constexpr int kGoToDungeon = 4;  // NpcMultiFunction: the way to an instance's entry
constexpr int kFly = 1;

}  // namespace

// --- The window.

void GuideUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  if (!instanceGroupObj->IsActiveSelf()) instanceGroupObj->SetActive(true);
}

void GuideUI::Close() { IWin::Close(); }

void GuideUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::Guide); }

// --- The guide panel.

void InstanceGuideUI::OnShown() { ShowInstanceGroup(); }

// Every dungeon once, as the Dungeons window lists them, each by the first of its instances: the Spire by its first
// floor, the Ladder by its first stage.
void InstanceGuideUI::ShowInstanceGroup() {
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getDungeonList(static_cast<int>(EnterType::NONE));
  if (groups.IsEmpty()) {
    Log::Error("No Instance EnterType.NormalInstance");
    return;
  }
  if (!dungeons) dungeons = New<InstanceLibrary>();
  // The library is kept between showings, so it is emptied first and holds only the dungeons of
  // this pass.
  dungeons->ClearAll();
  for (const auto& group : groups) {
    Ptr<InstanceItem> first;
    // Takes the lowest id whatever the order of mList: 12, 11, 13 gives 11. A group without
    // instances gets no card.
    for (const auto& instance : group->instanceLib()->mList) {
      if (!first || instance->id < first->id) first = instance;
    }
    if (first) dungeons->AddItem(first);
  }
  Show(dungeons);
}

void InstanceGuideUI::Show(const Ptr<InstanceLibrary>& instances) {
  instanceItemContainer->m_selIndexRes += {this, &InstanceGuideUI::SelGroupRetn};
  instanceItemContainer->selIndex = 0;
  instanceItemContainer->BindData(instances->mList);
  instanceItemContainer->Show();
  // 0 means that the layout names no instance. An id that is not in the list opens nothing here
  // either; coming from ShowInstanceGroup, the list has only the lowest id of each dungeon, so a
  // later floor is not found.
  if (instanceid == 0) return;
  if (const auto instance = instances->GetItemById(instanceid)) instanceUI->Show(instance);
}

void InstanceGuideUI::Reset() {
  instanceItemContainer->selIndex = 0;
  instanceUI->SetActive(false);
}

void InstanceGuideUI::SelGroupRetn(int, const Any& data) {
  if (const auto instance = As<InstanceItem>(data)) instanceUI->Show(instance);
}

void InstanceGuideItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Set before the early return, because SetSelected works on mItem: a reused card must not keep
  // the instance it showed before.
  mItem = As<InstanceItem>(data);
  const auto row = mItem ? mItem->config() : nullptr;
  if (!row) return;
  const bool open = mItem->isOpen();
  picLoadObj->set_IsGray(!open);
  picLoadObj->set_iconPath(InstancePicture(row->smallPic));
  // The card stands for the whole dungeon, under the name that the Dungeons window gives it.
  const auto group = mItem->groupConfig();
  nameObj->SetText(group && !group->name.empty() ? group->name : row->duplicateName);
  // The instance's own description comes first and the group's only fills a gap, the reverse of
  // the choice made for the name.
  descObj->SetText(row->duplicateDesc.empty() && group ? group->desc : row->duplicateDesc);
  // An open card tells the level limit, so 40 is put into the "from level xxx" text; a locked one
  // tells what opens it.
  if (open) {
    const auto text = ConfigMgr::GetUiActivityUICfg(kLevelText);
    levelObj->SetText(text ? Utility::getContentFromString(text->notesContent, row->levelLimit) : std::string());
  } else {
    levelObj->SetText(mItem->OpenDesc());
  }
  UIUtility::SetUIItemState(bgBtn, !open, true);
}

// A click on a locked card is not passed to the container, so its listeners do not hear of it and
// the detail panel stays as it is. The player is told the opening condition instead.
void InstanceGuideItemUI::SetSelected() {
  if (!m_Container || !mItem) return;
  if (mItem->isOpen()) {
    m_Container->m_selIndexRes(m_Index, m_Data);
  } else {
    AlertMgr::Inst().Show(AlertType::MSG, mItem->OpenDesc());
  }
}

// --- The detail panel.

void InstanceGuideDetailUI::Show(const Ptr<InstanceItem>& instance) {
  mData = instance;
  SetActive(true);
  infoUI->Show(instance);
}

// A dungeon with a door in the world is walked to; one entered from the Dungeons window opens it there.
void InstanceGuideDetailUI::goBtn_OnClick() {
  const auto row = mData ? mData->config() : nullptr;
  if (!row) return;
  if (!row->trigEntry.empty()) {
    NpcMultiFunction::exec(kGoToDungeon, std::to_string(row->duplicateID), {this, &InstanceGuideDetailUI::CloseRetn},
                           nullptr, {}, kFly);
    return;
  }
  const auto group = mData->groupConfig();
  if (!group) return;
  const auto param = New<InstanceParam>();
  param->showType = group->uiEnterType == static_cast<int>(EnterType::ActivityMulti) ? 1 : 0;
  param->groupID = group->id;
  UIMgr::Inst().Close(WinID::Activity);
  UIMgr::Inst().Open(WinID::Instance, param);
}

// Runs as the callback of NpcMultiFunction::exec. The Activity window goes away only when a way
// was found; otherwise it stays, so the player can choose again.
void InstanceGuideDetailUI::CloseRetn(bool found) {
  if (found) UIMgr::Inst().Close(WinID::Activity);
}

void InstanceGuideDetailUI::teamBtn_OnClick() { InstanceGroupShowItemUI::PlayInTeam(mData); }

void InstanceGuideDetailUI::closeBtn_OnClick() { SetActive(false); }

// The hint follows the panel's visibility and not its buttons, so it comes back however the panel
// gets hidden.
void InstanceGuideDetailUI::OnShown() {
  if (chooseHint) chooseHint->SetActive(false);
}

void InstanceGuideDetailUI::OnHidden() {
  if (chooseHint) chooseHint->SetActive(true);
}

// --- The single-player activity list.

InstanceActivityOneListUI::InstanceActivityOneListUI() : instanceEnter(New<InstanceEnter>()) {}

void InstanceActivityOneListUI::OnShown() { instanceEnter->Register(); }

void InstanceActivityOneListUI::OnHidden() { instanceEnter->UnRegister(); }

// Also called from SelInstanceRetn when a locked instance is chosen, to put the list back on the
// index that openLastIndex gives.
void InstanceActivityOneListUI::Show(const Ptr<InstanceGroupItem>& group, int) {
  m_groupdata = group;
  const auto instances = group->instanceLib();
  instanceItemContainer->clickSelIndex = instances->openLastIndex();
  instanceItemContainer->m_selIndexRes += {this, &InstanceActivityOneListUI::SelInstanceRetn};
  instanceItemContainer->BindData(instances->mList);
  instanceItemContainer->Show();
  // m_data is filled only by SelInstanceRetn, so until a choice has been reported there is no
  // instance to show timers for.
  if (m_data) groupTimersUI->Show(m_groupdata, m_data);
  if (const auto row = group->config()) nameObj->SetSprite(row->duplicateTitlePic);
}

void InstanceActivityOneListUI::SelInstanceRetn(int index, const Any& data) {
  m_data = As<InstanceItem>(data);
  // lastIndex must change before Show runs below, since Show may report a choice back into this
  // method. With row 1 chosen and locked row 3 clicked, previous is 1 and the list is shown again;
  // if row 3 is then reported once more, previous is 3 and the repetition ends.
  const int previous = std::exchange(lastIndex, index);
  if (!m_data) return;
  if (m_data->isOpen()) {
    instanceInfoObj->Show(m_data);
  } else if (index != previous) {
    Show(m_groupdata, 0);
  }
}

void InstanceActivityOneListUI::enterBtn_OnClick() {
  if (m_groupdata && m_data) instanceEnter->Enter(m_groupdata, m_data);
}

void InstanceActivityOneListUI::closeBtn_OnClick() { SetActive(false); }

// --- Chapter rows.

void ChapterItemUI::OnStarted() { itemContainer->m_selIndexRes += {this, &ChapterItemUI::SelIndexRes}; }

// The index passed on counts within the inner list, not among the chapter rows, so listeners of
// the outer list must tell equal indexes of two chapters apart by the data.
void ChapterItemUI::SelIndexRes(int index, const Any& data) {
  if (m_Container) m_Container->m_selIndexRes(index, data);
}

}  // namespace kelm
