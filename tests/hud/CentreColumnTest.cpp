// The centre column of the screen, from the top: the events' banner, an instance's win panel, the place of the notices
// (a level gained, an achievement completed) and the narration's band. At every screen size they stand apart.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Chat.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/MainFloatTip.h"
#include "features/emblems/UIFightPower.h"
#include "features/equipment/windows/ChangeEquipTipsUI.h"
#include "features/guides/windows/VoiceOverUIMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "hud/GainExpTipsInst.h"
#include "hud/GainItemTipsInst.h"
#include "hud/MainUI.h"
#include "hud/gaintips/GainExpTipsUI.h"
#include "hud/gaintips/GainItemTipsUI.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/hud/OpenFunctions.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/screen/ClearPlace.h"
#include "ui/framework/screen/FullScreen.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

constexpr int kBarrow = 7200201;
constexpr int kLine = 9411;

TEST_F(InWorld, TheCentreColumnKeepsItsBannerWinPanelNoticesAndNarrationApart) {
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .content = "The fort fell long ago.", .time = 60000});
  Duplicate_ResultRsp result;
  result.set_result(0);
  result.set_duplicate_id(kBarrow);
  InstanceMgr::Inst().InstanceResultRetn(result);
  VoiceOverUIMgr::ShowVoiceOver({kLine});
  RunSeconds(1);
  struct Notice {
    const char* path;
    const char* root;
  };
  for (const Notice& notice : {Notice{"UI/Prefab/Tips/LevelTip", "LevelTip"},
                               Notice{"UI/Prefab/Achievement/AchievementTip", "AchievementTip"}}) {
    UIEffectMgr::Inst().RemoveAllFloat();
    UIEffectMgr::Inst().AddFloatTip(notice.path, "Apprentice", true);
    RunFrames(3);
    const std::pair<std::string, Ref<Node>> parts[] = {
        {"the banner", Scene::FindNode("ActivityBanner")},
        {"the win panel", Scene::FindNode("InstanceResult")->FindInTree("Win")},
        {notice.root, Scene::FindNode(notice.root)},
        {"the narration", Scene::FindNode("UIVoiceOver")->FindInTree("Band")}};
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}, {1024, 600}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      const std::string size = Format("{0}x{1}", width, height);
      player.Shot(Format("centre-column-{0}-{1}", notice.root, size));
      for (const auto& [name, node] : parts) ASSERT_TRUE(node && node->IsActiveInHierarchy()) << name << " at " << size;
      for (size_t i = 0; i < std::size(parts); ++i) {
        for (size_t j = i + 1; j < std::size(parts); ++j) {
          const Rect one = Drawn(*parts[i].second);
          const Rect other = Drawn(*parts[j].second);
          const Rect both = one.Intersection(other);
          EXPECT_FALSE(both.width > 0 && both.height > 0)
              << parts[i].first << " (" << one.y << " to " << one.y + one.height << ") lies over " << parts[j].first
              << " (" << other.y << " to " << other.y + other.height << ") at " << size;
        }
      }
    }
    Screen::Resize(1280, 720);
  }
}

