// What the two kinds of guide entry share: the row's trigger, its red point, the daily activity that may gate it,
// and the way the entry's button leads the player there.
#pragma once

#include "base/Any.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

struct GuildGuildanceConfig;

class GuildGuideEntry : public BaseItem {
 public:
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> RedPoint;

  int triggerTpye = 0;
  int triggerId = 0;
  int guidanceId = 0;
  int linkActId = 0;

 protected:
  // Takes the row's trigger and key and shows its red point.
  void BindRow(const GuildGuildanceConfig& row);
  // False, with a message, while the gating activity is outside its hours.
  bool isOpen() const;
  // Closes the guild window and goes where the entry leads.
  void Go();
};

}  // namespace kelm
