/*
 * Shows one map inside a host window and keeps the marks laid over its picture in place. Open
 * stores the host's parameter, and BeginData then reads the map's row, fits the view to the host's
 * corners, sets the zoom limits, fills the points and starts the repeating updates. After that,
 * TouchScrollUpdate places the marks anew on each report of the scroll area, going from scene to
 * picture through convertCrood, which needs mapConfig. A tap takes the opposite way:
 * MaskClickEvent turns a screen point into a scene position and hands it to MapTravel. The list
 * resList is shared by these steps and is matched to the cells by index.
 */
#include "hud/maps/OneMapUI.h"

#include "app/Game.h"
#include "base/Checked.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/instances/InstanceMgr.h"
#include "hud/maps/CompassSign.h"
#include "hud/maps/GuildCombatSign.h"
#include "hud/maps/MapPointItemUI.h"
#include "hud/maps/ResItemUI.h"
#include "hud/maps/ShowMapPointUI.h"
#include "hud/maps/ShowNearPlayer.h"
#include "hud/minimap/MapPicture.h"
#include "hud/minimap/MapPointList.h"
#include "hud/minimap/MapTravel.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/framework/touch/ScrollArea2Axis.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

// The two optional fields may be null, so each use of compassSign and guildSign is guarded.
COMPONENT(OneMapUI, IWin,
          FIELDS(m_spriteTex, playerSignObj, resContent, escortObj, parentObj, nearPalyerUI, mapPointUI, scaleDec,
                 scaleAdd, touchScroll, maskTopLeftPos, maskBottomRightPos, scaleBtnPos),
          OPTIONAL(compassSign, guildSign), HANDLERS(MaskClickEvent));

constexpr float kSmallestZoomSpan = 256;
constexpr float kLargestZoom = 2;
constexpr float kSpentZoomAlpha = 0.45f;
constexpr float kArrowSeconds = 0.05f;
constexpr float kEscortSeconds = 0.5f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr int kMsgInPrison = 100578;

// The centring returns at once while no parameter is stored, so this may run before Open.
void OneMapUI::OnStarted() {
  MovePlayerSignToCenter();
  scaleDec->clicked += {this, &OneMapUI::scaleDec_OnClick};
  scaleAdd->clicked += {this, &OneMapUI::scaleAdd_OnClick};
}

// A parameter of another type ends the call before the node is touched.
void OneMapUI::Open(const Ptr<IWinParam>& winParam) {
  oneMapParam = As<OneMapParam>(winParam);
  if (!oneMapParam) return;
  const Ref<Node> node = GetNode();
  node->SetActive(true);
  // The parent comes first, because the local position, rotation and scale set next are relative
  // to it.
  node->SetParent(oneMapParam->parentObj);
  node->SetLocal(kZero, kNoRotation, kOne);
  Utility::SetLayer(node, oneMapParam->parentObj->GetLayer());

  MoveAcross(maskTopLeftPos, oneMapParam->topLeftObj);
  MoveAcross(maskBottomRightPos, oneMapParam->bottomRightObj);
  MoveAcross(scaleBtnPos, oneMapParam->bottomRightObj);
  // IsShowScale switches the whole group around the zoom buttons, while hideScaleButton below
  // switches just the two buttons.
  scaleBtnPos->SetActive(oneMapParam->IsShowScale);
  mapParam = oneMapParam->mapParam;
  scaleDec->GetNode()->SetActive(!oneMapParam->hideScaleButton);
  scaleAdd->GetNode()->SetActive(!oneMapParam->hideScaleButton);
  const bool guildCombat = InstanceMgr::Inst().IsGuildCombatInstance();
  // This writes into the host's own parameter object, and must come before BeginData, which reads
  // the flag to decide whether near players are started. TouchScrollUpdate reads it again later.
  if (guildCombat) oneMapParam->showOtherPlayer = false;
  BeginData();
  // The war's signs are placed on the picture of the map just read, so they wait for it.
  if (guildCombat && guildSign) guildSign->Init();
}

// Before the window is opened this falls back to the player's scene, so OnPlayersMap is true then.
// Once a parameter is stored its sceneId is taken as it stands, the default 0 included, so the
// host has to fill it in.
int OneMapUI::m_SceneId() const { return oneMapParam ? oneMapParam->sceneId : SceneMgr::Inst().m_sceneID; }

int OneMapUI::orignConfigLen() const { return ConfigMgrEx::GetMapOrignConfigLen(mapConfig); }

