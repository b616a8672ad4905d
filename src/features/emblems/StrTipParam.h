// The kind of advice that the strengthen advice window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class StrtipType { All, Equip, Exp, Gold, Material };

class StrTipParam : public IWinParam {
 public:
  StrtipType type = StrtipType::All;
};

}  // namespace kelm
