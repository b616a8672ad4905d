// The camp war's ranking: the player's own line above the list of members, and the rules. It follows the ranking
// replies while shown, not the score pushes.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class CampFightInfoItem;
class ItemContainer;
class ScrollArea;
class sp2dUILabel;

class CampFightInfoUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void RefreshData(const Any& obj);
  void CloseBtn();
  void ShowDescInfo();
  void CloseDescInfo();

 private:
  void BindMembers();

  Ref<ItemContainer> container;
  Ref<Node> DescInfo;
  Ref<sp2dUILabel> descInfoTxt;
  Ref<ScrollArea> scroll;
  Ref<CampFightInfoItem> myInfo;
};

}  // namespace kelm
