// The map window's page of one map: the big map, and beside it a guide to the map's function NPCs and monsters,
// whose entries send the player there.
#pragma once

#include <string>

#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class MapParam;
class OneMapParam;
class TreeItemContainer2;
class sp2dUILabel;
struct MapMapConfig;
struct SceneJsonItem;

enum class SHOWTYPE { MONSTER, NPC };

class SearchItemInfo : public Object {
 public:
  SHOWTYPE Type = SHOWTYPE::MONSTER;
  std::string Name;
};

class CurMapUI : public Component {
 public:
  // The map that the window's parameter names, else the one picked on the world page, else the player's.
  int sceneId() const;
  void set_sceneId(int id) { mSceneId = id; }
  void InitData();
  void ShowSearchItems();
  List<Any> ShowLeftGuideList(int index);
  // Runs whenever the page is shown, and when it is shown again for another map.
  void ShowPage();

  Ptr<MapParam> mapParam;
  const List<SHOWTYPE>& BtnList() const { return btnList; }
  const Row<MapMapConfig>& m_MapConfig() const { return mapConfig; }

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void LoadExtra();

  Ref<Node> navContent;
  Ref<sp2dUILabel> m_MapName;
  Ref<TreeItemContainer2> treeItemContainer;
  Ref<Button> navBtn;
  Ref<Button> navCloseBtn;
  Ref<Node> prefabParent;
  Ref<Node> mapContentObj;
  Ref<Node> mapTopLeftObj;
  Ref<Node> mapBottomRightObj;

  int mSceneId = 0;
  Ptr<SceneJsonItem> jsonData;
  List<std::string> showArray;
  int lastsceneId = 0;
  Ptr<OneMapParam> param;
  List<SHOWTYPE> btnList;
  Row<MapMapConfig> mapConfig;
  List<Ptr<SearchItemInfo>> mSearchItems;
};

}  // namespace kelm