// A floating message ("Bought.") comes with what it completes: an achievement, a level, or an instance's end; a refusal
// ("Too soon") often with a change of the fight power. It stays clear of whichever of them shows, and of the
// narration's band, at every screen size.
TEST_F(InWorld, TheFloatingMessageKeepsClearOfTheNoticesAndTheWinPanel) {
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .content = "The fort fell long ago.", .time = 60000});
  struct Case {
    const char* what;
    bool win;
    std::vector<const char*> notices;
    bool power = false;
  };
  const Case cases[] = {{"an achievement", false, {"AchievementTip"}},
                        {"a level", false, {"LevelTip"}},
                        {"the win panel", true, {}},
                        {"the win panel, a level and an achievement", true, {"LevelTip", "AchievementTip"}},
                        {"a change of the fight power", false, {}, true}};
  for (const Case& each : cases) {
    UIMgr::Inst().Close(WinID::InstanceResult);
    RunSeconds(4);  // the last case's notices and message are gone
    if (each.win) {
      Duplicate_ResultRsp result;
      result.set_result(0);
      result.set_duplicate_id(kBarrow);
      InstanceMgr::Inst().InstanceResultRetn(result);
    }
    for (const char* notice : each.notices) {
      const std::string path =
          notice == std::string("LevelTip") ? "UI/Prefab/Tips/LevelTip" : "UI/Prefab/Achievement/AchievementTip";
      UIEffectMgr::Inst().AddFloatTip(path, "Apprentice", notice == std::string("AchievementTip"));
    }
    if (each.power) UIFightPower::Show(120, 195);
    VoiceOverUIMgr::ShowVoiceOver({kLine});
    AlertMgr::Inst().Show(AlertType::MSG, "Bought.");
    const auto shown = [](const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); };
    ASSERT_TRUE(RunUntil(
        [&] {
          const Ref<Node> result = Scene::FindNode("InstanceResult");
          return (!each.win || (result && shown(result->FindInTree("Win")))) &&
                 (!each.power || shown(Scene::FindNode("UIFightPower"))) &&
                 std::ranges::all_of(each.notices, [&](const char* notice) { return shown(Scene::FindNode(notice)); });
        },
        2))
        << each.what;
    RunFrames(2);
    std::vector<std::pair<std::string, Ref<Node>>> parts = {
        {"the message", Scene::FindNode("MsgUI")},
        {"the narration", Scene::FindNode("UIVoiceOver")->FindInTree("Band")}};
    if (each.win) parts.emplace_back("the win panel", Scene::FindNode("InstanceResult")->FindInTree("Win"));
    for (const char* notice : each.notices) parts.emplace_back(notice, Scene::FindNode(notice));
    if (each.power) parts.emplace_back("the fight power", Scene::FindNode("UIFightPower"));
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}, {1024, 600}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      const std::string size = Format("{0}x{1}", width, height);
      for (const auto& [name, node] : parts)
        ASSERT_TRUE(shown(node)) << name << " with " << each.what << " at " << size;
      for (size_t i = 1; i < parts.size(); ++i) {
        EXPECT_FALSE(LiesOver(*parts[0].second, *parts[i].second))
            << "the message lies over " << parts[i].first << " with " << each.what << " at " << size;
      }
    }
    player.Shot(Format("centre-message-{0}", &each - cases));
    Screen::Resize(1280, 720);
  }
}

// Where the narration covers the floating message's place, the message steps the shorter way past it, to just below
// or just above, and only to where it stays whole on the screen; where the narration only touches its place, above
// or beside it, or no place past it is on the screen, the message keeps its own.
TEST_F(InWorld, TheFloatingMessageStepsTheShorterWayPastWhatCoversItsPlace) {
  ConfigMgr::Inst().ChatInformation.Put({.id = kLine, .content = "The fort fell long ago.", .time = 60000});
  VoiceOverUIMgr::ShowVoiceOver({kLine});
  AlertMgr::Inst().Show(AlertType::MSG, "Bought.");
  RunFrames(2);
  const Ref<Node> message = Scene::FindNode("MsgUI");
  const Ref<Node> narration = Scene::FindNode("UIVoiceOver");
  ASSERT_TRUE(message && narration);
  const Ref<Node> band = narration->FindInTree("Band");  // it hangs from its top edge
  ASSERT_TRUE(band && band->IsActiveInHierarchy());
  const Node& space = *message->Parent();
  const Bounds home = SubtreeBounds(*message, space);
  const Bounds start = SubtreeBounds(*narration, space);
  ASSERT_FALSE(home.Intersects(start)) << "the narration starts clear of the message";
  const float top = FullScreen::VirtualSize().y / 2.0f;  // of the screen; its bottom is at -top
  const float tall = start.size.y;
  const float left = start.Min().x;
  const float kAcross = std::ceil((2 * top + 30) / tall);  // a band this many times its height spans the screen
  enum class Way { Down, Up, Stays };
  enum class Edge { Upper, Lower };
  struct Case {
    const char* what;
    float left;  // where the band's left edge is put
    Edge edge;   // and which of its edges is put at `at`
    float at;
    float scale;  // of its height
    Way way;
  };
  const Case cases[] = {
      {"over its top", left, Edge::Lower, home.Max().y - 10, 1, Way::Down},
      {"over its bottom", left, Edge::Upper, home.Min().y + 10, 1, Way::Up},
      {"touching its top", left, Edge::Lower, home.Max().y, 1, Way::Stays},
      {"touching its right", home.Max().x, Edge::Upper, home.Max().y, 1, Way::Stays},
      {"over all but a little room at both ends", left, Edge::Upper, top - 30, kAcross, Way::Stays},
      {"over all but just the room above", left, Edge::Upper, top - 6 - home.size.y, kAcross, Way::Up},
      {"over all but just the room below", left, Edge::Lower, -top + 6 + home.size.y, kAcross, Way::Down}};
  const auto edgeOf = [&](const Case& each) {
    const Bounds drawn = SubtreeBounds(*narration, space);
    return each.edge == Edge::Upper ? drawn.Max().y : drawn.Min().y;
  };
  for (const Case& each : cases) {
    band->SetLocalScale({1, each.scale, 1});
    const Vec3 was = band->LocalPosition();
    band->SetLocalPosition({was.x + each.left - SubtreeBounds(*narration, space).Min().x, was.y, was.z});
    band->SetLocalY(band->LocalPosition().y + each.at - edgeOf(each));
    RunFrames(2);
    const Bounds at = SubtreeBounds(*message, space);
    const Bounds covering = SubtreeBounds(*narration, space);
    ASSERT_EQ(covering.Min().x, each.left) << each.what;
    ASSERT_EQ(edgeOf(each), each.at) << each.what;
    EXPECT_TRUE(at.Max().y <= top && at.Min().y >= -top) << "on the screen, " << each.what;
    switch (each.way) {
      case Way::Down:
        EXPECT_LE(at.Max().y, covering.Min().y) << each.what;
        EXPECT_LT(covering.Min().y - at.Max().y, 10) << "just below, " << each.what;
        break;
      case Way::Up:
        EXPECT_GE(at.Min().y, covering.Max().y) << each.what;
        EXPECT_LT(at.Min().y - covering.Max().y, 10) << "just above, " << each.what;
        break;
      case Way::Stays:
        EXPECT_EQ(at.center.y, home.center.y) << each.what;
        break;
    }
  }
}

