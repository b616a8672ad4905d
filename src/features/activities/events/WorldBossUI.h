// The world boss's ranking window (37): the damage ranking, the player's own line, the boss's killer or a mark that
// nobody has killed it yet, and a button that leads to the boss.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class WorldBossRankItemUI;
class sp2dUILabel;

class WorldBossUI : public IWin {
 public:
  static constexpr int kGoLinkConstant = 130100112;

  void Register() override;
  void ShowData();
  void ActivityCallback(const Any& obj);
  void goBtn_OnClick();
  void closeBtn_OnClick();
  // The link's walk or window has begun.
  void CloseRetn(bool done);

 private:
  Ref<ItemContainer> rankItemContainer;
  Ref<WorldBossRankItemUI> myItem;
  Ref<sp2dUILabel> killObj;
  Ref<Node> noKillObj;
  Ref<sp2dUILabel> activityNameObj;
};

}  // namespace kelm
