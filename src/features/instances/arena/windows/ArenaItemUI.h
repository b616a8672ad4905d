// An arena card in a list: the fighter's model, name and numbers, and the button that challenges it.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ArenaInfoUI;
class ArenaItem;
class sp2dUILabel;

class ArenaItemUI : public BaseItem {
 public:
  static constexpr int kChannelId = 180120007;  // the challenge ticket

  void BindData(const Any& data) override;
  void Show();
  void OnClick();
  const Ptr<ArenaItem>& Item() const { return item; }
  int ModelIndex() const { return modelIndex; }

 private:
  void OnShown() override;
  void OnHidden() override;
  void FreeModel();

  Ref<sp2dUILabel> m_NameObj;
  Ref<ArenaInfoUI> info;
  Ref<Node> model;
  Ptr<ArenaItem> item;
  int modelIndex = -1;
};

}  // namespace kelm
