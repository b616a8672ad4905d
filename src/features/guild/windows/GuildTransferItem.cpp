/*
 * Draws one vice-president for the transfer dialog and passes a click on to it. BindData records
 * whether the person is online, which decides both the look and whether a click counts. The tick
 * follows GuildTransferDialog::CurrentIndex, so it is right only after the dialog has bound the
 * rows again.
 */
#include "features/guild/windows/GuildTransferItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/windows/GuildTransferDialog.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildTransferItem, BaseItem, FIELDS(IMGN, IMGHL, IMGHook, LName, LNameGray));

namespace {
constexpr int kMsgViceOffline = 100511;
}

void GuildTransferItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto vice = Data<ProtoBuf::UnionViceSimpleProto>();
  LName->SetText(vice->name());
  LNameGray->SetText(vice->name());
  // Any state other than 0 counts as online; exactly one of the two name labels is then shown.
  IsOnline = vice->state() != 0;
  UIUtility::SetSpriteGray(IMGN, !IsOnline);
  LName->GetNode()->SetActive(IsOnline);
  LNameGray->GetNode()->SetActive(!IsOnline);
  CheckFlag();
}

void GuildTransferItem::SetSelected() {
  IMGN->GetNode()->SetActive(false);
  IMGHL->SetActive(true);
}

void GuildTransferItem::SetUnSelected() {
  IMGN->GetNode()->SetActive(true);
  IMGHL->SetActive(false);
}

void GuildTransferItem::ClickSelItem() {
  // Returns before the selection event is raised, so the dialog's CurrentIndex can't move to an
  // offline vice-president.
  if (!IsOnline) return AlertMgr::Inst().ShowMsg(kMsgViceOffline);
  SetSelected();
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, Any(m_Data));
}

// While CurrentIndex is kNoChoice (-2), no row from 0 up matches, and no tick is shown.
void GuildTransferItem::CheckFlag() { IMGHook->SetActive(m_Index == GuildTransferDialog::CurrentIndex); }

}  // namespace kelm