// A purchase in a window that shows the hero's figure (a mount bought from Looks) completes an achievement, or a level
// or a title comes while one is open: the notice is drawn in front of the figure, not behind it.
TEST_F(InWorld, TheNoticesStandInFrontOfTheFigureOfAWindow) {
  player.Open(WinID::Surface);
  ASSERT_TRUE(RunUntil([] { return UIModelToTextureMgr::Inst().HasModelShow(); }, 3));
  for (const char* notice : {"LevelTip", "AchievementTip", "UIGetTitleTip"}) {
    SCOPED_TRACE(notice);
    UIEffectMgr::Inst().RemoveAllFloat();
    const std::string path = notice == std::string("LevelTip")         ? "UI/Prefab/Tips/LevelTip"
                             : notice == std::string("AchievementTip") ? "UI/Prefab/Achievement/AchievementTip"
                                                                       : "UI/Prefab/Title/UIGetTitleTip";
    UIEffectMgr::Inst().AddFloatTip(path, "Apprentice");
    ASSERT_TRUE(RunUntil(
        [&] {
          const Ref<Node> node = Scene::FindNode(notice);
          return node && node->IsActiveInHierarchy();
        },
        2));
    RunFrames(1);
    EXPECT_EQ(Scene::FindNode(notice)->GetLayer(), Layer::kUITop);
  }
}

