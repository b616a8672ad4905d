// The page that the glory window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

enum class GloryType { Glory, Emblem, Title };

class GloryParam : public IWinParam {
 public:
  GloryType type = GloryType::Glory;
};

}  // namespace kelm
