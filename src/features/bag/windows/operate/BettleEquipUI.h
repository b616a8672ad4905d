// Shows a piece of equipment that would serve better, and puts on the bag's best piece for its place.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class EquipItem;
class Sprite;

class BettleEquipUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void DoWear();

 private:
  Ref<Sprite> m_Quility;
  Ref<Sprite> m_Icon;
  Ptr<EquipItem> item;
};

}  // namespace kelm
