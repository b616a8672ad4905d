// One notice of something that the player has gained.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

class BagItem;

enum class GainTipsType { Exp, Gold, Item, SociatyGold };

class GainTipsItem : public Object {
 public:
  // The text that the notice shows, made once.
  const std::string& Text();

  GainTipsType type = GainTipsType::Exp;
  int num = 0;
  std::string name;  // Already formatted; empty for a plain gold notice.
  std::string text;
  int itemID = 0;        // Whose icon the line shows, or 0.
  Ptr<BagItem> bagItem;  // When set, the chat line links to it.
  int bagItemNum = 0;
};

}  // namespace kelm
