// What an equipment tip shows of a piece not yet identified: the piece, what wearing it asks and its price, with the
// buttons to identify and to sell it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class CurrencyItemUI;
class EquipItem;
class EquipTipsUI;
class sp2dUILabel;

class NotIdentifiedEquipTipsUI : public Component {
 public:
  void ShowData(const Ptr<EquipItem>& equipItem);

 private:
  Ref<BaseItemUi> itemUI;
  Ref<sp2dUILabel> wearLevel;
  Ref<sp2dUILabel> profession;
  Ref<CurrencyItemUI> price;
  Ref<EquipTipsUI> parentUI;
};

}  // namespace kelm