float OneMapUI::CurScale() const { return touchScroll->CurScale(); }

bool OneMapUI::OnPlayersMap() const { return m_SceneId() == SceneMgr::Inst().m_sceneID; }

// The result holds until the picture next moves or changes its zoom, so positions are converted
// again on each report rather than kept.
Vec3 OneMapUI::convertCrood(Vec3 scenePos) const {
  return ConfigMgrEx::GetTransToPicPos(mapConfig, parentObj, scenePos);
}

// To the corner's x and y, keeping the node's own depth.
void OneMapUI::MoveAcross(const Ref<Node>& node, const Ref<Node>& corner) {
  const Vec3 at = corner->Position();
  node->SetPosition({at.x, at.y, node->Position().z});
}

void OneMapUI::Place(const Ref<Node>& mark, Vec3 scenePos) const {
  const Vec3 at = convertCrood(scenePos);
  mark->SetPosition({at.x, at.y, mark->Position().z});
}

// Needs a stored parameter with both corners set. The steps build on one another, so their order
// matters.
void OneMapUI::BeginData() {
  camera = Utility::getUiCamera();
  m_ResContainer = resContent->GetComponent<ItemContainer>();
  // The content size, the zoom limits and convertCrood below all read this row, so it is fetched
  // here, ahead of InitData, which fetches the same row again.
  mapConfig = ConfigMgr::GetMapMapCfg(m_SceneId());

  // The view fills the host's rectangle, which its corners mark.
  const Ref<Node> view = touchScroll->GetNode();
  // The two corners may differ in either direction on each axis, so the rectangle is built from
  // their smaller and larger coordinates. Corners at (-400, 300) and (400, -300) give a minimum of
  // (-400, -300), a maximum of (400, 300) and an area of 800 by 600.
  const Vec2 corner = view->ToLocal(oneMapParam->topLeftObj->Position());
  const Vec2 opposite = view->ToLocal(oneMapParam->bottomRightObj->Position());
  const Rect area = Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  view->GetComponent<BoxCollider>()->center = {area.Center(), 0};
  view->GetComponent<BoxCollider>()->size = {area.Size(), 0};
  if (const Ref<ClipArea> clip = view->GetComponentInChildren<ClipArea>()) clip->rect = area;
  ScrollArea2Axis& areas = *touchScroll->scrollArea;
  areas.scrollAreaX->SetVisibleAreaLength(area.width);
  areas.scrollAreaY->SetVisibleAreaLength(area.height);

  touchScroll->set_ScrollContentX(mapConfig->mapWide * ConfigMgrEx::MapScale);
  touchScroll->set_ScrollContentY(mapConfig->mapHeight * ConfigMgrEx::MapScale);
  touchScroll->TouchScrollUpdateCallbck = {this, &OneMapUI::TouchScrollUpdate};
  touchScroll->uiCamera = camera;
  const float length = static_cast<float>(orignConfigLen());
  // A small map would stand in the middle of its pane at the usual largest zoom: its largest zoom grows, in whole
  // steps, as far as its picture still fits the pane, and a map that opens at the largest zoom opens at that one.
  const float fits = length > 0 ? std::floor(std::min(area.width, area.height) / (length * ConfigMgrEx::MapScale)) : 0;
  // With a pane of 900 by 600 and a picture of 130 a side, 600 / 130 is 4.6, which floors to 4, so
  // the largest zoom is 4. A picture of 400 a side gives 1, and the usual 2 stays.
  const float largest = std::max(kLargestZoom, fits);
  touchScroll->set_MaxTouch(largest);
  const float opening = oneMapParam->initScale >= kLargestZoom ? largest : oneMapParam->initScale;
  // Zooming out ends where the span used here shrinks to 256: a length of 1024 gives 0.25. Without
  // useConfigScale the larger of pane height and map length is the span. A length of 100 taken
  // alone gives 2.56, which is not below the usual largest zoom, so 1 is used instead; a length of
  // 0 divides to infinity and ends at 1 as well.
  float smallest =
      kSmallestZoomSpan / (oneMapParam->useConfigScale ? length : std::max(std::trunc(area.height), length));
  if (smallest >= kLargestZoom) smallest = 1;
  // The opening zoom must lie within the limits: if 0.8 was worked out but the host asks to open
  // at 0.5, the smallest zoom becomes 0.5.
  smallest = std::min(smallest, opening);
  touchScroll->set_MinTouch(smallest);
  touchScroll->set_CurScale(opening);

  // InitData loads the scene data that ShowResInfoByType reads, and that in turn fills ResItems,
  // from which OutShowRes starts. Changing this order would show the points of an earlier map or
  // none.
  InitData();
  ShowData();
  ShowResInfoByType();
  OutShowRes();
  SetPlayerSign();
  WhileShown& shown = WhileShown::Of(this);
  // The arrow has just been placed, so the repeat waits one step. The lambda picks the overload
  // without arguments, which also turns the arrow.
  shown.Repeat(kArrowSeconds, kArrowSeconds, {this, [this] { SetPlayerSign(); }});
  Listen(enumGameEvent::Escort, {this, &OneMapUI::EscortSign});
  ShowEscortSign(false);
  // Init takes the map's row from this window, so it has to follow the reading of mapConfig.
  if (oneMapParam->showOtherPlayer) nearPalyerUI->Init();
  shown.Repeat(0, kEscortSeconds, {this, &OneMapUI::ShowNearEscort});
  if (compassSign) compassSign->Init(mapConfig->mapId);
  // Centring works from the arrow's present position, so it comes after the zoom is set and the
  // arrow is placed.
  MovePlayerSignToCenter();
}