// A tips panel stands beside the item that the player touched, which in the bag is where the notices stand: while it is
// open they stand clear of it, whole on the screen, and they go back to their place as it closes.
TEST_F(InWorld, TheNoticesStandClearOfATipsPanelAndGoBackAsItCloses) {
  const char* const notices[] = {"LevelTip", "AchievementTip"};
  const auto shown = [](const char* name) {
    const Ref<Node> node = Scene::FindNode(name);
    return node && node->IsActiveInHierarchy();
  };
  player.Open(WinID::Package);
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}}) {
    Screen::Resize(width, height);
    const std::string size = Format("{0}x{1}", width, height);
    RunSeconds(3.5f);  // the notices of the size before are gone
    UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Tips/LevelTip", "3");
    UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Apprentice", true);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(notices, shown); }, 2)) << size;
    RunFrames(2);
    // Where they stand with the bag open, and where their templates put them, which the bag's buttons may not leave.
    std::vector<Rect> home;
    std::vector<Rect> own;
    for (const char* notice : notices) {
      const Ref<Node> node = Scene::FindNode(notice);
      home.push_back(Drawn(*node));
      own.push_back(home.back());
      own.back().y += node->GetComponent<MainFloatTip>()->HomeY() - node->LocalPosition().y;
    }

    const Ref<Node> grid = Scene::FindNode("BagShow/Grid/View/Content");
    ASSERT_TRUE(grid && !grid->Children().IsEmpty());
    player.Tap(grid->Children().First());
    ASSERT_TRUE(player.Shows(WinID::ItemTips)) << size;
    RunFrames(2);
    const Ref<Node> panel = Scene::FindNode("UIItemTips");
    const Rect tips = Drawn(*panel);
    ASSERT_TRUE(std::ranges::any_of(own,
                                    [&](const Rect& at) {
                                      const Rect both = at.Intersection(tips);
                                      return both.width > 0 && both.height > 0;
                                    }))
        << "the panel does not stand where the notices stood at " << size;
    player.Shot(Format("notices-beside-tips-{0}", size));
    const float screenTop = FullScreen::VirtualSize().y / 2.0f;
    for (const char* notice : notices) {
      ASSERT_TRUE(shown(notice)) << notice << " at " << size;
      const Ref<Node> node = Scene::FindNode(notice);
      EXPECT_FALSE(LiesOver(*node, *panel)) << notice << " lies over the tips panel at " << size;
      const Rect at = Drawn(*node);
      EXPECT_TRUE(at.y >= -screenTop && at.y + at.height <= screenTop) << notice << " leaves the screen at " << size;
    }

    UIMgr::Inst().Close(WinID::ItemTips);
    RunFrames(2);
    for (size_t i = 0; i < std::size(notices); ++i) {
      ASSERT_TRUE(shown(notices[i])) << notices[i] << " at " << size;
      EXPECT_NEAR(Drawn(*Scene::FindNode(notices[i])).y, home[i].y, 0.5f)
          << notices[i] << " is not back in its place at " << size;
    }
  }
  Screen::Resize(1280, 720);
}

// The buttons of a window that a player may tap now: not its surface, which only keeps presses from the world.
std::vector<Ref<Button>> TappableButtons(WinID id) {
  std::vector<Ref<Button>> buttons;
  const Ref<Node> window = UIMgr::Inst().GetWin(id)->GetNode();
  const Rect whole = Drawn(*window);
  for (const Ref<Button>& button : window->GetComponentsInChildren<Button>()) {
    const Rect drawn = Drawn(*button->GetNode());
    if (!button->IsShown() || !button->IsClickable() || (!button->click && !button->clicked.HasListeners()) ||
        drawn.width * drawn.height >= whole.width * whole.height / 4) {
      continue;
    }
    buttons.push_back(button);
  }
  return buttons;
}

// The character menu opens over the main screen in place of its buttons: a banner or a message that comes while it is
// up stands clear of its entries.
TEST_F(InWorld, TheNoticesLeaveTheEntriesOfTheCharacterMenuInSight) {
  player.Window<MainUI>(WinID::Main)->PlayerIconClickEvent();
  ASSERT_TRUE(player.Window<MainUI>(WinID::Main)->IsSecondLayerShown());
  UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Adept", true);
  AlertMgr::Inst().Show(AlertType::MSG, "Join a camp first.");
  const auto shown = [] {
    const Ref<Node> banner = Scene::FindNode("AchievementTip");
    return banner && banner->IsActiveInHierarchy();
  };
  ASSERT_TRUE(RunUntil(shown, 2));
  RunFrames(2);
  const Ref<Node> banner = Scene::FindNode("AchievementTip");
  const std::vector<Ref<Button>> entries = TappableButtons(WinID::Main);
  ASSERT_GT(entries.size(), 5u);
  const Ref<Node> message = player.Find("damageSpriteObj");
  ASSERT_TRUE(message);
  for (const Ref<Button>& entry : entries) {
    EXPECT_FALSE(LiesOver(*banner, *entry->GetNode())) << "the banner lies over " << entry->GetNode()->Path();
    EXPECT_FALSE(LiesOver(*message, *entry->GetNode())) << "the message lies over " << entry->GetNode()->Path();
  }
  player.Shot("notices-beside-the-character-menu");
}

