// A row of the inbox: the kind's icon, title and sender, and the unread, attachment and read marks.
#pragma once

#include <cstdint>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class MailItem;
class Sprite;
class sp2dUILabel;

class MailItemData : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Sprite> icon;
  Ref<Node> redIcon;
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> sender;
  Ref<Node> attachment;
  Ref<Node> bgsel;
  Ref<Node> isRead;
  int32_t mailID = 0;
  Ptr<MailItem> item;

 private:
  void ShowMarks();
};

}  // namespace kelm
