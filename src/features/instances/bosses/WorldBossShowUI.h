// The boss tab of the activity window: every world boss with its picture, state and return count-down, the watched
// one marked; choosing a row shows the boss, and its button watches it.
#pragma once

#include "base/Ref.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class PicLoadUI;
class ShopTimerCount;
class sp2dUILabel;
struct MapbossMapbossshowConfig;

// One row of the tab.
class WorldBossShowData : public Object {
 public:
  Row<MapbossMapbossshowConfig> config;
  bool sel = false;  // the watched boss
  int state = 0;     // its status; 0 is dead
  uint32_t relivetime = 0;
};

class WorldBossShowUI : public Component {
 public:
  // -1 keeps the selection.
  void Show(int selected);
  void Reset();
  void Refresh(const Any& change);

 private:
  void OnShown() override;

  Ref<ItemContainer> itemContaienr;
  List<Ptr<WorldBossShowData>> list;
};

class WorldBossShowItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void Refresh();
  void SetSelected() override;
  void SetBoss();

 private:
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> levelObj;
  Ref<PicLoadUI> picLoadObj;
  Ref<Node> bossParent;
  Ref<Node> sel;
  Ref<Node> alive;
  Ref<Node> dead;
  Ref<Node> count;
  Ref<ShopTimerCount> countNum;
  Ptr<WorldBossShowData> mItem;
};

}  // namespace kelm
