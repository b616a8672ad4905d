#include <gmock/gmock.h>

#include <set>

#include "config/tables/Map.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/guild/escort/EscortMgr.h"
#include "hud/maps/CurMapUI.h"
#include "hud/maps/MapUI.h"
#include "hud/maps/OneMapUI.h"
#include "hud/maps/ResItemUI.h"
#include "hud/minimap/MapParam.h"
#include "hud/minimap/MapPointList.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/Walking.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/touch/TouchScale.h"
#include "ui/framework/touch/TouchScroll2Axis.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

SWEEP_WINDOW(OneMap) {
  UIMgr::Inst().Open(WinID::MapUI);
  RunFrames(2);
  const auto param = New<OneMapParam>();
  param->parentObj = Scene::FindNode("MapHost");
  param->topLeftObj = Scene::FindNode("MapTopLeft");
  param->bottomRightObj = Scene::FindNode("MapBottomRight");
  param->sceneId = SceneMgr::Inst().m_sceneID;
  param->winID = WinID::MapUI;
  param->useConfigScale = true;
  return param;
}

using MapWindow = Walking;

std::vector<std::string> Names(const List<ResItemInfo>& points) {
  std::vector<std::string> names;
  for (const ResItemInfo& point : points) names.push_back(point.Name);
  return names;
}

TEST_F(MapWindow, ShowsTheTownsPointsAndItsGuide) {
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(view);
  EXPECT_THAT(Names(view->ShownPoints()),
              ElementsAre("Rowan", "Marta", "Bram", "Edda", "Osric", "Wenna", "Wren", "Hale", "Ysolde", "Corin",
                          "Greta", "Aveline", "Wren Ashby", "Tamsin", "Aurelian", "Morwen", "Cassia", "Dorran",
                          "Brannoc", "Wendel", "Bertrand", "Ilsa", "Perrin", "Garrick", "Boarwood Vale", "Guildhold",
                          "Market Square", "The Keep", "Mill Farm"));
  EXPECT_TRUE(player.Sees("Grocer Marta"));
  EXPECT_TRUE(player.Sees("Kelmford"));
  // Each point wears its own icon.
  std::multiset<std::string> icons, shownIcons;
  for (const ResItemInfo& point : view->ShownPoints()) {
    if (!point.Icon.empty()) icons.insert(point.Icon);
  }
  for (const auto& cell : view->GetNode()->GetComponentsInChildren<ResItemUI>()) {
    const Ref<Node> icon = cell->GetNode()->FindChild("Icon");
    if (icon && icon->IsActiveSelf()) shownIcons.insert(icon->GetComponent<Sprite>()->SpriteName());
  }
  EXPECT_FALSE(icons.empty());
  EXPECT_EQ(shownIcons, icons);
  const Ref<Node> picture = Scene::FindNode("Picture");
  ASSERT_TRUE(RunUntilReally([&] { return picture->GetComponent<TextureSprite>()->GetTexture() != nullptr; }));
  player.Shot("map-window");
  player.Tap("World");
  player.Shot("world-map");
}

// A cart under way on this map shows on it, in the colours of its kind; one on another map does not.
TEST_F(MapWindow, ACartUnderWayOnThisMapShowsOnIt) {
  EscortLibrary& escorts = EscortMgr::Inst().EscortLib();
  const Ptr<EscortItem> cart = escorts.NewItemToEnd();
  cart->uid = 7001;
  cart->configid = 480100001;  // a guild's cart
  cart->mapid = SceneMgr::Inst().m_sceneID;
  cart->pos = GameData::player()->GetPosition();
  cart->time = GameData::Inst().CurTime();
  constexpr auto kAskForTheCart = ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_GET_INFO;
  server.Mute(kAskForTheCart);
  player.Open(WinID::MapUI);
  // The map asks for the cart's news at once, and again while the cart is out of sight.
  server.Expect(kAskForTheCart);
  server.ForgetRequests();
  RunSeconds(2.5f);
  EXPECT_GE(server.Unexpected(kAskForTheCart), 1);
  const Ref<Node> sign = player.Window<OneMapUI>(WinID::OneMap)->GetNode()->FindInTree("Escort");
  ASSERT_TRUE(sign);
  EXPECT_TRUE(sign->IsActiveInHierarchy());
  EXPECT_EQ(sign->GetComponent<Sprite>()->SpriteName(), "ditu_biaos7");
  player.Close(WinID::MapUI);
  cart->mapid = SceneMgr::Inst().m_sceneID + 1;
  player.Open(WinID::MapUI);
  EXPECT_FALSE(player.Window<OneMapUI>(WinID::OneMap)->GetNode()->FindInTree("Escort")->IsActiveInHierarchy());
  escorts.ClearAllToCache();
}

