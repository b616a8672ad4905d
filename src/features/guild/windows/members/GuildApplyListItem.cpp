/*
 * Fills a row with one applicant's figures and draws its highlight and tick. The row keeps no tick
 * of its own: it reads the panel's shared flags at its own index, on binding and again after a
 * click. A click goes out through the container, where the panel listens and turns the flag over.
 */
#include "features/guild/windows/members/GuildApplyListItem.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/windows/members/GuildApplyListPanel.h"
#include "protocol/Guild.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildApplyListItem, BaseItem,
          FIELDS(IMGN, IMGHL, IMGProf, LName, LLevel, LPower, LVIP, LTotalContribution, IMGHook));

void GuildApplyListItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto applicant = Data<ProtoBuf::UnionApplyProto>();
  UIUtility::SetCommonIcon(IMGProf, UIUtility::GetIconByRoleVocation(applicant->prof()));
  LName->SetText(applicant->name());
  LLevel->SetText(ToText(applicant->level()));
  LPower->SetText(ToText(applicant->fight()));
  LVIP->SetText(ToText(applicant->vip_lev()));
  LTotalContribution->SetText(ToText(applicant->history_contri()));
  CheckFlag();
}

void GuildApplyListItem::SetSelected() {
  IMGN->SetActive(false);
  IMGHL->SetActive(true);
}

void GuildApplyListItem::SetUnSelected() {
  IMGN->SetActive(true);
  IMGHL->SetActive(false);
}

void GuildApplyListItem::ClickSelItem() {
  SetSelected();
  if (const Ref<ItemContainer> container = m_Container) container->m_selIndexRes(m_Index, Any(m_Data));
  // The listeners change the flag, so the tick is redrawn after them; they may also take this row
  // away, hence the check.
  if (Ref(this)) CheckFlag();
}

void GuildApplyListItem::CheckFlag() {
  const auto& flags = GuildApplyListPanel::Flag;
  // An index without a flag shows no tick.
  IMGHook->SetActive(flags.HasIndex(m_Index) && flags[m_Index]);
}

}  // namespace kelm