// What a banner keeps clear of is what may be tapped: a dialog's buttons, not its surface, which only keeps presses
// from what lies behind it.
TEST_F(InWorld, ADialogsSurfaceIsNoButtonToKeepClearOf) {
  AlertMgr::Inst().Show(AlertType::OK, "Title", "A dialog");
  ASSERT_EQ(player.Alert(), "A dialog");
  const Ref<Node> dialog = UIMgr::Inst().GetWin(WinID::Alert)->GetNode();
  const Bounds surface = SubtreeBounds(*dialog, *dialog);
  const List<Bounds> buttons = ShownWindowButtons(*dialog);
  ASSERT_FALSE(buttons.IsEmpty());
  for (const Bounds& button : buttons) {
    EXPECT_LT(button.size.x * button.size.y, surface.size.x * surface.size.y / 4) << "a button as large as the dialog";
  }
}

// Buying in the sale brings an achievement's banner, a line of gains and "Bought." while the window is open, where its
// count's and its purchase's buttons stand, and the bag's cells stand where the gains do: all three stand clear of
// every button of the open window, at every size.
TEST_F(InWorld, TheNoticesAndTheGainsLeaveTheButtonsOfAWindowInSight) {
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GainItemTipsInst::Inst().script()); }, 5));
  const Ref<Node> gains = GainItemTipsInst::Inst().script()->GetNode();
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const WinID window : {WinID::WelfareMall, WinID::Package}) {
    player.Open(window);
    server.Settle();
    player.Settle();
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
      Screen::Resize(width, height);
      const std::string where = Format("{0}x{1} in window {2}", width, height, static_cast<int>(window));
      RunSeconds(3.5f);  // the notices of the size before are gone
      UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Shopper", true);
      world.SetPlayerAttribute(PlayerAttr::P_GOLD, world.PlayerAttribute(PlayerAttr::P_GOLD) + 500);
      AlertMgr::Inst().Show(AlertType::MSG, "Bought.");
      const auto shown = [&] {
        const Ref<Node> banner = Scene::FindNode("AchievementTip");
        return banner && banner->IsActiveInHierarchy() && gains->IsActiveInHierarchy();
      };
      ASSERT_TRUE(RunUntil(shown, 2)) << where;
      RunFrames(2);
      const Ref<Node> banner = Scene::FindNode("AchievementTip");
      const Ref<Node> message = player.Find("damageSpriteObj");
      ASSERT_TRUE(message) << where;
      const std::vector<Ref<Button>> buttons = TappableButtons(window);
      ASSERT_GT(buttons.size(), 3u) << where;
      for (const Ref<Button>& button : buttons) {
        const Node& node = *button->GetNode();
        EXPECT_FALSE(LiesOver(*banner, node)) << "the banner lies over " << node.Path() << " at " << where;
        EXPECT_FALSE(LiesOver(*gains, node)) << "the gains lie over " << node.Path() << " at " << where;
        EXPECT_FALSE(LiesOver(*message, node)) << "the message lies over " << node.Path() << " at " << where;
      }
      player.Shot(Format("notices-beside-buttons-{0}-{1}x{2}", static_cast<int>(window), width, height));
    }
    player.Close(window);
  }
  Screen::Resize(1280, 720);
}