TEST_F(MapWindow, StaysReadableOnASmallScreen) {
  OffScreen screen(854, 480);
  player.Open(WinID::MapUI);
  const Ref<Node> picture = Scene::FindNode("Picture");
  ASSERT_TRUE(RunUntilReally([&] { return picture->GetComponent<TextureSprite>()->GetTexture() != nullptr; }));
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("map-window-854x480");
  player.Tap("World");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Photograph("world-map-854x480");
}

TEST_F(MapWindow, ZoomingOutKeepsOnlyTheLabelsOfPlacesAndMovesTheMarks) {
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  const auto labelShown = [&](int point) {
    return view->Points()->getBaseItem(point)->GetNode()->RequireChild("Name")->IsActiveSelf();
  };
  // The town's map opens at its largest zoom: the button that would zoom further does nothing until it can, and
  // its tap does not go through to the map beneath, which would send the hero to the map's edge.
  EXPECT_EQ(view->CurScale(), 2);
  EXPECT_TRUE(labelShown(0));
  player.Tap("ZoomIn");
  EXPECT_EQ(view->CurScale(), 2);
  player.Tap("ZoomOut");
  RunSeconds(1);
  EXPECT_EQ(view->CurScale(), 1);  // the smallest for a map of 128
  player.Tap("ZoomOut");
  RunSeconds(1);
  EXPECT_EQ(view->CurScale(), 1);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  player.Tap("ZoomIn");
  RunSeconds(1);
  EXPECT_EQ(view->CurScale(), 2);
  player.Tap("ZoomOut");
  RunSeconds(1);
  const auto pointOf = [&](std::string_view name) {
    for (int i = 0; i < view->ShownPoints().Count(); ++i) {
      if (view->ShownPoints()[i].Name == name) return i;
    }
    return -1;
  };
  EXPECT_EQ(view->ShownPoints()[0].Name, "Rowan");
  EXPECT_FALSE(labelShown(0));
  ASSERT_GE(pointOf("Boarwood Vale"), 0);
  EXPECT_TRUE(labelShown(pointOf("Boarwood Vale")));
  // The town's row keeps its areas' names for the closer zooms, where they have room.
  ASSERT_GE(pointOf("Market Square"), 0);
  EXPECT_FALSE(labelShown(pointOf("Market Square")));
  const Ref<BaseItem> first = view->Points()->getBaseItem(0);
  EXPECT_LT(Distance(Vec2(first->GetNode()->Position()), Vec2(view->convertCrood(view->ShownPoints()[0].mapPos))),
            0.01f);
}

// The wheel zooms the map under the pointer, and over the people beside it scrolls their list.
TEST_F(MapWindow, TheWheelOverThePeopleScrollsThemAndZoomsOnlyTheMap) {
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_EQ(view->CurScale(), 2);
  const Ref<Node> people = Scene::FindNode("Entries");
  const Ref<ScrollArea> list = people->GetComponentInChildren<ScrollArea>();
  ASSERT_TRUE(list);
  ASSERT_GT(list->ContentLength(), list->VisibleAreaLength()) << "the people outnumber the list's room";
  const float top = list->Value();
  MoveMouseTo(ScreenPointOf(*people));
  Input::Post(WheelEvent{-1});
  RunSeconds(0.5f);
  EXPECT_NE(list->Value(), top);
  EXPECT_EQ(view->CurScale(), 2);

  MoveMouseTo(ScreenPointOf(*Scene::FindNode("ZoomView")));
  Input::Post(WheelEvent{-1});
  RunSeconds(0.5f);
  const float zoomed = view->CurScale();
  EXPECT_LT(zoomed, 2);

  // A plain button beside the map scrolls nothing: the wheel over it still zooms.
  MoveMouseTo(ScreenPointOf(*Scene::FindNode("HideGuide")));
  Input::Post(WheelEvent{-1});
  RunSeconds(0.5f);
  EXPECT_LT(view->CurScale(), zoomed);
}

