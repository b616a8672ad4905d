// The guild window's panel that chooses the guild's new badge and pays for it from the guild's funds.
#pragma once

#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;
class sp2dUILabel;

class GuildChangeBadge : public Component {
 public:
  // Starts from the hall's badge and shows the price of a change.
  void Init();
  void GuildIconEvent(int index, const Any& data);
  void ChangeBadge();
  void Show();
  void Hide();
  void Jurisdiction();

  Ref<ListItemContainer> LIBadge;
  Ref<sp2dUILabel> LCost;

  int tempSelectedBadge = 0;  // chosen in the panel and not yet applied

 private:
  bool Initialized = false;
  std::string StrCostDefault;  // the cost label's own text, which is its format
};

}  // namespace kelm
