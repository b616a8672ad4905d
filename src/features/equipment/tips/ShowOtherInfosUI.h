// The maker, the description and the price of an equipment tip's piece, as one panel.
#pragma once

#include "config/Row.h"
#include "features/equipment/tips/EquipBaseInfos.h"

namespace kelm {

class EquipItem;
class sp2dUILabel;

struct EquipSuitConfig;

class ShowOtherInfosUI : public EquipBaseInfos {
 public:
  void ShowData();
  void ShowCreatorInfo();
  void ShowDescInfo();
  void ShowPriceInfo();

  Row<EquipSuitConfig> suitConfig;  // Never given, so the maker's line stays hidden.
  Ptr<EquipItem> equipItem;

 private:
  Ref<Node> m_CreatorLine;
  Ref<sp2dUILabel> m_CreatorContent;
  Ref<Node> m_PriceLine;
  Ref<sp2dUILabel> m_PriceTxt;
  Ref<Node> m_DescLine;
  Ref<sp2dUILabel> m_DescTxt;
};

}  // namespace kelm
