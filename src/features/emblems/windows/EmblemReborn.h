// The rebirth page: every single emblem above the first level, of which the player picks any to reset into the emblem
// a level below, for diamonds.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class CurrencyItemUI;
class EmblemSelectItemData;
class ItemContainer;
class ListItemContainer;
class sp2dUILabel;

class EmblemReborn : public Component {
 public:
  // The rebuild after a reset waits this long, so that the effects play on the old list.
  static constexpr float kRebuildDelay = 1;

  bool RebuildWaits();

  void BindData();
  void RefreshData();
  void ShowRebornMaterial();
  void ShowEmptyRebornMaterial();
  void OnSelected(int index, const Any& data);
  void Reborn();
  void Refresh(const Any& param);

  const List<Ptr<EmblemSelectItemData>>& entries() const { return datalist; }
  const List<Ptr<BagItem>>& returned() const { return getItemList; }

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void ShowCost(int count, int diamonds);

  Ref<ListItemContainer> rebornContainer;
  Ref<ItemContainer> getContainer;
  Ref<sp2dUILabel> countEmblem;
  Ref<CurrencyItemUI> diamond;
  Ref<sp2dUILabel> empty;
  Ref<sp2dUILabel> emptyList;

  List<Ptr<EmblemSelectItemData>> datalist;
  List<Ptr<BagItem>> getItemList;
};

}  // namespace kelm
