// The big map: one map's picture in an area that the player drags and zooms, with the player's arrow, the map's
// points, the escort's mark, the near players and the route. It lives in a host, which opens it with a OneMapParam
// and gives it its place and its corners. A tap on the picture sends the player there.
#pragma once

#include <optional>

#include "config/Row.h"
#include "hud/minimap/MapParam.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class Camera;
class CompassSign;
class GuildCombatSign;
class ItemContainer;
class PicLoadUI;
class ShowMapPointUI;
class ShowNearPlayer;
class Sprite;
class TouchScroll2Axis;
struct SceneJsonItem;

class OneMapParam : public IWinParam {
 public:
  Ref<Node> parentObj;       // the host's content, which the view goes under
  Ref<Node> topLeftObj;      // the corners of the rectangle to fill
  Ref<Node> bottomRightObj;  // also where the zoom buttons go
  bool IsShowScale = true;
  int sceneId = 0;
  Ptr<MapParam> mapParam;       // its points are shown
  WinID winID = WinID::MAX;     // the host, closed before a journey to another map
  bool useConfigScale = false;  // the smallest zoom from the map alone, and the player in the middle
  float initScale = 1;
  bool hideScaleButton = false;
  bool showOtherPlayer = true;
};

class OneMapUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  // Where a scene position of the shown map lies, in the world, on the picture as it is now scrolled and zoomed.
  Vec3 convertCrood(Vec3 scenePos) const;
  void SetPlayerSign();
  void SetPlayerSign(bool ScrollUpdate);
  void ShowEscortSign(bool isScrollUpdate);
  void ShowNearEscort();
  void EscortSign(const Any& change);
  void TouchScrollUpdate(const Ref<TouchScroll2Axis>& scroll);
  void MaskClickEvent();
  void scaleDec_OnClick();
  void scaleAdd_OnClick();
  void MovePlayerSignToCenter();
  void InitData();
  void ShowData();
  void ShowResInfoByType();
  void OutShowRes();

  int m_SceneId() const;
  int orignConfigLen() const;
  float CurScale() const;
  const Row<MapMapConfig>& m_MapConfig() const { return mapConfig; }
  // The view shows the map that the player is on.
  bool OnPlayersMap() const;
  const List<ResItemInfo>& ShownPoints() const { return resList; }
  const Ref<ItemContainer>& Points() const { return m_ResContainer; }
  const Ptr<OneMapParam>& OpenedWith() const { return oneMapParam; }

 private:
  void OnStarted() override;
  void BeginData();
  void Place(const Ref<Node>& mark, Vec3 scenePos) const;
  void KeepNamesApart();
  // Where the teleporter stands whose mark or name lies under that point of the interface.
  std::optional<Vec3> TeleporterUnder(Vec3 point) const;
  void ShowZoomLimits();
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  static void MoveAcross(const Ref<Node>& node, const Ref<Node>& corner);

  Ref<PicLoadUI> m_spriteTex;
  Ref<Node> playerSignObj;
  Ref<Node> resContent;
  Ref<ItemContainer> m_ResContainer;
  Ptr<MapParam> mapParam;
  Ptr<SceneJsonItem> jsonData;
  Ref<Sprite> escortObj;
  Ref<Node> parentObj;
  Ref<ShowNearPlayer> nearPalyerUI;
  Ref<ShowMapPointUI> mapPointUI;
  Ref<Button> scaleDec;
  Ref<Button> scaleAdd;
  Ref<TouchScroll2Axis> touchScroll;
  Ref<Node> maskTopLeftPos;
  Ref<Node> maskBottomRightPos;
  Ref<Node> scaleBtnPos;
  Ref<CompassSign> compassSign;
  Ref<GuildCombatSign> guildSign;
  Ptr<OneMapParam> oneMapParam;
  Row<MapMapConfig> mapConfig;
  List<ResItemInfo> ResItems;
  List<ResItemInfo> resList;
  Ref<Camera> camera;
};

}  // namespace kelm
