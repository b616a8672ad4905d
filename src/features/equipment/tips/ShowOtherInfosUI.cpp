/*
 * Fills three independent blocks of the equipment tip, each hidden when it has nothing to say.
 * ShowData takes the piece from the tip first, because the three methods it then calls all read
 * equipItem.
 */
#include "features/equipment/tips/ShowOtherInfosUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

namespace {

constexpr int kMsgMadeBy = 100081;

}  // namespace

COMPONENT(ShowOtherInfosUI, EquipBaseInfos,
          FIELDS(m_CreatorLine, m_CreatorContent, m_PriceLine, m_PriceTxt, m_DescLine, m_DescTxt));

void ShowOtherInfosUI::ShowData() {
  equipItem = Tips().equipItem;
  ShowCreatorInfo();
  ShowDescInfo();
  ShowPriceInfo();
}

void ShowOtherInfosUI::ShowCreatorInfo() {
  // The flag is shared by the three methods and overwritten by each, so it only means something
  // within the method that has just set it.
  flag = suitConfig && !equipItem->creator.empty();
  m_CreatorLine->SetActive(flag);
  m_CreatorContent->SetActive(flag);
  if (flag) {
    m_CreatorContent->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgMadeBy, equipItem->creator)));
  }
}

void ShowOtherInfosUI::ShowDescInfo() {
  const std::string text = equipItem->desc();
  flag = !text.empty();
  m_DescLine->SetActive(flag);
  m_DescTxt->SetActive(flag);
  m_DescTxt->SetText(text);
}

void ShowOtherInfosUI::ShowPriceInfo() {
  flag = equipItem->isCanSell();
  m_PriceLine->SetActive(flag);
  // The price label is switched through its parent node, so whatever else stands under that parent
  // appears and disappears with it.
  m_PriceTxt->GetNode()->Parent()->SetActive(flag);
  m_PriceTxt->SetText(std::to_string(equipItem->equipConfig()->sellPrice));
}

}  // namespace kelm
