/*
 * Draws one rose and passes the selection on to the window's description panel. BindData fills the
 * slot and the texts and counts what the bag holds; SetSelected then hands over the item kept from
 * that binding.
 */
#include "features/social/gifts/RoseItem.h"

#include "base/Format.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/social/gifts/GiftDescriptionUI.h"
#include "ui/framework/IWin.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(RoseItem, BaseItem, FIELDS(m_giftName, m_check, m_charmVule, m_nearVule, m_hadSum, m_baseUI));

void RoseItem::BindData(const Any& data) {
  // A cell can be bound again to another item, so a mark from its earlier use is cleared.
  m_check->SetActive(false);
  m_Giftdata = As<BagCommonItem>(data);
  if (m_baseUI) m_baseUI->BindData(data);
  if (m_Giftdata) {
    const auto row = ConfigMgr::GetItemItemCfg(m_Giftdata->id());
    m_giftName->SetText(m_Giftdata->name());
    // One table value feeds both labels; with no row they are blanked, so text from an earlier
    // binding doesn't linger.
    const std::string value = row ? row->functionValue : std::string();
    m_charmVule->SetText(value);
    m_nearVule->SetText(value);
    m_hadSum->SetText(ToText(BagMgr::Inst().GetBagItemCount(m_Giftdata->id(), ItemBindType::All)));
  }
  BaseItem::BindData(data);
}

void RoseItem::SetSelected() {
  if (m_Container) {
    m_check->SetActive(true);
    const Ref<IWin> window = GetNode()->GetComponentInParent<IWin>();
    // The search includes inactive nodes, so a description panel that is switched off still
    // receives the item.
    const Ref<GiftDescriptionUI> description =
        window ? window->GetNode()->GetComponentInChildren<GiftDescriptionUI>(Inactive::Include) : nullptr;
    if (description) description->SetDescription(m_Giftdata);
  }
  BaseItem::SetSelected();
}

void RoseItem::SetUnSelected() {
  m_check->SetActive(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
