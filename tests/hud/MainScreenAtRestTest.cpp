// The main screen at rest, with all that it can carry: every function open, both festivals, the offers, a guild, the
// lost city's battle and the field's boss.
// At each screen size nothing on it lies over anything else.
#include <gmock/gmock.h>

#include <map>

#include "base/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Guild.h"
#include "tests/hud/OpenFunctions.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::IsEmpty;

void JoinAGuild(TestServer& server) {
  Union_SyncInfoRsp sync;
  sync.set_union_id(41);
  sync.set_union_name("Night Owls");
  sync.set_union_duty(1);
  server.Push(sync);
}

// The lost city's battle panel stands on the main screen while the battle runs.
void OpenTheLostCity() {
  ProtoBuf::NotifyActivityState state;
  state.set_activityId(GuildActivity::LostCityActivityId);
  state.set_state(1);
  ActivityMgr::Inst().ActivityNotify(state, false);
}

// The field's boss that a role watches from level 5, alive: its notice stands under the map.
void WatchTheFieldsBoss(TestServer& server) {
  ProtoBuf::GetMBInfoNotify notice;
  notice.set_retCode(0);
  notice.set_myWatchMBId(1);
  ProtoBuf::MBInfo boss;
  boss.set_bossId(1);
  boss.set_status(1);
  notice.bossInfos().Add(boss);
  server.Push(notice);
}

// The entries that come and go or grow, which must find room among the others: the top menu's, the online gift with
// its claim and tray, and the ladder's next stage. The parts of one entry may lie over one another.
std::string EntryOf(const Node& node) {
  const std::string path = node.Path();
  for (const char* entry : {"/TopMenu/Entries/", "/OnlineGift/", "/Ladder/"}) {
    const size_t at = path.find(entry);
    if (at == std::string::npos) continue;
    return entry == std::string("/TopMenu/Entries/") ? path : path.substr(0, at + std::string(entry).size());
  }
  return {};
}

Rect PressArea(const Button& button) {
  const Bounds box = button.GetComponent<BoxCollider>()->WorldBounds();
  return Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max()));
}

// The entries whose press areas overlap another part's that takes presses, as "entry | part". The top menu grows with
// the functions that open, towards the buttons below it.
std::vector<std::string> EntriesOverOthers(const Ref<Node>& main) {
  constexpr float kTolerance = 2;
  List<Ref<Button>> entries;
  for (const Ref<Button>& button : main->GetComponentsInChildren<Button>()) {
    if (button->IsShown() && button->GetComponent<BoxCollider>()) entries.Add(button);
  }
  std::vector<std::string> overlapping;
  for (int i = 0; i < entries.Count(); ++i) {
    for (int j = i + 1; j < entries.Count(); ++j) {
      const Ref<Node> one = entries[i]->GetNode();
      const Ref<Node> other = entries[j]->GetNode();
      const std::string oneEntry = EntryOf(*one);
      const std::string otherEntry = EntryOf(*other);
      if (one->IsWithin(other) || other->IsWithin(one) || (oneEntry.empty() && otherEntry.empty()) ||
          oneEntry == otherEntry) {
        continue;
      }
      const Rect both = PressArea(*entries[i]).Intersection(PressArea(*entries[j]));
      if (both.width > kTolerance && both.height > kTolerance)
        overlapping.push_back(one->Path() + " | " + other->Path());
    }
  }
  return overlapping;
}

// The panels of the main screen that lie over one another, as "one | other".
std::vector<std::string> PanelsOverOthers() {
  std::vector<std::pair<std::string, Ref<Node>>> panels;
  for (const char* name :
       {"ActivityBanner", "BattlePanel", "Tracker", "FunctionPreview", "PlayerInfo", "WorldBoss", "Ladder"}) {
    const Ref<Node> panel = Scene::FindNode(name);
    if (panel && panel->IsActiveInHierarchy()) panels.emplace_back(name, panel);
  }
  std::vector<std::string> overlapping;
  for (size_t i = 0; i < panels.size(); ++i) {
    for (size_t j = i + 1; j < panels.size(); ++j) {
      if (LiesOver(*panels[i].second, *panels[j].second))
        overlapping.push_back(panels[i].first + " | " + panels[j].first);
    }
  }
  return overlapping;
}