// The guide's button is there to open the guide: while the guide is open, it lies under it.
TEST_F(MapWindow, TheGuideButtonIsReachableOnlyWhileTheGuideIsClosed) {
  player.Open(WinID::MapUI);
  Await("the guide", [&] { return player.Sees("Grocer Marta"); });
  EXPECT_FALSE(player.CanTap("ShowGuide"));
  player.Tap("HideGuide");
  EXPECT_FALSE(player.Sees("Grocer Marta"));
  player.Tap("ShowGuide");
  Await("the guide again", [&] { return player.Sees("Grocer Marta"); });
  EXPECT_FALSE(player.CanTap("ShowGuide"));
}

// The guide that outlives its closing is still filled anew for each map: the Refuge has no people to list.
TEST_F(MapWindow, AMapWithoutPeopleKeepsNoneOfTheLastMapsGuide) {
  constexpr int kRefuge = 210107001;
  player.Open(WinID::MapUI);
  Await("the guide", [&] { return player.Sees("Grocer Marta"); });
  player.Close(WinID::MapUI);
  const auto refuge = New<MapParam>();
  refuge->sceneid = kRefuge;
  player.Open(WinID::MapUI, refuge);
  Await("the Refuge's map", [&] { return player.Sees("Refuge"); });
  EXPECT_FALSE(player.Sees("Grocer Marta"));
}

// Labels closer than about a line's height read as one: "Marta Bram" over "Market Square". The wheel and the fingers
// reach any zoom from the smallest to the largest; the people's labels come at 1.5, where they stand closest, and
// below it the places' labels stand closest. In the vale a creature roams the place named after it ("Wild Boar" at
// "The Wallow"), and the camp, the road to Kelmford and the dungeons' doors lie close together: every shown label
// keeps apart from every other at each zoom, and stays beside its own mark.
TEST_F(MapWindow, EveryShownLabelKeepsApartFromTheOthersBesideItsOwnMark) {
  constexpr float kGap = 12;     // interface units
  constexpr float kBeside = 60;  // from the mark to the nearest edge of its label
  struct Shown {
    std::string name;
    Bounds bounds;
  };
  for (const int map : {100001, 100002}) {
    if (map != SceneMgr::Inst().m_sceneID) {
      MapScreens::TravelByWorldMap(map, {40, 0, 40});
      Await("the vale", [&] { return SceneMgr::Inst().m_sceneID == map && IsInWorld(); });
    }
    player.Open(WinID::MapUI);
    const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
    ASSERT_TRUE(view);
    const Ref<TouchScale> zoom = view->GetNode()->GetComponentInChildren<TouchScale>();
    for (const float scale : {2.0f, 1.75f, 1.5f, 1.25f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "on map " << map << " at zoom " << scale);
      zoom->TouchAdd(scale - view->CurScale(), Vec2(Screen::Size() / 2));
      player.Settle();
      ASSERT_FLOAT_EQ(view->CurScale(), scale);
      std::vector<Shown> labels;
      for (int i = 0; i < view->ShownPoints().Count(); ++i) {
        const Ref<Node> cell = view->Points()->getBaseItem(i)->GetNode();
        const auto label = cell->RequireChild("Name")->GetComponent<sp2dUILabel>();
        if (!label->IsShown()) continue;
        labels.push_back({label->GetText(), label->WorldBounds()});
        const Vec3 fromMark = glm::abs(label->WorldBounds().center - cell->Position()) - label->WorldBounds().Extents();
        EXPECT_LE(std::max(fromMark.x, fromMark.y), kBeside) << label->GetText() << " strays from its mark";
      }
      ASSERT_FALSE(labels.empty());
      for (size_t a = 0; a < labels.size(); ++a) {
        for (size_t b = a + 1; b < labels.size(); ++b) {
          const Vec3 apart = glm::abs(labels[a].bounds.center - labels[b].bounds.center) - labels[a].bounds.Extents() -
                             labels[b].bounds.Extents();
          EXPECT_TRUE(apart.x >= kGap || apart.y >= kGap)
              << labels[a].name << " and " << labels[b].name << " are " << apart.x << " by " << apart.y << " apart";
        }
      }
    }
    player.Close(WinID::MapUI);
  }
}

