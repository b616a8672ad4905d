// The views of the inbox's pane: a plain letter, a reward, and a trade (with its pay and return kinds), and the
// cells of their item lists.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class CurrencyItemUI;
class ItemContainer;
class MailItem;
class sp2dUILabel;

// The body and the date.
class MailRecieveBaseUI : public Component {
 public:
  virtual void ShowData(const Ptr<MailItem>& mail);
  void SetMailDataInfo(const std::string& text);

  Ref<sp2dUILabel> mailText;
  Ref<sp2dUILabel> mailData;
};

// What a reward mail brings: its money and its items.
class MailRecieveSystemUI : public MailRecieveBaseUI {
 public:
  void ShowData(const Ptr<MailItem>& mail) override;

  Ref<ItemContainer> rewardContainer;
};

// A trade mail with its price and an hour to answer it; a pay mail with its money; a return mail with its goods.
class MailRecieveTradeUI : public MailRecieveBaseUI {
 public:
  static constexpr uint32_t kMaxTradeTime = 3600;

  void ShowData(const Ptr<MailItem>& mail) override;
  void TimeBegin();
  void TimeShow();
  void CancelInvoke();

  Ref<ItemContainer> payContainer;
  Ref<CurrencyItemUI> payGold;
  Ref<Node> payObj;
  Ref<ItemContainer> backContainer;
  Ref<Node> backObj;
  Ref<CurrencyItemUI> recieveGold;
  Ref<Node> recieveObj;
  bool hasTimeShow = false;
  uint32_t timeleft = 0;

 private:
  void OnHidden() override;
  void Tick();
};

// One entry of a reward or trade list: the item, and whether the mail's attachment has been taken.
struct MailBaseItem : Object {
  Ptr<BagItem> bagItem;
  bool recieved = false;
};

class MailBaseItemUi : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<Node> hasRecieved;
  Ref<BaseItemUi> item;
};

}  // namespace kelm
