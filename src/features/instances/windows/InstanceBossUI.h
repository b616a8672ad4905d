// The boss window: the boss's model on a page of a paged list, its name and description, the skills of its AI, the
// skills it adds at each health stage, the rewards where the caller names them, and the travel button, which only a
// living world boss leaves usable.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BossParam;
class Button;
class ItemContainer;
class ListItemContainer;
class ScrollArea;
class UITable;
class sp2dUILabel;
struct AiAiHpPeriodConfig;

class InstanceBossUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  // Pairs of monster id and model scale, joined by ",".
  void Show(const std::string& bosses);
  void SelIndexRes(int index);
  void TransToMap();
  void closeBtn_OnClick();

  Ref<sp2dUILabel> bossNameObj;
  Ref<ListItemContainer> modelItemContainer;
  Ref<sp2dUILabel> descObj;
  Ref<ItemContainer> orignSkillItemContainer;
  Ref<ItemContainer> stageItemConatainer;
  Ref<ItemContainer> rewardItemContainer;
  Ref<sp2dUILabel> delObj;
  Ref<sp2dUILabel> initTitleObj;
  Ref<Node> titleObj;
  Ref<ScrollArea> scrollArea;
  Ref<UITable> tableObj;
  Ref<Button> transBtn;

  int sel = 0;
  Ptr<BossParam> param;

 private:
  void Register() override;

  List<Ptr<BagItem>> list;
  List<AiAiHpPeriodConfig> stageList;
  List<std::string> skillList;
  List<int> bossIDList;
  List<std::string> bossList;
};

// A page of the model list: the boss's figure between two masks.
class InstanceBossModelItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void ShowActor();
  void SetSelected() override;

  Ref<Node> posObj;
  Ref<Node> topMaskObj;
  Ref<Node> bottomMaskObj;
  Ref<Node> bottomMaskObj2;
  Ref<Node> posObj2;
  int modelIndex = -1;

 private:
  void OnShown() override;
  void OnHidden() override;
};

class InstanceBossSkillItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> descObj;
};

// One health stage: "below x%" and the skills it adds.
class InstanceBossStageItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> stageObj;
  Ref<ItemContainer> skillItemContainer;

 private:
  List<std::string> skillList;
};

}  // namespace kelm