// A label takes its own side of the mark while that is free, and no closer than the gap to another; else the first
// free place around the mark; walled in on every side, the least crowded place. A hidden label takes no room.
TEST_F(MapWindow, ALabelTakesItsOwnSideTheFirstFreePlaceOrTheLeastCrowded) {
  constexpr float kGap = 12;
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(view);
  const Ref<TouchScale> zoom = view->GetNode()->GetComponentInChildren<TouchScale>();
  zoom->TouchAdd(1 - view->CurScale(), Vec2(Screen::Size() / 2));
  player.Settle();
  Ref<ResItemUI> place, hidden;
  for (int i = 0; i < view->ShownPoints().Count(); ++i) {
    const Ref<ResItemUI> cell = view->Points()->CellAt<ResItemUI>(i);
    const bool shown = cell->GetNode()->RequireChild("Name")->IsActiveInHierarchy();
    if (view->ShownPoints()[i].crossType == enumMapFindCrossType::Tele && shown) place = cell;
    if (!shown) hidden = cell;
  }
  ASSERT_TRUE(place && hidden);
  EXPECT_FALSE(hidden->PlaceName({}));

  const Vec3 mark = place->GetNode()->Position();
  const Bounds own = *place->PlaceName({});
  EXPECT_LT(own.Max().y, mark.y) << "a place is named below its mark";
  // A box whose edge stands the gap above the label's, 32 from its middle: sums that floats keep exact.
  const auto over = [&](float gap) {
    const float half = 32 - own.Extents().y - gap;
    return Bounds{own.center + Vec3(0, 32, 0), Vec3(own.size.x, 2 * half, own.size.z)};
  };
  EXPECT_EQ(place->PlaceName({over(kGap)})->center, own.center) << "the gap is room enough";
  const auto below = [&](float gap) { return Bounds{own.center - Vec3(0, own.size.y + gap, 0), own.size}; };
  EXPECT_GT(place->PlaceName({below(kGap / 2)})->Min().y, mark.y) << "closer, the label goes above the mark";

  // A wall over the mark and all left of it, that ends a little short of the places on its right.
  const Bounds wall = Bounds::FromMinMax(mark - Vec3(1000, 1000, 1), mark + Vec3(10, 1000, 1));
  const Bounds crowded = *place->PlaceName({wall});
  EXPECT_GT(crowded.Min().x, mark.x) << "right of the mark, where the wall leaves most room";
  EXPECT_NEAR(crowded.center.y, mark.y, 1) << "and the first of those places, level with it";
}

// A map opened from elsewhere, close up and with no scroll to the player's place, lays the labels that it shows at
// once (here the vale's places, as for a map whose row shows them always) apart from the first picture.
TEST_F(MapWindow, AMapOfAnotherPlaceOpensWithItsLabelsApart) {
  MapMapConfig vale = *ConfigMgr::GetMapMapCfg(100002);
  vale.showArea = 1;
  ConfigMgr::Inst().MapMap.Put(vale);
  player.Open(WinID::MapUI);
  const auto param = New<OneMapParam>();
  param->parentObj = Scene::FindNode("MapHost");
  param->topLeftObj = Scene::FindNode("MapTopLeft");
  param->bottomRightObj = Scene::FindNode("MapBottomRight");
  param->sceneId = 100002;
  param->winID = WinID::MapUI;
  param->useConfigScale = false;
  param->initScale = 2;
  UIMgr::Inst().Open(WinID::OneMap, param);
  RunFrames(2);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(view);
  std::vector<std::pair<std::string, Bounds>> labels;
  for (int i = 0; i < view->ShownPoints().Count(); ++i) {
    const auto label = view->Points()->getBaseItem(i)->GetNode()->RequireChild("Name")->GetComponent<sp2dUILabel>();
    if (label->GetNode()->IsActiveInHierarchy()) labels.emplace_back(label->GetText(), label->WorldBounds());
  }
  ASSERT_GT(labels.size(), 3u);
  for (size_t a = 0; a < labels.size(); ++a) {
    for (size_t b = a + 1; b < labels.size(); ++b) {
      const Vec3 apart = glm::abs(labels[a].second.center - labels[b].second.center) - labels[a].second.Extents() -
                         labels[b].second.Extents();
      EXPECT_TRUE(apart.x >= 12 || apart.y >= 12) << labels[a].first << " and " << labels[b].first;
    }
  }
}