void OneMapUI::InitData() {
  mapConfig = ConfigMgr::GetMapMapCfg(m_SceneId());
  jsonData = SceneJsonMgr::Inst().getScene(mapConfig->mapId);
}

void OneMapUI::ShowData() {
  // The picture is square, with its side cut to a whole number: a product of 819.2 gives 819 for
  // both.
  const int side = TruncateToInt(orignConfigLen() * ConfigMgrEx::MapScale);
  m_spriteTex->orignXOld = side;
  m_spriteTex->orignYOld = side;
  m_spriteTex->set_iconPath("UI/Texture/curMap/" + mapConfig->mapResources);
  SetPlayerSign();
}

void OneMapUI::ShowResInfoByType() {
  const MapPointList::ToPicture toPicture = [this](Vec3 at) { return convertCrood(at); };
  ResItems = MapPointList::FromPlacements(*jsonData, toPicture);
}

void OneMapUI::OutShowRes() {
  const MapPointList::ToPicture toPicture = [this](Vec3 at) { return convertCrood(at); };
  // Starting from ResItems again keeps a second call from adding the passed points and bosses
  // twice. Cell i shows resList[i], which the loops over the cells rely on, so the list must not
  // change without showing the cells anew.
  resList = ResItems;
  if (mapParam) resList.AddAll(MapPointList::Passed(mapParam->pointList, m_SceneId(), toPicture));
  resList.AddAll(MapPointList::Bosses(m_SceneId(), toPicture));
  m_ResContainer->ShowNewItems(resList);
}

// Zooming moves the marks apart or together, and the labels keep a size of their own: each shown label takes the
// first place around its mark that keeps clear of those placed before it. The scroll area reports its first layout
// as the window opens, so this runs before the first picture too.
// The names of places and creatures first: a person's name gives way to them, and the People list names everybody.
void OneMapUI::KeepNamesApart() {
  // Holds the boxes of this run alone, since boxes from an earlier zoom no longer match the
  // picture.
  List<Bounds> placed;
  for (const bool people : {false, true}) {
    for (int i = 0; i < resList.Count(); ++i) {
      const Ref<ResItemUI> cell = m_ResContainer->CellAt<ResItemUI>(i);
      // In the first pass people is false, so an NPC point (true) is skipped and a teleporter
      // (false) goes on; the second pass turns this round.
      if (!cell || (resList[i].crossType == enumMapFindCrossType::NPC) != people) continue;
      // A hidden label gives no box and so takes no room from the others.
      if (const std::optional<Bounds> box = cell->PlaceName(placed)) placed.Add(*box);
    }
  }
}

void OneMapUI::SetPlayerSign() { SetPlayerSign(false); }

void OneMapUI::SetPlayerSign(bool ScrollUpdate) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  if (!OnPlayersMap() || !hero) return playerSignObj->SetActive(false);
  playerSignObj->SetActive(true);
  Place(playerSignObj, hero->GetPosition());
  // Scrolling moves the arrow on the screen but doesn't turn the hero, so the heading is left
  // alone.
  if (ScrollUpdate) return;
  const Vec3 facing = hero->GetForwad();
  playerSignObj->SetLocalRotation(kNoRotation);
  // With x as the first argument the angle is 0 towards +z and grows towards +x; the minus sign
  // turns the arrow the other way about z. Facing (0, 0, 1) gives 0 degrees, (1, 0, 0) gives -90
  // and (-1, 0, 0) gives 90.
  playerSignObj->SetLocalEuler({0, 0, -std::atan2(facing.x, facing.z) * kRadiansToDegrees});
}

