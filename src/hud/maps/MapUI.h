// The map window: the page of one map, and the world page from which a map is chosen for it. The minimap opens it,
// and so do features that want marks of their own shown (with a MapParam).
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class CurMapUI;
class MapParam;
class WorldMapUI;

class MapUI : public IWin {
 public:
  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Register() override;
  void UnRegister() override;

  // The page of the map that the parameter or the player is on, or of the map given.
  void ShowAreaMap();
  void ShowAreaMap(int sceneId);
  void ShowWorldMap();
  void exitBtn_OnClick();
  void RequestEscort();
  void HandlerDuplicateTime();

  Ref<CurMapUI> CurMap() const;

 private:
  static void SetAll(const List<Ref<Node>>& nodes, bool active);

  Ref<Button> curMapBtn;
  Ref<Button> worldMapBtn;
  Ref<Node> curMap;
  Ref<Node> worldMap;
  List<Ref<Node>> duplicateHideObjs;
  List<Ref<Node>> duplicateShowObjs;
  List<Ref<Node>> outHideObjs;
  Ptr<MapParam> mapParam;
  bool isFromDuplicateScene = false;
  int lastShowIndex = 0;  // 1 for the world page
};

}  // namespace kelm
