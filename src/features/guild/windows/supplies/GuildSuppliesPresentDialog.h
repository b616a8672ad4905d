// The choice of envelope to send, of the kind the send tab asked for; a row's send button sends it.
#pragma once

#include "base/Any.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;

class GuildSuppliesPresentDialog : public SBasePanel {
 public:
  enum class PresentType { GOLD = 0, DIAMONDS = 1 };
  // The kind last chosen.
  static inline PresentType CurrentPresentType = PresentType::DIAMONDS;

  void PresentListEvent(int row, const Any& data);

  Ref<ListItemContainer> LIPresent;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