// With isScrollUpdate set the mark is just moved, or hidden when there is no escort on this map;
// showing it and choosing its icon are left to the other calls.
void OneMapUI::ShowEscortSign(bool isScrollUpdate) {
  if (!escortObj) return;
  const Ptr<EscortItem> escort = EscortMgr::Inst().EscortLib().oneItem();
  if (!escort || escort->mapid != m_SceneId()) return escortObj->GetNode()->SetActive(false);
  if (!isScrollUpdate) {
    escortObj->GetNode()->SetActive(true);
    const Row<GuildescortEscortConfig> row = escort->config();
    // A missing row gets the same icon as a teamConvoy other than 1.
    UIUtility::SetCommonIcon(escortObj, row && row->teamConvoy == 1 ? "ditu_biaos7" : "ditu_biaos6");
  }
  if (!mapConfig) Log::Error(">>ShowEscortSign sceneId={0}", m_SceneId());
  if (!parentObj) Log::Error(">>ShowEscortSign parentObj==null");
  const Vec3 at = convertCrood(escort->pos);
  // The mark takes the arrow's depth, unlike the marks set by Place, which keep their own.
  escortObj->GetNode()->SetPosition({at.x, at.y, playerSignObj->Position().z});
}

// While the escort's actor is found in the scene, its live position is written into the shared
// escort item, scene id included. Otherwise the item keeps its last known place, and the mark is
// drawn there.
void OneMapUI::ShowNearEscort() {
  if (const Ptr<EscortItem> escort = EscortMgr::Inst().EscortLib().oneItem()) {
    if (const Ref<Actor> cart = ActorMgr::Inst().FindActor(escort->uid, false)) {
      escort->mapid = SceneMgr::Inst().m_sceneID;
      escort->pos = cart->GetPosition();
    }
  }
  ShowEscortSign(false);
}

void OneMapUI::EscortSign(const Any& change) {
  const auto retn = As<EscortMgr::EscortRetn>(change);
  if (retn && (retn->type == EscortMgr::EscortRetnType::Del || retn->type == EscortMgr::EscortRetnType::Info))
    ShowEscortSign(false);
}

void OneMapUI::TouchScrollUpdate(const Ref<TouchScroll2Axis>&) {
  ShowZoomLimits();
  ShowEscortSign(true);
  SetPlayerSign(true);
  for (int i = 0; i < resList.Count(); ++i) {
    const Ref<ResItemUI> cell = m_ResContainer->CellAt<ResItemUI>(i);
    if (!cell) continue;
    // This decides anew which labels are shown, so it also brings back a person's name that
    // PlaceName hid in an earlier run.
    cell->UpdateScale(CurScale());
    // mapPos is the point's place in the scene, so it can be converted again for the present zoom.
    Place(cell->GetNode(), resList[i].mapPos);
  }
  // Names are measured where they stand in the world, so the cells must have been placed and their
  // labels switched on or off first.
  KeepNamesApart();
  // The overlays' cells follow the picture on the player's map, and have nothing to show on another.
  const bool here = OnPlayersMap();
  // Cells and places are matched by index, so each list must be the one its container last showed.
  // An index without a cell is passed over.
  const auto follow = [&](const Ref<ItemContainer>& cells, const List<Vec3>& places) {
    if (!here) return cells->ShowNewItems(List<Any>());
    for (int i = 0; i < places.Count(); ++i) {
      if (const Ref<BaseItem> cell = cells->getBaseItem(i)) Place(cell->GetNode(), places[i]);
    }
  };
  if (oneMapParam->showOtherPlayer) {
    List<Vec3> players;
    for (const Ptr<NearPlayerParam>& mark : nearPalyerUI->m_Params) players.Add(mark->pos);
    follow(nearPalyerUI->m_NearPlayerContainer, players);
  }
  List<Vec3> dots;
  for (const Ptr<MapPointParam>& dot : mapPointUI->m_PointParams) dots.Add(dot->m_Pos);
  follow(mapPointUI->m_PointContainer, dots);
  if (compassSign) compassSign->Refresh();
  if (guildSign) guildSign->Init();
}

