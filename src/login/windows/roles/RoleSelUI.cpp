/*
 * Keeps one role of the account chosen while the list behind it can shrink. The list belongs to
 * LoginMgr; the panel holds only m_roleData and selIndex, which must be brought into line whenever
 * a role goes. A tapped cell reports through the container's m_selIndexRes to SelIndexRes, and
 * SetData picks a role when none is chosen. A repeating tick runs ShowDelTiming, which drops
 * expired roles and refreshes the countdown. Deleting and restoring only send requests; the
 * Role_Del event then redraws the slots.
 */
#include "login/windows/roles/RoleSelUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "login/LoginMgr.h"
#include "login/sdk/VorskSDKManager.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/SelIndex.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgReallyDelete = 100008;  // The role's name and level.
constexpr int kNoteDeletedIn = 18;

RoleLibaray& Roles() { return *LoginMgr::Inst().RoleLibrary(); }

}  // namespace

COMPONENT(RoleSelUI, Component,
          FIELDS(m_vocationObj, m_descObj, m_DelTimingObj, m_roleItemContainer, m_retnBtn, m_enterBtn, m_cancelBtn,
                 m_slotCount));

void RoleSelUI::OnCreated() {
  m_enterBtn->clicked += {this, &RoleSelUI::enterBtn_OnClick};
  m_retnBtn->clicked += {this, &RoleSelUI::retnBtn_OnClick};
  m_cancelBtn->clicked += {this, &RoleSelUI::m_cancelBtn_OnClick};
  m_roleItemContainer->m_selIndexRes += {this, &RoleSelUI::SelIndexRes};
}

void RoleSelUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Role_Del, {this, &RoleSelUI::RoleDelRes});
  WhileShown::Of(this).Repeat(1, 1, {this, &RoleSelUI::ShowDelTiming});
  // Expired roles go first, so that the last role's index is not taken from a list that is about
  // to shrink.
  Roles().ClearOutTime();
  GetLastRole();
  SetData();
}

void RoleSelUI::GetLastRole() {
  const Ptr<RoleData> last = Roles().GetRoleData(LoginMgr::Inst().GetLastSelRoleId());
  selIndex = last ? Roles().GetItemIndex(last) : 0;
  m_roleData = nullptr;
}

void RoleSelUI::SetData() {
  ShowSlots();
  if (!m_roleData) {
    // The index can lie past the end after a role has gone: with selIndex 2 and two roles left,
    // the choice moves to index 0.
    if (selIndex >= Roles().GetItemCount()) selIndex = 0;
    m_roleData = Roles().GetItemAtIndex(selIndex);
  }
  if (m_roleData) SetContentData();
}

void RoleSelUI::ShowSlots() {
  List<Any> slots = Boxed(Roles().mList);
  // Empty entries pad the list: with m_slotCount 4, two roles give four cells, while five roles
  // still give five.
  slots.Resize(std::max(slots.Count(), m_slotCount));
  m_roleItemContainer->BindData(slots);
  m_roleItemContainer->Show();

  // The toggles go in by cell order, so an index in the group is also an index in the role list,
  // as SetContentData needs.
  List<Ref<Toggle>> toggles;
  for (int i = 0; i < slots.Count(); ++i) toggles.Add(m_roleItemContainer->getBaseItem(i)->GetComponent<Toggle>());
  m_roleItemContainer->GetComponent<ToggleGroup>()->SetToggles(std::move(toggles));
}

void RoleSelUI::SetContentData() {
  // Vocations count from 1 and SelIndex from 0, so vocation 1 shows entry 0.
  m_vocationObj->SetSelIndex(m_roleData->m_vocation - 1);
  m_descObj->SetText(Utility::changeEnterString(m_roleData->Desc()));
  m_showActor(m_roleData);
  m_roleItemContainer->GetComponent<ToggleGroup>()->SetSelectedIndex(selIndex);
  ShowDelTiming();
}

void RoleSelUI::ShowDelTiming() {
  const bool someAreGone = Roles().ClearOutTime();
  // Without roles there is nothing to choose, so this acts like a tap on an empty slot and opens
  // the creation panel.
  if (Roles().GetItemCount() == 0) {
    SelIndexRes(0, {});
    return;
  }
  ShowCountdown();
  if (!someAreGone) return;

  // A removal shifts the places behind it, so the chosen role is looked up again. If it is gone
  // itself, SetData takes the role now at the old index. SetData comes back here through
  // SetContentData, and the round ends once ClearOutTime reports nothing gone.
  if (const int place = Roles().GetItemIndex(m_roleData); place >= 0) {
    selIndex = place;
  } else {
    m_roleData = nullptr;
  }
  SetData();
}

