// The panel beside a tip that lists where its item can be found, each place a link that takes the player there.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseTipsUi;
class ItemContainer;
class Sprite;
class sp2dUILabel;

struct SourceItemData : Object {
  int linkID = 0;  // A row of the link table.
  int itemID = 0;
};

class BindItemTipData : public Component {
 public:
  // Link ids, of which zeros are skipped. True if any was taken.
  bool SetSourceData(const List<int>& linkIds);
  void BindData();
  void BtnCloseEvent();
  void InitView();

  List<Ptr<SourceItemData>> m_Sources;
  Ref<BaseTipsUi> m_TipUI;

 private:
  void OnShown() override;

  Ref<ItemContainer> m_Container1;  // For up to three places.
  Ref<ItemContainer> m_Container2;  // For more.
};

class SourceItemView : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void BtnClickEvent();
  // What the link says when it is done: true if it has taken the player elsewhere.
  void CloseRetn(bool closed);

 private:
  Ptr<SourceItemData> m_CurParam;
  Ref<sp2dUILabel> m_Desc;
  Ref<Sprite> m_Icon;
};

}  // namespace kelm
