// The two cells of an instance in a list: InstanceItemUI, ready once the instance before it is won, and
// InstanceListItemUI, which reports its selection and staggers its depth against its neighbours.
#pragma once

#include <optional>

#include "base/Math.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class InstanceItem;
class PicLoadUI;
class sp2dUILabel;

class InstanceItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void bgBtn_OnClick();

  Ref<sp2dUILabel> nameObj;
  Ref<Button> bgBtn;
  Ref<PicLoadUI> picLoadObj;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> levelObj;

  Ptr<InstanceItem> mItem;
};

class InstanceListItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void helpBtn_OnClick();

  Ref<sp2dUILabel> levelObj;
  Ref<sp2dUILabel> nameObj;
  Ref<PicLoadUI> picLoadObj;
  Ref<Node> lockObj;
  Ref<Button> helpBtn;
  Ref<Node> selObj;
  Ref<Button> bgBtn;

 private:
  std::optional<Vec3> vOrign;
};

}  // namespace kelm
