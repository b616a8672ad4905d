/*
 * Lets the player set a password on a row of digit wheels and hands the digits to a listener. Show
 * presets the wheels and stores both listeners; confirming calls only the first, closing only the
 * second.
 */
#include "features/instances/rooms/InstanceRoomPwdUI.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceRoomPwdUI, Component, FIELDS(contianers, typeObjs), HANDLERS(confirmBtn_OnClick, closeBtn_OnClick));
COMPONENT(InstanceRoomPwdItemUI, BaseItem, FIELDS(numObj));

namespace {

constexpr int kDigits = 10;

}  // namespace

void InstanceRoomPwdUI::Show(bool isCreatePwd, const List<int32_t>* digits, Confirmed confirm, Delegate<void()> close) {
  SetActive(true);
  // Only the number of entries matters: all hold 0, and a cell shows its index as the digit.
  itemList = List<int32_t>::Filled(kDigits, 0);
  for (int i = 0; i < contianers.Count(); ++i) {
    // A password shorter than the row leaves the remaining wheels at 0.
    const auto& wheel = contianers[i];
    // Digits come from the server or a room's link: one out of 0-9 must not turn a wheel past its ends.
    const int preset = digits && digits->Count() > i ? std::clamp((*digits)[i], 0, kDigits - 1) : 0;
    wheel->clickSelIndex = preset;
    wheel->BindData(itemList);
    wheel->Show();
  }
  if (typeObjs.Count() > 0) typeObjs[0]->SetActive(isCreatePwd);
  if (typeObjs.Count() > 1) typeObjs[1]->SetActive(!isCreatePwd);
  m_Lsn = std::move(confirm);
  m_CloseLsn = std::move(close);
}

void InstanceRoomPwdUI::confirmBtn_OnClick() {
  if (m_Lsn) {
    m_list.Clear();
    for (const auto& wheel : contianers) m_list.Add(std::clamp(wheel->clickSelIndex, 0, kDigits - 1));
    // The listener may open the wheel again, which replaces it.
    const Confirmed listener = m_Lsn;
    // Hidden before the listener runs, so that a wheel opened again by the listener stays open.
    SetActive(false);
    listener(m_list);
    return;
  }
  SetActive(false);
}

void InstanceRoomPwdUI::closeBtn_OnClick() {
  SetActive(false);
  if (m_CloseLsn) m_CloseLsn();
}

void InstanceRoomPwdItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  numObj->SetText(ToText(index));
}

}  // namespace kelm
