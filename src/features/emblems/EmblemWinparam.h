// What the emblem window is opened with: the module that it shows first.
#pragma once

#include "features/emblems/EmblemLibrary.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class EmblemWinparam : public IWinParam {
 public:
  EmblemLibrary::EModuleType m_moduleType = EmblemLibrary::EModuleType::EInlay;
};

}  // namespace kelm