// The texts of the main screen that come within a few units of a red dot that is not their own button's, as
// "text | dot's path": a count-down beside a button reads as its count.
std::vector<std::string> TextsTouchingRedDots(const Ref<Node>& main) {
  constexpr float kClearance = 2;
  std::vector<std::string> touching;
  for (const Ref<Sprite>& dot : main->GetComponentsInChildren<Sprite>()) {
    if (!dot->IsShown() || dot->SpriteName() != "badge") continue;
    const Rect drawn = Drawn(*dot->GetNode());
    const Rect around = Rect::FromMinMax(drawn.Min() - kClearance, drawn.Max() + kClearance);
    const Ref<Button> owner = dot->GetNode()->GetComponentInParent<Button>();
    for (const Ref<sp2dUILabel>& label : main->GetComponentsInChildren<sp2dUILabel>()) {
      if (!label->IsShown() || label->GetText().empty()) continue;
      if (owner && label->GetNode()->IsWithin(owner->GetNode())) continue;
      const Rect both = Drawn(*label->GetNode()).Intersection(around);
      if (both.width > 0 && both.height > 0) touching.push_back(label->GetText() + " | " + dot->GetNode()->Path());
    }
  }
  return touching;
}

// The top menu's entries whose picture another shown entry has too, as "one | other". An entry is told by its picture,
// and a running festival's carries no name.
std::vector<std::string> EntriesSharingAPicture(const Ref<Node>& main) {
  std::map<std::string, std::string> seen;
  std::vector<std::string> shared;
  for (const Ref<Node>& entry : main->FindInTree("Entries")->Children()) {
    if (!entry->IsActiveInHierarchy()) continue;
    const Ref<Sprite> picture = entry->GetComponentInChildren<Sprite>();
    if (!picture) continue;
    const auto [first, fresh] = seen.emplace(picture->SpriteName(), entry->Name());
    if (!fresh) shared.push_back(first->second + " | " + entry->Name());
  }
  return shared;
}

// The context button that stands by the hero beside someone to talk to.
void StandBySomeoneToTalkTo() {
  constexpr int kTalk = 570110338;
  const auto prompt = New<MainBtnTipsParam>();
  prompt->btnType = kTalk;
  MainTipsMgr::Inst().Show(prompt);
}

// A rumour on its strip across the top, as every entry into the world brings.
void ShowARumour() {
  const auto line = New<ChatItem>();
  line->text = "Keep to the roads after dark; wolves roam the woods.";
  RumorMgr::Inst().OpenRumorWinByAdd(RumorMgr::Inst().AddRumorItem(line));
}

// The main screen's buttons that the rumour strip runs over, by path.
std::vector<std::string> ButtonsUnderTheRumourStrip(const Ref<Node>& main) {
  const Ref<IWin> strip = UIMgr::Inst().GetWin<IWin>(WinID::Rumor);
  if (!strip || !strip->IsShown()) return {"no rumour strip"};
  const Ref<Node> band = strip->GetNode()->GetComponentInChildren<Sprite>()->GetNode();
  std::vector<std::string> under;
  for (const Ref<Button>& button : main->GetComponentsInChildren<Button>()) {
    if (button->IsShown() && LiesOver(*band, *button->GetNode())) under.push_back(button->GetNode()->Path());
  }
  return under;
}