void RoleSelUI::ShowCountdown() {
  const bool isDeleted = m_roleData && m_roleData->isDel();
  m_DelTimingObj->SetActive(isDeleted);
  if (!isDeleted || m_roleData->isOutTime()) return;
  const std::string text = Utility::getContentFromString(ConfigMgr::GetUiLoginCfg(kNoteDeletedIn)->notesContent,
                                                         Utility::GetTimeOfDay(m_roleData->leftTime()));
  m_DelTimingObj->SetText(Utility::changeEnterString(text));
}

void RoleSelUI::SelIndexRes(int index, const Any& data) {
  m_roleData = As<RoleData>(data);
  if (m_roleData) {
    selIndex = index;
    SetContentData();
    return;
  }
  VorskSDKManager::Inst().track().NormalTrack("CreateRole");
  SetActive(false);
  m_roleCreateRes();
}

// The event names a role that was deleted, and none that was restored.
void RoleSelUI::RoleDelRes(const Any& roleId) {
  // Any other role stays chosen. If the list is now empty, nothing happens here, and the next tick
  // of ShowDelTiming leaves for creation.
  if (m_roleData && roleId && Cast<uint64_t>(roleId) == m_roleData->m_roleId) m_roleData = nullptr;
  if (Roles().GetItemCount() > 0) SetData();
}

void RoleSelUI::enterBtn_OnClick() {
  if (m_roleData) LoginMgr::Inst().RequestEnterRole(m_roleData);
}

void RoleSelUI::retnBtn_OnClick() {
  SetActive(false);
  m_roleCreateRtn();
}

void RoleSelUI::m_cancelBtn_OnClick() {
  if (m_roleData) LoginMgr::Inst().RequestCancelDelRole(m_roleData->m_roleId);
}

COMPONENT(RoleSelItem, BaseItem,
          FIELDS(iconObj, m_nameObj, m_nameSelObj, m_lvObj, delBtn, bgBtn, offObj, delEffectObj));

void RoleSelItem::OnCreated() {
  delBtn->clicked += {this, &RoleSelItem::delBtn_OnClick};
  bgBtn->clicked += {this, &RoleSelItem::bgBtn_OnClick};
}

void RoleSelItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_roleData = As<RoleData>(data);
  const bool hasRole = m_roleData != nullptr;
  delBtn->SetActive(hasRole && !m_roleData->isDel());
  delEffectObj->SetActive(hasRole && m_roleData->isDel());
  iconObj->SetActive(hasRole);
  m_nameObj->SetActive(hasRole);
  m_nameSelObj->SetActive(hasRole);
  m_lvObj->SetActive(hasRole);
  offObj->SetActive(!hasRole);
  // An empty slot cannot be toggled, yet bgBtn still reports a tap on it, which is the way to
  // creation.
  GetComponent<Toggle>()->SetEnabled(hasRole);
  if (!hasRole) return;

  iconObj->SetSprite(m_roleData->Icon());
  m_nameObj->SetText(m_roleData->m_name);
  m_nameSelObj->SetText(m_roleData->m_name);
  m_lvObj->SetText(ToText(m_roleData->m_level));
}

void RoleSelItem::bgBtn_OnClick() { m_Container->m_selIndexRes(m_Index, Any(m_Data)); }

void RoleSelItem::delBtn_OnClick() {
  // The button is active only while the cell has a role, so m_roleData is set here.
  m_askedRoleId = m_roleData->m_roleId;
  const std::string question = Utility::getMsgContentFromId(kMsgReallyDelete, m_roleData->m_name, m_roleData->m_level);
  AlertMgr::Inst().ShowRoleDel(Utility::getMsgTitleFromId(kMsgReallyDelete), Utility::changeEnterString(question),
                               m_roleData->m_name, {this, &RoleSelItem::ConfirmRes});
}

void RoleSelItem::ConfirmRes(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) LoginMgr::Inst().RequestDelRole(m_askedRoleId);
}

}  // namespace kelm