// The smallest zoom comes from the map's larger side, or from the height shown when that is larger; the initial zoom
// lowers it.
TEST_F(MapWindow, TheSmallestZoomFollowsTheMapsSize) {
  struct Case {
    int wide, high;
    bool useConfigScale;
    float initScale, smallest;
  };
  const Case cases[] = {
      {128, 128, true, 2, 1},              // 256 / 128 is 2, which is too much
      {512, 300, true, 2, 0.5f},           // the larger side
      {300, 1024, true, 2, 0.25f},         // either side
      {512, 300, true, 0.3f, 0.3f},        // below the smallest
      {1024, 64, false, 2, 0.25f},         // the map is longer than the view is high
      {128, 128, false, 2, 256.0f / 560},  // the view, 560 high, is higher than the map is long
  };
  player.Open(WinID::MapUI);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.wide << "x" << test.high << " from " << test.initScale);
    MapMapConfig row = *ConfigMgr::GetMapMapCfg(100002);
    row.mapId = 100012;
    row.mapWide = test.wide;
    row.mapHeight = test.high;
    ConfigMgr::Inst().MapMap.Put(row);
    const auto param = New<OneMapParam>();
    param->parentObj = Scene::FindNode("MapHost");
    param->topLeftObj = Scene::FindNode("MapTopLeft");
    param->bottomRightObj = Scene::FindNode("MapBottomRight");
    param->sceneId = row.mapId;
    param->winID = WinID::MapUI;
    param->useConfigScale = test.useConfigScale;
    param->initScale = test.initScale;
    UIMgr::Inst().Open(WinID::OneMap, param);
    RunFrames(2);
    const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
    const Ref<TouchScroll2Axis> scroll = view->GetNode()->GetComponentInChildren<TouchScroll2Axis>();
    EXPECT_FLOAT_EQ(scroll->MinTouch(), test.smallest);
    EXPECT_FLOAT_EQ(view->CurScale(), test.initScale);
  }
}

// A small map opens filling its pane, which is 560 high, and its "+" zooms it no further than the picture fits; one
// that fills the pane at the usual largest zoom of 2 keeps that, and a map that opens nearer opens as its row says, and
// zooms in from there.
TEST_F(MapWindow, ASmallMapOpensFillingItsPane) {
  struct Case {
    int side;
    float initScale, largest, opening;
  };
  const Case cases[] = {
      {48, 2, 5, 5},    // the Guildhold: 96 at a zoom of 1
      {48, 1, 5, 1},    // opening nearer
      {20, 2, 14, 14},  // smaller still
      {128, 2, 2, 2},   // the vale, 512 at 2
      {512, 2, 2, 2},   // larger than the pane
  };
  player.Open(WinID::MapUI);
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.side << " from " << test.initScale);
    MapMapConfig row = *ConfigMgr::GetMapMapCfg(100002);
    row.mapId = 100012;
    row.mapWide = row.mapHeight = test.side;
    ConfigMgr::Inst().MapMap.Put(row);
    const auto param = New<OneMapParam>();
    param->parentObj = Scene::FindNode("MapHost");
    param->topLeftObj = Scene::FindNode("MapTopLeft");
    param->bottomRightObj = Scene::FindNode("MapBottomRight");
    param->sceneId = row.mapId;
    param->winID = WinID::MapUI;
    param->useConfigScale = true;
    param->initScale = test.initScale;
    UIMgr::Inst().Open(WinID::OneMap, param);
    RunFrames(2);
    const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
    const Ref<TouchScroll2Axis> scroll = view->GetNode()->GetComponentInChildren<TouchScroll2Axis>();
    EXPECT_FLOAT_EQ(scroll->MaxTouch(), test.largest);
    EXPECT_FLOAT_EQ(view->CurScale(), test.opening);
    player.Tap(view->GetNode()->FindInTree("ZoomIn"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view->CurScale(), std::min(test.opening + 1, test.largest)) << "after a tap on +";
  }
}