// Whether the events' banner lies over the world ahead of the hero, where the names of the people she walks towards
// are drawn: the middle half of the screen's width, above its middle. The interface is 720 units tall and centred.
bool TheBannerHidesTheWorldAhead(int width, int height) {
  const float halfWidth = 720.0f * static_cast<float>(width) / static_cast<float>(height) / 2;
  const Rect ahead = Rect::FromMinMax(Vec2(-halfWidth / 2, 0), Vec2(halfWidth / 2, 360));
  const Rect both = Drawn(*Scene::FindNode("ActivityBanner")).Intersection(ahead);
  return both.width > 0 && both.height > 0;
}

// The shown labels of the main screen printed smaller than a text can be read at this screen size, as "text: pixels".
// Eight pixels is the smallest that the theme's font keeps legible with its outline.
std::vector<std::string> TextsTooSmallToRead(const Ref<Node>& main) {
  constexpr float kSmallestPixels = 8;
  const float pixelsPerUnit = static_cast<float>(Screen::Size().y) / InterfaceCamera::ScreenExtents().height;
  std::vector<std::string> small;
  for (const Ref<sp2dUILabel>& label : main->GetComponentsInChildren<sp2dUILabel>()) {
    if (!label->IsShown() || label->GetText().empty()) continue;
    const float pixels =
        static_cast<float>(label->PrintedFontSize()) * label->GetNode()->WorldScale().y * pixelsPerUnit;
    if (pixels < kSmallestPixels) small.push_back(Format("{0}: {1:F1}", label->GetText(), pixels));
  }
  return small;
}

TEST_F(InWorld, TheFullMainScreenLaysNothingOverAnythingAtEachSize) {
  OpenEveryFunction(server);
  JoinAGuild(server);
  RunSeconds(3);
  OpenTheLostCity();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GuildMgr::Inst().GuildBattleMain); }));
  ShowARumour();
  WatchTheFieldsBoss(server);
  StandBySomeoneToTalkTo();
  const Ref<Node> main = player.Window<IWin>(WinID::Main)->GetNode();
  // While the online gift counts down, its time stands beside the mail's dot.
  ASSERT_TRUE(player.Find("OnlineGiftTime")->IsActiveInHierarchy());
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}}) {
    Screen::Resize(width, height);
    RunFrames(2);
    EXPECT_THAT(TextsTouchingRedDots(main), IsEmpty()) << Format("{0}x{1}", width, height);
  }
  Screen::Resize(1280, 720);
  Clock::Simulate(Clock::UtcNow().AddMinutes(5));
  RunSeconds(2);
  ASSERT_TRUE(player.Find("OnlineGiftClaim"));
  ASSERT_TRUE(player.Sees("On the field now"));
  ASSERT_TRUE(player.Sees("Talk"));
  ASSERT_TRUE(player.Find("ActivityBanner")->IsActiveInHierarchy());
  EXPECT_THAT(EntriesSharingAPicture(main), IsEmpty());
  // The common screen, the smallest desktop window, a wide phone's and a small laptop's.
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}, {1024, 600}}) {
    const std::string size = Format("{0}x{1}", width, height);
    Screen::Resize(width, height);
    RunFrames(2);
    player.Shot("main-at-rest-" + size);
    EXPECT_THAT(player.OverlappingTexts(), IsEmpty()) << size;
    EXPECT_THAT(EntriesOverOthers(main), IsEmpty()) << size;
    EXPECT_THAT(PanelsOverOthers(), IsEmpty()) << size;
    EXPECT_THAT(TextsTouchingRedDots(main), IsEmpty()) << size;
    EXPECT_FALSE(TheBannerHidesTheWorldAhead(width, height)) << size;
    EXPECT_THAT(ButtonsUnderTheRumourStrip(main), IsEmpty()) << size;
    EXPECT_THAT(player.CutTexts(), IsEmpty()) << size;
    EXPECT_THAT(TextsTooSmallToRead(main), IsEmpty()) << size;
    EXPECT_THAT(player.PartsPastTheScreen(WinID::Main), IsEmpty()) << size;
  }
}

}  // namespace
}  // namespace kelm
