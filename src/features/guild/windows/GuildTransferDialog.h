// The dialog that hands the guild over to one of its vice-presidents; only one who is online can be chosen.
#pragma once

#include "base/Any.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;

class GuildTransferDialog : public SBasePanel {
 public:
  static constexpr int kNoChoice = -2;
  // The chosen row.
  static inline int CurrentIndex = kNoChoice;

  void ListEvent(int row, const Any& data);
  void ConfirmEvent();
  void Jurisdiction();

  Ref<ListItemContainer> LI;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