// A point's label: its level after the name, its colour and the zoom from which it shows, by its kind.
TEST_F(MapWindow, APointsLabelFollowsItsKind) {
  using Kind = enumMapFindCrossType;
  const struct {
    Kind kind;
    int lv;
    std::string icon, text;
    Color colour;
    bool shownAtOne;
    int map = 100001;
    bool above = false;  // the name over the mark, not under it
  } cases[] = {
      {Kind::Monster, 4, "icon_map_elite", "Newt (Lv 4)", kWhite, false, 100001, true},
      {Kind::NPC, 0, "ditu_biaos15", "Newt", kWhite, false},
      {Kind::Tele, 0, "ditu_biaos3", "Newt", Color(0.95686275f, 0.43137255f, 0.21176471f, 1), true},
      {Kind::Area, 0, "", "Newt", Color32(201, 187, 143, 255), false},         // the town's row keeps them for later
      {Kind::Area, 0, "", "Newt", Color32(201, 187, 143, 255), true, 100002},  // a row that shows them always
      {Kind::None, 0, "", "Newt", kWhite, true},
      {Kind::NPC, 0, "ditu_biaos15", "Newt", kWhite, false},  // after a creature, under its mark again
  };
  ConfigMgr::GetMapMapCfg(100002)->showArea = 1;
  player.Open(WinID::MapUI);
  const Ref<ResItemUI> cell = player.Window<OneMapUI>(WinID::OneMap)->Points()->CellAt<ResItemUI>(0);
  const Ref<Node> label = cell->GetNode()->RequireChild("Name");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    cell->BindData(ResItemInfo(c.icon, "Newt", c.lv, kZero, kZero, c.map, c.kind, 0, enumResItemType::Normal));
    EXPECT_EQ(label->GetComponent<sp2dUILabel>()->GetText(), c.text);
    EXPECT_EQ(label->GetComponent<sp2dUILabel>()->GetColor(), c.colour);
    EXPECT_EQ(cell->GetNode()->RequireChild("Icon")->IsActiveSelf(), !c.icon.empty());
    EXPECT_EQ(label->Position().y > 0, c.above);
    cell->UpdateScale(1.4f);
    EXPECT_EQ(label->IsActiveSelf(), c.shownAtOne);
    cell->UpdateScale(1.5f);
    EXPECT_TRUE(label->IsActiveSelf());
  }
}

// Each field boss is marked on the vale's map with the boss's mark, where its lair holds it, under the name that its
// boss window gives it.
TEST_F(MapWindow, TheValesMapMarksEachFieldBossAtItsLairUnderItsName) {
  const auto param = New<MapParam>();
  param->sceneid = 100002;
  player.Open(WinID::MapUI, param);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(view);
  const Ptr<SceneJsonItem> vale = SceneJsonMgr::Inst().getScene(100002);
  ASSERT_GT(ConfigMgr::Inst().MapbossBosslist.configs().Count(), 0);
  for (const auto& listed : ConfigMgr::Inst().MapbossBosslist.configs()) {
    const auto boss = ConfigMgr::GetMonsterMonsterCfg(listed->monsterid);
    ASSERT_TRUE(boss);
    const Ptr<Jmonster> lair =
        vale->monster.Find([&](const Ptr<Jmonster>& placed) { return placed->id == boss->monsterID; });
    ASSERT_TRUE(lair) << boss->monsterName;
    const int at =
        view->ShownPoints().FindIndex([&](const ResItemInfo& point) { return point.targetId == boss->monsterID; });
    ASSERT_GE(at, 0) << boss->monsterName << " is not on the map";
    const ResItemInfo& mark = view->ShownPoints()[at];
    EXPECT_EQ(mark.Name, boss->monsterName);
    EXPECT_EQ(mark.Icon, "icon_map_boss") << boss->monsterName;
    EXPECT_EQ(mark.mapPos, sjo::asVector3(lair->pos)) << boss->monsterName;
  }
}

