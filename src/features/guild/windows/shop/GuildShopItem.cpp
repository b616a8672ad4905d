/*
 * Shows either the sold-out mark or the buy button, as the row's index decides, and sends the
 * button's click to the shop through the container.
 */
#include "features/guild/windows/shop/GuildShopItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(GuildShopItem, BaseItem, FIELDS(LOutSale, BSale), HANDLERS(SaleEvent));

void GuildShopItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  if (index == 0) {
    OutSale();
  } else {
    InSale();
  }
}

// Selection draws nothing here; only the button leads on to the buy dialog.
void GuildShopItem::SetSelected() {}

void GuildShopItem::SetUnSelected() {}

void GuildShopItem::InSale() {
  LOutSale->SetActive(false);
  BSale->GetNode()->SetActive(true);
}

void GuildShopItem::OutSale() {
  LOutSale->SetActive(true);
  BSale->GetNode()->SetActive(false);
}

void GuildShopItem::SaleEvent() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

}  // namespace kelm
