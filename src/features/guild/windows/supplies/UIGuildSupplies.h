// The supplies window (29): the guild's envelope to grab, sending one's own, the player's records and the rich rank,
// one tab each. The records and the rank open when their replies arrive.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class GuildSuppliesMime;
class GuildSuppliesPresent;
class GuildSuppliesPresentRank;
class GuildSuppliesReceive;
class SToggleButtonGroup;

class UIGuildSupplies : public IWin {
 public:
  enum Tab { kReceive = 0, kSend = 1, kRecords = 2, kRank = 3 };

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void InitView();
  void TabsEvent(int data);
  void CloseUI();
  void GuildUIEvent(const Any& payload);
  void OpenSuppliesPresentBank();
  void OpenSuppliesMime();

  Ref<SToggleButtonGroup> Tabs;
  Ref<GuildSuppliesReceive> VSuppliesReceive;
  Ref<GuildSuppliesPresent> VSuppliesPresent;
  Ref<GuildSuppliesMime> VSuppliesMime;
  Ref<GuildSuppliesPresentRank> VSuppliesPresentRank;

 private:
  void HidePanels();
};

}  // namespace kelm
