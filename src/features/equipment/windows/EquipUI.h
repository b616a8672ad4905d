// The window in which equipment is improved.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;
class EquipItem;

enum class EEquipType { EStrengthen, ERefine, EInlay, ERune, ERecycle, ECompose, EBag, EClear };

class EquipWinparam : public IWinParam {
 public:
  EEquipType equipType = EEquipType::EStrengthen;
  Ptr<EquipItem> equipItem;
  Ptr<BagItem> bagItem;
};

}  // namespace kelm
