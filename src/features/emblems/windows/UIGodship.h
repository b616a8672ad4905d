// The godship page of the character window: the tree of god cells, each joined to its parent cell by a line, and the
// panel of the selected god with its level, attributes, conditions and upgrade cost. The tree's layout is the
// template's; every number comes from UIGodshipMgr.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class GodshipItem;
class MaterialItemUI;
class Sprite;
class sp2dUILabel;
class UIGodshipInfo;

// One god of the tree.
class UIGodshipItem : public Component {
 public:
  void BindData(const Ptr<GodshipItem>& god);
  void SetState(bool selected);
  void DrawLine();
  // Redraws only the can-raise mark.
  void CheckUpdateState();
  void OnClick();
  bool isLocked() const;

  int id = 0;
  Ref<Sprite> icon;
  Ref<Node> select;
  Ref<Node> locked;
  Ref<sp2dUILabel> level;
  Ref<Node> highlightLine;  // none on a root
  Ref<Node> upSign;
  Ref<Node> bkg;
  Ref<UIGodshipItem> parent;
  Vec3 highlightLineScale{1, 1, 1};
  Ptr<GodshipItem> data;
  Signal<Ref<UIGodshipItem>> OnSelect;

 private:
  void OnStarted() override;
};

// What the selected god is, gives and needs.
class UIGodshipInfo : public Component {
 public:
  void UpdateInfo(const Ref<UIGodshipItem>& cell);
  void btnUpgrade_OnClick();

  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> levelNum;
  Ref<sp2dUILabel> conditionTitle;
  List<Ref<sp2dUILabel>> listProp;
  List<Ref<sp2dUILabel>> listUnlock;
  Ref<Node> upgradeObj;
  Ref<Node> costObj;
  Ref<Node> maxLevelObj;
  Ref<Node> autoUnlockObj;
  Ref<MaterialItemUI> requireItem;
  Ref<CurrencyItemUI> requireMoney;
  Ref<UIGodshipItem> refItem;
};

class UIGodship : public Component {
 public:
  void OnSelectItem(Ref<UIGodshipItem> cell);
  void UpdateData(const Any& param);
  void ShowUpgradeEffect(int id);
  Routine ShowLineEffect(Ref<UIGodshipItem> cell, float effectTime);

  Ref<UIGodshipInfo> infoPanel;
  Ref<Node> graph;
  Ref<UIGodshipItem> defaultSelectItem;
  List<Ref<UIGodshipItem>> datas;
  Ref<UIGodshipItem> selectedItem;
  bool efxShowing = false;

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnDestroyed() override;
  Routine SetUp();
  Routine UpgradeSequence(int id);
  void RebindAll();
  void RefreshInfo();
  Ref<UIGodshipItem> CellOf(int id) const;
  void StopEffects();

  List<Ref<RunningRoutine>> m_effects;
};

}  // namespace kelm
