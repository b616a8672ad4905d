// The rune of a weapon or of clothes, in an equipment tip.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"

namespace kelm {

class EquipItem;
class Sprite;
class sp2dUILabel;

class HolyInfosUI : public EquipBaseInfos {
 public:
  void ShowData();

  Ptr<EquipItem> m_EquipItem;

 private:
  Ref<sp2dUILabel> m_HolyName;
  Ref<Sprite> m_HolyIcon;
};

}  // namespace kelm
