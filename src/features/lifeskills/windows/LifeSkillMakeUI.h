// The make window of a non-player character: a tree of six level steps with their recipes beside the details of the
// chosen one, for one making type and one profession group.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class MakeItemDetailUi;
class MakeSkillButtonMgr;
class MakeSkillItemInfo;
class MakeSkillItemList;
class MakeSkillLevelItem;
class TreeItemContainer2;
class sp2dUILabel;

class WinLifeSkillParam : public IWinParam {
 public:
  int m_Type = 0;
  bool vocation = false;    // only the player's profession
  bool levelLimit = false;  // types 4 to 6 show the group of every profession instead
  int npcId = 0;
};

// The window's body: the tree on one side, the details on the other.
class LifeSkillMake : public Component {
 public:
  void Open(const Ptr<WinLifeSkillParam>& param);

  Ref<MakeItemDetailUi> detailInfo;
  Ref<MakeSkillItemList> left;
  int npcID = 0;
  int currentType = 0;
};

class LifeSkillMakeUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void CloseBtn();

  Ref<LifeSkillMake> box;
};

// The profession chooser of the tree.
class MakeSkillButtonMgr : public Component {
 public:
  void BindData(const List<std::string>& captions);
  void SelRetn(int index, const Any& obj);

  Ref<ItemContainer> container;
  Delegate<void(int)> selAction;
};

class MakeSkillItemList : public Component {
 public:
  // The player levels that end each level step; their number is the number of steps.
  static constexpr int levelLimitByPlayer[] = {10, 20, 30, 40, 50, 60};

  void BindData(int type, int vocation, bool lockup);
  void GetListInfo(int lockedLevelIndex);
  List<Any> ShowContent(int index);
  void MakeSkillItemEvent(int index, const Any& info);
  void RefreshData(const Any& retnObj);
  const List<std::string>& M_param();
  void BtnRetn(int index);

  // The template's buttons.
  void ChangeProf();
  void CloseProf();

  int LevelIndex() const { return levelIndex; }
  int LastParentSelIndex() const { return lastParentSelIndex; }
  int SelVocation() const { return selVocation; }
  const List<Ptr<MakeSkillLevelItem>>& LevelItems() const { return levelItemList; }

  Ref<TreeItemContainer2> container;
  Ref<LifeSkillMake> mainUi;
  Ref<sp2dUILabel> titleName;
  Ref<Node> titleObj;
  Ref<MakeSkillButtonMgr> buttonControl;
  int height = 245;
  int moveHeight = 285;

 private:
  void OnShown() override;
  void ShowTree();
  // The recipes of a group at a level, of the type and profession shown.
  const List<Ptr<MakeSkillItemInfo>>& Recipes(int level);

  List<Ptr<MakeSkillItemInfo>> items;
  List<Ptr<MakeSkillLevelItem>> levelItemList;
  int makeType = 0;
  int selVocation = 0;
  int levelIndex = 0;
  bool locked = false;
  int lastParentSelIndex = 0;
  int lastSelIndex = 0;
  List<std::string> m_param;
};

}  // namespace kelm