// The lines of gains rise from just above the notices' row, and in the bag a tips panel moves the notices: on the main
// screen and in the bag, whichever comes first, the lines never lie over a notice, not even as they begin to rise.
TEST_F(InWorld, TheGainsNeverLieOverTheNotices) {
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GainItemTipsInst::Inst().script()); }, 5));
  const Ref<Node> gains = GainItemTipsInst::Inst().script()->GetNode();
  for (const bool inTheBag : {false, true}) {
    if (inTheBag) player.Open(WinID::Package);
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
      Screen::Resize(width, height);
      const std::string where = Format("{0}x{1}{2}", width, height, inTheBag ? " beside a tips panel" : "");
      RunSeconds(3.5f);  // the notices and gains of the size before are gone
      UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Tips/LevelTip", "3");
      UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Apprentice", true);
      RunFrames(2);
      if (inTheBag) {
        const Ref<Node> grid = Scene::FindNode("BagShow/Grid/View/Content");
        ASSERT_TRUE(grid && !grid->Children().IsEmpty());
        player.Tap(grid->Children().First());
        ASSERT_TRUE(player.Shows(WinID::ItemTips)) << where;
      }
      for (const char* line : {"Gained 2 gold 40 copper", "[Iron Dagger]x1", "[Healing Draught]x5"}) {
        GainItemTipsInst::addText(line, 0);
      }
      int seen = 0;
      for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        if (!gains->IsActiveInHierarchy()) continue;
        ++seen;
        for (const char* name : {"LevelTip", "AchievementTip"}) {
          const Ref<Node> notice = Scene::FindNode(name);
          ASSERT_TRUE(notice && notice->IsActiveInHierarchy()) << name << " at " << where;
          EXPECT_FALSE(LiesOver(*gains, *notice)) << "over " << name << " at " << where << " in frame " << frame;
        }
      }
      EXPECT_GT(seen, 0) << where;
      UIMgr::Inst().Close(WinID::ItemTips);
    }
  }
  Screen::Resize(1280, 720);
}

// A skill that is not ready, refused while an achievement shows over the quick-use row: the refusal finds a place
// of its own, and leaves the slots that it speaks of in sight.
TEST_F(InWorld, ARefusalUnderAnAchievementLeavesTheQuickSlotsInSight) {
  OpenEveryFunction(server);
  for (const auto& [width, height] : {std::pair{854, 480}, {1280, 720}}) {
    Screen::Resize(width, height);
    RunFrames(2);
    UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Boar Slayer", true);
    AlertMgr::Inst().Show(AlertType::MSG, "That skill is not ready yet.");
    RunSeconds(0.7f);
    const Ref<Node> message = player.Find("damageSpriteObj");
    for (const char* row : {"Potions", "AchievementTip"}) {
      const Ref<Node> part = Scene::FindNode(row);
      ASSERT_TRUE(part && part->IsActiveInHierarchy()) << row;
      EXPECT_FALSE(LiesOver(*message, *part)) << "the refusal lies over " << row << " at " << width << "x" << height;
    }
    player.Shot(Format("centre-refusal-{0}x{1}", width, height));
    UIMgr::Inst().ExitAllAlert();
    RunSeconds(4);
  }
  Screen::Resize(1280, 720);
}

// In a fight the experience gained rises beside the hero: never over her name, nor over the fight's state that stands
// over her head as she comes into a fight or leaves it, at any screen size.
TEST_F(InWorld, TheExperienceGainedInAFightLiesOverNeitherTheHerosNameNorTheFightsState) {
  ASSERT_TRUE(RunUntil([] { return bool(GainExpTipsInst::Inst().script()); }, 5));
  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(RunUntil([&] { return hero->GetTopInfo() && hero->GetTopInfo()->view(); }));
  const Ref<Node> name = hero->GetTopInfo()->view()->nameObj->GetNode();
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
    Screen::Resize(width, height);
    CreatureUpdateState state;
    state.set_isFightState(CreatureUpdateState::enState::en_Not);
    server.Push(state);
    GainExpTipsInst::addText("10000");
    const Ref<Node> fightState = player.Find("StateTip");
    ASSERT_TRUE(RunUntil([fightState] { return fightState->IsActiveInHierarchy(); }, 2));
    const Ref<Node> gained = Scene::FindNode("GainExpTipsUI");
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      if (Drawn(*gained).width <= 0) continue;
      ++seen;
      EXPECT_FALSE(LiesOver(*gained, *fightState)) << "over the fight's state at " << width << "x" << height;
      EXPECT_FALSE(LiesOver(*gained, *name)) << "over the hero's name at " << width << "x" << height;
    }
    EXPECT_GT(seen, 0);
    player.Shot(Format("centre-experience-in-a-fight-{0}x{1}", width, height));
    RunSeconds(3);
  }
  Screen::Resize(1280, 720);
}