void OneMapUI::MaskClickEvent() {
  // BeginData sets the camera, so a tap before that does nothing.
  if (!camera) return;
  MapTravel::StopAutomatic();
  UIAutoEffectMgr::Inst().RemoveAll();
  Vec2 screen{0, 0};
  const auto touches = Input::Touches();
  if (!touches.empty() && touches.front().IsOver()) {
    screen = touches.front().position;
  } else if (Input::MouseUp()) {
    screen = Input::MousePosition();
  }
  const Vec3 world = camera->ScreenToWorldPoint({screen, 0});
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  // A teleporter under the tap gives its exact scene position; otherwise the tapped point is
  // converted back from the picture.
  Vec3 target = TeleporterUnder(world).value_or(ConfigMgrEx::GetTransToScenePos(mapConfig, parentObj, world));
  // A point on the flat picture says nothing about height, so the hero's own is used.
  if (hero) target.y = hero->GetPosition().y;
  const MapTarget there{mapConfig->mapId, target, enumMapFindCrossType::MapPoint, 0};
  // On the player's own map the journey starts directly and the host is not closed here.
  if (OnPlayersMap()) {
    if (hero) hero->set_AutoFight(false);
    return MapTravel::Go(there);
  }
  const WinID host = oneMapParam ? oneMapParam->winID : WinID::MAX;
  // Captures the host's id by value and looks the player up again, so it needs neither this window
  // nor the hero found above when it is called. WinID::MAX means that no host is to be closed. The
  // result is false in prison, after the message is shown.
  const auto leave = [host] {
    if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->set_AutoFight(false);
    if (host != WinID::MAX) UIMgr::Inst().Close(host);
    if (!SceneMgr::Inst().IsPrison()) return true;
    AlertMgr::Inst().Show(AlertType::MSG, kMsgInPrison);
    return false;
  };
  MapTravel::GoOrAsk(there, mapConfig->mapName, leave);
}

// A teleporter's name says where it leads: a tap on it or on its mark goes onto the teleporter itself, which then
// takes the player on, rather than to the spot beside it where the name is drawn.
std::optional<Vec3> OneMapUI::TeleporterUnder(Vec3 point) const {
  // Where two teleporters lie under the same point, the earlier one in resList wins.
  for (int i = 0; i < resList.Count(); ++i) {
    if (resList[i].crossType != enumMapFindCrossType::Tele) continue;
    const Ref<ResItemUI> cell = m_ResContainer->CellAt<ResItemUI>(i);
    if (cell && cell->Covers(point)) return resList[i].mapPos;
  }
  return std::nullopt;
}

// A zoom button that has no step left to take is faded, and its tap does nothing. It still takes the tap: the map
// lies under it, and a tap that went through would send the hero to the map's edge.
void OneMapUI::ShowZoomLimits() {
  const auto fade = [](const Ref<Button>& button, bool open) {
    button->GetNode()->GetOrAddComponent<AlphaGroup>()->SetAlpha(open ? 1 : kSpentZoomAlpha);
  };
  fade(scaleAdd, CanZoomIn());
  fade(scaleDec, CanZoomOut());
}

// The comparison is strict: at a zoom of 2 with a limit of 2 no step is left, and the button
// fades.
bool OneMapUI::CanZoomIn() const { return CurScale() < touchScroll->MaxTouch(); }

bool OneMapUI::CanZoomOut() const { return CurScale() > touchScroll->MinTouch(); }

void OneMapUI::scaleDec_OnClick() {
  // The arrow's position is passed as the point for the step, even where the arrow is hidden.
  if (CanZoomOut()) touchScroll->scaleDec_OnClick(playerSignObj->Position());
}

void OneMapUI::scaleAdd_OnClick() {
  if (CanZoomIn()) touchScroll->scaleAdd_OnClick(playerSignObj->Position());
}

void OneMapUI::MovePlayerSignToCenter() {
  // A host that doesn't set useConfigScale keeps the scroll position as it is, and on another map
  // there is no player to centre on.
  if (!oneMapParam || !oneMapParam->useConfigScale || !OnPlayersMap()) return;
  touchScroll->MoveToPos(Vec2(touchScroll->scrollArea->ContentObj->Parent()->ToLocal(playerSignObj->Position())));
}

}  // namespace kelm
