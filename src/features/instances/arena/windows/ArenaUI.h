// The arena window: the own card, the offered opponents by rank, today's reward of the own rank and the tickets.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ArenaAlertUI;
class ArenaHelpUI;
class ArenaInfoUI;
class CurrencyItemUI;
class ItemContainer;
class sp2dUILabel;

class ArenaUI : public IWin {
 public:
  void RefreshData(const Any& change);
  void RefreshOpp();
  void ExchangeReward();
  void HelpBtn();
  void CloseHelp();
  void ViewRankingBtn();
  void AddChannelTimes();

 private:
  void Register() override;
  void BindData();
  void ShowOpponents();

  Ref<ArenaInfoUI> playerInfo;
  Ref<ItemContainer> container;
  Ref<Node> opponents;  // the cards' models would show through the panels in front of them
  Ref<ArenaHelpUI> helpBtn;
  Ref<ArenaAlertUI> arenaAlert;
  Ref<CurrencyItemUI> goldReward;
  Ref<CurrencyItemUI> coinReward;
  Ref<sp2dUILabel> txt;
  Ref<sp2dUILabel> channelItem;
  Ref<Node> channelObj;
};

}  // namespace kelm