// A hero who gains a level on the square while fighting by herself, finishes an achievement with it, is offered a
// better piece and an item to use, and gains experience, money and an item all at once: each of them is read on its
// own, at every screen size. The badge of the fight gives the notices its row, and comes back once they have gone.
TEST_F(InWorld, ALevelGainedWithEverythingThatComesWithItLiesOverNothingElse) {
  OpenEveryFunction(server);
  ASSERT_TRUE(RunUntil([] { return GainItemTipsInst::Inst().script() && GainExpTipsInst::Inst().script(); }, 5));
  UIAutoEffectMgr::Inst().Add(UIAutoEffectMgr::AutoType::Fight);
  ASSERT_TRUE(RunUntil([this] { return player.Sees("Fighting"); }, 2));
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, world.PlayerAttribute(PlayerAttr::P_LEVEL) + 1);
  server.Settle();
  UIEffectMgr::Inst().AddFloatTip("UI/Prefab/Achievement/AchievementTip", "Apprentice", true);
  GainExpTipsInst::addText("1200");
  for (const char* line : {"Gained 2 gold 40 copper", "[Iron Dagger]x1", "[Healing Draught]x5"}) {
    GainItemTipsInst::addText(line, 0);
  }
  const auto prompts = Scene::FindComponents<ChangeEquipTipsUI>();
  ASSERT_FALSE(prompts.IsEmpty());
  prompts.First()->Show(BagMgr::Inst().NewBagItemFromId(180101001, 1, ItemBindType::OutBind));
  UseItemTipsUI::addUseItem(180101001);
  // She stands by somebody to talk to.
  MainTipsMgr::Inst().AddButtonId(ActorMgr::talkButtonId, 1, {}, nullptr, 0);
  RunFrames(5);
  const auto shown = [](const char* name) {
    const Ref<Node> node = Scene::FindNode(name);
    return node && node->IsActiveInHierarchy() ? node : Ref<Node>();
  };
  const std::pair<std::string, Ref<Node>> parts[] = {
      {"the level gained", shown("LevelTip")},           {"the achievement", shown("AchievementTip")},
      {"the better equipment", shown("ChangeEquip")},    {"the item to use", shown("UIuseItem")},
      {"the experience gained", shown("GainExpTipsUI")}, {"the items gained", shown("GainItemTipsUI")}};
  for (const auto& [name, node] : parts) ASSERT_TRUE(node) << name << " is not shown";
  // The prompt names the piece that it offers, beside its picture.
  EXPECT_THAT(Scene::FindNode("PieceName")->GetComponent<sp2dUILabel>()->GetText(),
              testing::HasSubstr("Healing Draught"));
  const Ref<Node> main = player.Window<IWin>(WinID::Main)->GetNode();
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}, {1024, 600}}) {
    Screen::Resize(width, height);
    RunFrames(2);
    const std::string size = Format("{0}x{1}", width, height);
    player.Shot(Format("centre-level-gained-{0}", size));
    if (const Ref<Node> badge = shown("AutoFight")) {
      for (const auto& [name, node] : parts)
        EXPECT_FALSE(LiesOver(*badge, *node)) << "the fight's badge lies over " << name << " at " << size;
    }
    for (size_t i = 0; i < std::size(parts); ++i) {
      for (size_t j = i + 1; j < std::size(parts); ++j) {
        EXPECT_FALSE(LiesOver(*parts[i].second, *parts[j].second))
            << parts[i].first << " lies over " << parts[j].first << " at " << size;
      }
    }
    // Every function is open, so the menu on the right is at its longest. Nothing that came with the level, the
    // prompts included, covers one of its buttons.
    const auto within = [](const Ref<Node>& node, const Node& part) {
      for (const Node* at = node.Get(); at; at = at->RawParent()) {
        if (at == &part) return true;
      }
      return false;
    };
    for (const auto& [name, node] : parts) {
      for (const Ref<Button>& button : main->GetComponentsInChildren<Button>()) {
        if (within(button->GetNode(), *node)) continue;
        EXPECT_FALSE(button->IsShown() && LiesOver(*node, *button->GetNode()))
            << name << " lies over " << button->GetNode()->Path() << " at " << size;
      }
    }
  }
  Screen::Resize(1280, 720);
  ASSERT_TRUE(RunUntil([] { return UIEffectMgr::Inst().ShownFloatTips().IsEmpty(); }, 10));
  RunFrames(1);
  EXPECT_TRUE(shown("AutoFight")) << "the fight's badge, once the notices have gone";
}

}  // namespace
}  // namespace kelm
