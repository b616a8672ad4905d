// Shares pictures through the social services of the phone.
#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace kelm {

enum class SharePlatform { WeChat = 22 };

class ShareMgr : public Component {
 public:
  static ShareMgr& Inst();

  void Share(const std::string& imagePath, SharePlatform platform);
};

}  // namespace kelm