// Every creature that the vale's map marks can be walked to from where one comes into the vale: no mark sends the
// player to a creature behind a shut gate.
TEST_F(MapWindow, EveryCreatureTheValesMapMarksCanBeWalkedTo) {
  constexpr float kReach = 4;
  MapScreens::TravelByWorldMap(100002, {30, 0, 60});
  Await("the vale", [&] { return SceneMgr::Inst().m_sceneID == 100002 && IsInWorld(); });
  const Ptr<SceneJsonItem> vale = SceneJsonMgr::Inst().getScene(100002);
  const Vec3 start = GameData::player()->GetPosition();
  int marked = 0;
  for (const ResItemInfo& point : MapPointList::FromPlacements(*vale, [](Vec3 at) { return at; })) {
    if (point.crossType != enumMapFindCrossType::Monster) continue;
    ++marked;
    auto path = List<Vec3>::Filled(MapDefine::MAX_NAV_POLYS, kZero);
    auto flags = List<int>::Filled(MapDefine::MAX_NAV_POLYS);
    int count = 0;
    ASSERT_TRUE(MapMgr::Inst().GetNavPath(start, point.mapPos, path, flags, count)) << point.Name;
    ASSERT_GT(count, 0) << point.Name;
    const Vec3 end = path[count - 1];
    EXPECT_LT(glm::length(Vec2(end.x - point.mapPos.x, end.z - point.mapPos.z)), kReach)
        << point.Name << ": the walk ends at " << end.x << " " << end.z;
  }
  EXPECT_GE(marked, 5);
}

TEST_F(MapWindow, AFeaturesMarksShowOnTheMapThatItNames) {
  const auto param = New<MapParam>();
  param->sceneid = 100002;
  param->pointList.Add({.icon = "ditu_biaos16", .content = "Quarry", .pos = {40, 0, 40}});
  player.Open(WinID::MapUI, param);
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  EXPECT_EQ(view->m_MapConfig()->mapId, 100002);
  EXPECT_EQ(view->ShownPoints().Last().Name, "Quarry");
  EXPECT_TRUE(player.Sees("Quarry"));
  EXPECT_FALSE(player.Sees("World"));  // the feature keeps the player on its map
  EXPECT_FALSE(player.Find("Arrow"));  // the player is elsewhere
}

TEST_F(MapWindow, ATapOnTheBigMapWalksThere) {
  const Vec3 target{60, hero->GetPosition().y, 40};
  MapScreens::TapBigMapAt(target);
  EXPECT_TRUE(player.Shows(WinID::MapUI));
  ASSERT_TRUE(ComesToRest(hero, 30));
  EXPECT_LT(GroundDistance(hero->GetPosition(), target), 3);
}

// The name of the town's gate, drawn beside its mark, is where the gate leads: a tap on it walks onto the gate, and
// the gate takes her on.
TEST_F(MapWindow, ATapOnATeleportersNameTakesThePlayerThroughIt) {
  constexpr int kField = 100002;
  player.Open(WinID::MapUI);
  const Ref<Node> name = player.Find("Boarwood Vale");
  ASSERT_TRUE(name);
  player.TapAt(Vec2(name->GetComponent<sp2dUILabel>()->WorldBounds().center));
  EXPECT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); }, 60))
      << "she stands at " << hero->GetPosition().x << ", " << hero->GetPosition().z;
}

TEST_F(MapWindow, TheWorldPageOpensTheFieldAndAsksBeforeTheJourney) {
  MapScreens::TapWorldMap(100002);
  EXPECT_TRUE(player.Sees("Boarwood Vale"));
  MapScreens::TapBigMapAt({40, 0, 40});
  EXPECT_THAT(player.Alert(), HasSubstr("Walk to Boarwood Vale?"));
  player.Tap("OK");
  EXPECT_FALSE(player.Shows(WinID::MapUI));
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));
}

TEST_F(MapWindow, TheWorldMapTakesThePlayerToTheField) {
  MapScreens::TravelByWorldMap(100002, {40, 0, 40});
  Await("the field", [] { return SceneMgr::Inst().m_sceneID == 100002 && IsInWorld(); });
}

class Imprisoned : public LoggingIn {
 protected:
  Imprisoned() {
    Role().info.set_mapId(SceneMgr::kPrisonMap);
    EnterWorld();
  }
};

// From the prison the world map may be looked at, but it walks nowhere.
TEST_F(Imprisoned, TheWorldMapTakesThePlayerNowhere) {
  MapScreens::TravelByWorldMap(100002, {40, 0, 40});
  EXPECT_EQ(player.Alert(), "You cannot leave the prison.");
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
}

}  // namespace
}  // namespace kelm
