// Which boss the boss window shows, and where.
#pragma once

#include <optional>
#include <string>

#include "base/List.h"
#include "base/Ref.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Node;

class BossParam : public IWinParam {
 public:
  int bossid = 0;  // a monster
  float scale = 1;
  std::optional<List<std::string>> rewards;  // item ids; only the world boss list gives them
  Ref<Node> parent;
};

}  // namespace kelm
