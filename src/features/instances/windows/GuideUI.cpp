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

// Every walked-into instance, group after group: a second group's instances would otherwise be listed nowhere.
void InstanceGuideUI::ShowInstanceGroup() {
  const auto groups =
      InstanceMgr::Inst().InstanceGroupLibrary()->getInstanceGroupList(static_cast<int>(EnterType::NormalInstance));
  if (groups->GetItemCount() == 0) {
    Log::Error("No Instance EnterType.NormalInstance");
    return;
  }
  if (!walkedInto) walkedInto = New<InstanceLibrary>();
  walkedInto->ClearAll();
  for (const auto& group : groups->mList) {
    for (const auto& instance : group->instanceLib()->mList) walkedInto->AddItem(instance);
  }
  Show(walkedInto);
}

void InstanceGuideUI::Show(const Ptr<InstanceLibrary>& instances) {
  instanceItemContainer->m_selIndexRes += {this, &InstanceGuideUI::SelGroupRetn};
  instanceItemContainer->selIndex = 0;
  instanceItemContainer->BindData(instances->mList);
  instanceItemContainer->Show();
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
  mItem = As<InstanceItem>(data);
  const auto row = mItem ? mItem->config() : nullptr;
  if (!row) return;
  const bool open = mItem->isOpen();
  picLoadObj->set_IsGray(!open);
  picLoadObj->set_iconPath(InstancePicture(row->smallPic));
  nameObj->SetText(row->duplicateName);
  descObj->SetText(row->duplicateDesc);
  if (open) {
    const auto text = ConfigMgr::GetUiActivityUICfg(kLevelText);
    levelObj->SetText(text ? Utility::getContentFromString(text->notesContent, row->levelLimit) : std::string());
  } else {
    levelObj->SetText(mItem->OpenDesc());
  }
  UIUtility::SetUIItemState(bgBtn, !open, true);
}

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

void InstanceGuideDetailUI::goBtn_OnClick() {
  const auto row = mData ? mData->config() : nullptr;
  if (!row) return;
  NpcMultiFunction::exec(kGoToDungeon, std::to_string(row->duplicateID), {this, &InstanceGuideDetailUI::CloseRetn},
                         nullptr, {}, kFly);
}

void InstanceGuideDetailUI::CloseRetn(bool found) {
  if (found) UIMgr::Inst().Close(WinID::Activity);
}

void InstanceGuideDetailUI::teamBtn_OnClick() { InstanceGroupShowItemUI::PlayInTeam(mData); }

void InstanceGuideDetailUI::closeBtn_OnClick() { SetActive(false); }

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

void InstanceActivityOneListUI::Show(const Ptr<InstanceGroupItem>& group, int) {
  m_groupdata = group;
  const auto instances = group->instanceLib();
  instanceItemContainer->clickSelIndex = instances->openLastIndex();
  instanceItemContainer->m_selIndexRes += {this, &InstanceActivityOneListUI::SelInstanceRetn};
  instanceItemContainer->BindData(instances->mList);
  instanceItemContainer->Show();
  if (m_data) groupTimersUI->Show(m_groupdata, m_data);
  if (const auto row = group->config()) nameObj->SetSprite(row->duplicateTitlePic);
}

void InstanceActivityOneListUI::SelInstanceRetn(int index, const Any& data) {
  m_data = As<InstanceItem>(data);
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

void ChapterItemUI::SelIndexRes(int index, const Any& data) {
  if (m_Container) m_Container->m_selIndexRes(index, data);
}

}  // namespace kelm
