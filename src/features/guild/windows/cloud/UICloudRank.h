// The cloud train's ranks (67): a tab of guilds and a tab of members, from the replies that came just before the
// cloud train window opened.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class CloudGuildRank;
class CloudPersonRank;
class SToggleButtonGroup;

class UICloudRank : public IWin {
 public:
  enum Tab { kGuilds = 0, kPeople = 1 };

  void Open(const Ptr<IWinParam>& winParam) override;

  void InitView();
  void TabsEvent(int data);
  void CloseUI();

  Ref<SToggleButtonGroup> Tabs;
  Ref<CloudGuildRank> PGuildRank;
  Ref<CloudPersonRank> PPersonRank;
};

}  // namespace kelm
