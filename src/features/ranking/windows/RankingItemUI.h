// The cells of the ranking window: an entry of the page list, which shows a father or a child page, and a ranked row,
// whose selection opens the menu to view, befriend or write to that player.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BtnTipsParam;
class QueryWinParam;
class RankingInfoItem;
class RankingPageLabelInfoItem;
class Sprite;
class sp2dUILabel;

// One look of a page entry.
class RankingPageLook : public Component {
 public:
  void SetText(const std::string& text);
  void SetEnabled(bool enabled);
  virtual void SetSelected();
  virtual void SetUnSelected();

  Ref<sp2dUILabel> sName;
  Ref<Node> check;
};

class RankingFaPageItemUI : public RankingPageLook {
 public:
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> pic;
  Ref<Sprite> dir;
};

class RankingChildPageItemUI : public RankingPageLook {};

class RankingPageItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<RankingFaPageItemUI> faPapeItemUI;
  Ref<RankingChildPageItemUI> childPageItemUI;
  Ptr<RankingPageLabelInfoItem> mPageLabelInfo;
};

class RankingItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void BtnRetn(int index);

  std::string menuView() const;
  std::string menuAdd() const;
  std::string menuSend() const;

  Ref<Sprite> rankIcon;
  Ref<sp2dUILabel> label1, label2, label3, label4;
  Ref<Sprite> campIcon;
  Ref<Node> sel;
  Ptr<RankingInfoItem> mData;
  Ptr<BtnTipsParam> m_param;
  Ptr<QueryWinParam> m_queryWinParam;
};

}  // namespace kelm
