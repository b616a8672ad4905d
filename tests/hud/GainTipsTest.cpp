/*
 * Changes values on the sandbox server, or posts notices straight to the client, then lets the
 * game run and reads back what floats on the screen, reaches the chat box, flies to the bag or is
 * heard. The fixture's readers look at the floating overlays alone, while the pop-up window is fed
 * through its own library by PostGain and read from its own node tree. A floating line lives about
 * two seconds, so many waits are set to end just before or just after that moment. Amounts are
 * counted from the value last seen, so the order of the changes within a test decides the numbers
 * it expects.
 */
#include <gmock/gmock.h>

#include <regex>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Audio.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/equipment/pages/EquipMaterialComposeUI.h"
#include "features/guild/GuildData.h"
#include "hud/GainExpTipsInst.h"
#include "hud/GainItemTipsInst.h"
#include "hud/GainTipsMgr.h"
#include "hud/gaintips/GainExpTipsUI.h"
#include "hud/gaintips/GainItemBaseUI.h"
#include "hud/gaintips/GainItemShowUI.h"
#include "hud/gaintips/GainItemTipsUI.h"
#include "hud/gaintips/GainTipsLibrary.h"
#include "hud/gaintips/GainTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts a test once both overlay scripts exist. A test that needs the time before that uses
// InWorld directly, as GainTipsAtEntry does.
class GainTips : public InWorld {
 protected:
  // The base set-up comes first, since the wait needs a running world. A fatal failure here keeps
  // the test's body from running, so the bodies may use script() without checking it.
  void SetUp() override {
    InWorld::SetUp();
    // The overlays' templates arrive a little after the entry.
    ASSERT_TRUE(RunUntil([] { return GainItemTipsInst::Inst().script() && GainExpTipsInst::Inst().script(); }, 5));
  }

  // The texts that the overlays show now, without their colours.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The lines come in the order of the node tree, not in the order they were posted, so
    // comparisons of several lines must ignore order.
    for (const Ref<Graphic>& graphic : UIprefab::root()->GetComponentsInChildren<Graphic>()) {
      if (!graphic->IsShown()) continue;
      std::string text;
      // Text is drawn by two unrelated kinds of graphic. One that is neither, such as a sprite,
      // leaves the text empty and adds no line.
      if (const auto label = As<sp2dUILabel>(graphic)) text = label->GetText();
      if (const auto mesh = As<TextMesh>(graphic)) text = mesh->GetText();
      // Removes colour marks of six hex digits and the closing mark: "[ff0000]Gained[-]" becomes
      // "Gained". Other bracketed text stays as it is.
      if (!text.empty()) lines.push_back(std::regex_replace(text, std::regex(R"(\[([0-9a-fA-F]{6}|-)\])"), ""));
    }
    return lines;
  }

  // Matches a whole line, not a part of one: "Gained 5" does not match "Gained 50". It is static,
  // so lambdas that capture nothing can call it.
  static bool Shows(const std::string& text) { return std::ranges::count(Lines(), text) > 0; }

  SandboxWorld& World() { return SandboxWorld::Of(server); }
};

// What a window gives is seen: the gain lines stand in front of the open windows, the pop-ups that make things (the
// material compose) included.
TEST_F(GainTips, AGainShowsInFrontOfTheOpenWindows) {
  // The windows are opened one over another and none is closed, so the line has to stand in front
  // of all three at once.
  ASSERT_TRUE(player.Open(WinID::Package).Shows(WinID::Package));
  ASSERT_TRUE(player.Open(WinID::Mail).Shows(WinID::Mail));
  const Ptr<EquipMaterialParam> compose = New<EquipMaterialParam>();
  compose->bagItem = BagMgr::Inst().NewBagItemFromId(BagRows::kSteelBar, 1, ItemBindType::OutBind);
  ASSERT_TRUE(player.Open(WinID::MaterialCompose, compose).Shows(WinID::MaterialCompose));
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, World().PlayerAttribute(PlayerAttr::P_GOLD) + 500);
  const std::string notice = "Gained " + UIUtility::GetGoldName(500);
  ASSERT_TRUE(RunUntil([&] { return Shows(notice); }, 2));
  // Each shown graphic of the overlay is compared, not just the text, so an icon or a band that
  // slipped behind a window would fail too.
  for (const Ref<Graphic>& graphic : GainItemTipsInst::Inst().script()->GetNode()->GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsShown()) continue;
    for (const WinID window : {WinID::Package, WinID::Mail, WinID::MaterialCompose}) {
      // A smaller z is nearer to the viewer.
      EXPECT_LT(graphic->GetNode()->Position().z, player.Window<IWin>(window)->GetNode()->Position().z)
          << graphic->GetNode()->Name() << " is behind window " << static_cast<int>(window);
    }
  }
  player.Shot("gains-over-windows");
}

TEST_F(GainTips, ARiseOfGoldIsOneNoticeAndAFallNone) {
  // The amount held is read first, because the notice tells the difference and not the new total.
  const uint32_t gold = World().PlayerAttribute(PlayerAttr::P_GOLD);
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, gold + 500);
  const std::string notice = "Gained " + UIUtility::GetGoldName(500);
  ASSERT_TRUE(RunUntil([&] { return Shows(notice); }, 2)) << ::testing::PrintToString(Lines());
  player.Shot("gains-gold");
  // Keeps the node itself, so that its position can still be read after the line has faded and its
  // text is no longer shown.
  Ref<Node> line;
  for (const Ref<sp2dUILabel>& label :
       GainItemTipsInst::Inst().script()->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
    if (label->IsShown() && label->GetText().find("Gained") != std::string::npos) line = label->GetNode();
  }
  ASSERT_TRUE(line);
  // A line stays two seconds, rising ten in the first, and fades for a tenth; then it is back in its place.
  RunSeconds(1);
  // The rise ends after the first second, so this is the line's highest point.
  const float risen = line->Position().y;
  // With the second before, this makes 1.9 seconds, just short of the line's two. The 0.4 seconds
  // allowed next cover the rest of its life and the fade.
  RunSeconds(0.9f);
  EXPECT_TRUE(Shows(notice));
  EXPECT_TRUE(RunUntil([&] { return Lines().empty(); }, 0.4f));
  // The line is back in its place by now, so the difference between the two heights is the whole
  // rise of ten.
  EXPECT_NEAR(risen - line->Position().y, 10, 0.01f);

  // A fall is silent, and the next rise is counted from the lower value.
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  RunFrames(30);
  EXPECT_THAT(Lines(), Not(Contains(HasSubstr("Gained"))));
  // 130 less 100 gives 30. Had the fall not been noted, 130 would still lie below the earlier
  // total and no line would come.
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, 130);
  EXPECT_TRUE(RunUntil([&] { return Shows("Gained " + UIUtility::GetGoldName(30)); }, 2));
}

// A rise of diamonds, camp coins or prestige is a line of its own, counted from the last value; a fall is none.
TEST_F(GainTips, ARiseOfAWatchedAttributeIsALineOfItsOwn) {
  for (const PlayerAttr attribute : {PlayerAttr::P_DIAMOND, PlayerAttr::P_CAMP_COIN, PlayerAttr::P_MISSION_PRESTIGE}) {
    SCOPED_TRACE(static_cast<int>(attribute));
    // With the amount held as the base, the steps are +7, which tells 7, then +10, which tells 3,
    // then back to the base, which tells nothing.
    const uint32_t held = World().PlayerAttribute(attribute);
    World().SetPlayerAttribute(attribute, held + 7);
    const std::string notice = "Gained 7 " + UIUtility::GetAttrNameById(attribute);
    EXPECT_TRUE(RunUntil([&] { return Shows(notice); }, 1)) << ::testing::PrintToString(Lines());
    // Longer than a line's life and its fade, so the line seen here is gone before the next change
    // is judged.
    RunSeconds(2.5f);
    // The next rise counts from there.
    World().SetPlayerAttribute(attribute, held + 10);
    EXPECT_TRUE(RunUntil([&] { return Shows("Gained 3 " + UIUtility::GetAttrNameById(attribute)); }, 1));
    RunSeconds(2.5f);
    // A fall of ten at once. The wait above has cleared the earlier lines, so a "Gained" found now
    // could come only from this fall.
    World().SetPlayerAttribute(attribute, held);
    RunFrames(10);
    EXPECT_THAT(Lines(), Not(Contains(HasSubstr("Gained"))));
  }
}

// One piece of a currency is named in the singular, and more in the plural: "Gained 1 Diamond", "Gained 2 Diamonds".
TEST_F(GainTips, ASinglePieceOfACurrencyIsNamedInTheSingular) {
  // The names are written out here rather than taken from the lookup, so a wrong plural in the
  // lookup cannot also slip into the expected text. Renown is the same in both forms.
  const struct {
    PlayerAttr attribute;
    const char* one;
    const char* two;
  } kCases[] = {
      {PlayerAttr::P_DIAMOND, "Gained 1 Diamond", "Gained 2 Diamonds"},
      {PlayerAttr::P_DIAMOND_BIND, "Gained 1 Bound diamond", "Gained 2 Bound diamonds"},
      {PlayerAttr::P_CAMP_COIN, "Gained 1 Camp coin", "Gained 2 Camp coins"},
      {PlayerAttr::P_MISSION_PRESTIGE, "Gained 1 Renown", "Gained 2 Renown"},
  };
  for (const auto& [attribute, one, two] : kCases) {
    SCOPED_TRACE(one);
    const uint32_t held = World().PlayerAttribute(attribute);
    World().SetPlayerAttribute(attribute, held + 1);
    EXPECT_TRUE(RunUntil([&] { return Shows(one); }, 1)) << ::testing::PrintToString(Lines());
    RunSeconds(2.5f);
    // Three above the start is two above the last value, so the line must say 2 and use the
    // plural.
    World().SetPlayerAttribute(attribute, held + 3);
    EXPECT_TRUE(RunUntil([&] { return Shows(two); }, 1)) << ::testing::PrintToString(Lines());
    RunSeconds(2.5f);
  }
}

TEST_F(GainTips, AnItemThatReachesTheBagIsOneLineWithItsIcon) {
  ItemProtoInfo potion;
  potion.set_item_id(180101001);
  potion.set_item_num(5);
  // The item is gained on the server, so the line has to come by way of the bag's change and not
  // by a direct call to the overlay.
  SandboxBag::Of(server).Gain(server, potion);
  ASSERT_TRUE(RunUntil([] { return Shows("Gained Healing Draught ×5"); }, 2)) << ::testing::PrintToString(Lines());
  // The checks in the loop run only for a line that shows the potion's icon. This flag fails the
  // test when there is no such line, where the loop alone would pass without checking anything.
  bool withIcon = false;
  for (const Ref<GainItemBaseUI>& line : UIprefab::root()->GetComponentsInChildren<GainItemBaseUI>()) {
    const Ref<Sprite> icon = line->GetNode()->FindInTree("icon")->GetComponent<Sprite>();
    if (!icon->IsShown() || icon->SpriteName() != "potion_hp") continue;
    withIcon = true;
    // A band behind the line, as long as its words and its icon, keeps it readable over the rows of a window.
    const Ref<Node> band = line->GetNode()->FindInTree("Band");
    ASSERT_TRUE(band && band->IsActiveInHierarchy());
    // The words stand to the left of the icon. The band must therefore reach from the icon's right
    // edge to at least the words' width left of the icon, with less than 40 units to spare in all.
    const Bounds behind = band->GetComponent<Sprite>()->WorldBounds();
    const Bounds picture = icon->WorldBounds();
    const Ref<sp2dUILabel> words = line->GetNode()->FindInTree("txt")->GetComponent<sp2dUILabel>();
    // The printed size is in the label's own units, and the bounds are in world units, so the
    // width is scaled before the two are compared.
    const float wordsWidth = words->PrintedSize().x * words->GetNode()->WorldScale().x;
    EXPECT_GE(behind.Max().x, picture.Max().x);
    EXPECT_LE(behind.Min().x, picture.Min().x - wordsWidth);
    EXPECT_LT(behind.size.x, picture.size.x + wordsWidth + 40) << "no longer than the line";
    EXPECT_GT(behind.center.z, picture.center.z) << "behind the line";
    // It fades with the line.
    ASSERT_TRUE(RunUntil([&] { return words->GetColor().a < 0.9f; }, 10)) << "the line fades";
    // Compared once the words have dropped below 0.9, when the fade is under way. Before that,
    // equal values would prove nothing.
    EXPECT_FLOAT_EQ(band->GetComponent<Sprite>()->Alpha(), icon->Alpha());
  }
  EXPECT_TRUE(withIcon);
  // The chat box's line names the item by a link to it.
  const List<Ptr<ChatItem>>& lines = ChatMgr::Inst().SystemLibrary()->mList;
  ASSERT_FALSE(lines.IsEmpty());
  // The newest chat line is the last in the list. The link carries the item's number, not its
  // name.
  EXPECT_THAT(lines[lines.Count() - 1]->text, testing::HasSubstr("/ev0,180101001/eve"));
  EXPECT_THAT(lines[lines.Count() - 1]->text, testing::HasSubstr("×5"));
}

// The longest name in the bag still ends within the screen, on the narrow ones too.
TEST_F(GainTips, ALongLineStaysOnTheScreen) {
  ItemProtoInfo roses;
  roses.set_item_id(180109033);
  roses.set_item_num(99);
  // The text has the same length at each size, so the narrowest screen is the hardest case.
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 600), Vec2(854, 480)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    OffScreen screen(size.x, size.y);
    SandboxBag::Of(server).Gain(server, roses);
    ASSERT_TRUE(RunUntil([] { return Shows("Gained Nine Hundred Ninety-nine Roses ×99"); }, 2))
        << ::testing::PrintToString(Lines());
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Shot("gains-long-" + std::to_string(int(size.x)));
    // Takes the line down before the next size. Otherwise the same words, still floating, would
    // satisfy the next wait before the new line was laid out.
    GainItemTipsInst::TryClose();
  }
}

// The contribution is raised on the client's own data, which by itself tells nothing; a guild
// event has to prompt the count. An event of another type comes first and must neither show the 40
// nor use it up, so the default event that follows still finds the full difference.
TEST_F(GainTips, OnlyARefreshOfTheGuildRightsCountsTheContribution) {
  const std::string gained = "Gained 40 " + UIUtility::GetAttrNameById(PlayerAttr::P_UNION_CONTRI);
  GameData::playerProperty()->canUseContri += 40;
  const auto other = New<GuildData::GuildUIEvent>();
  other->EventType = static_cast<GuildData::GuildUIEventType>(3);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGuildEvent, other);
  RunFrames(3);
  EXPECT_FALSE(Shows(gained));
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGuildEvent, New<GuildData::GuildUIEvent>());
  EXPECT_TRUE(RunUntil([&] { return Shows(gained); }, 1)) << ::testing::PrintToString(Lines());
}

TEST_F(GainTips, TheServersExperienceAndAttributeNotices) {
  NoticeShowExpRsp plain;
  plain.set_baseExp(120);
  plain.set_otherExp(0);
  server.Push(plain);
  EXPECT_TRUE(RunUntil([&] { return Shows("+120 XP"); }, 1));

  NoticeShowExpRsp extra;
  // The two parts add up to 4,500,000,000. Less 2 to the 32nd, 4,294,967,296, that leaves
  // 205,032,704, which is the number expected on the line.
  extra.set_baseExp(4'000'000'000u);
  extra.set_otherExp(500'000'000u);
  extra.set_expType(1);
  server.Push(extra);
  // The sum wraps at 32 bits.
  EXPECT_TRUE(RunUntil([&] { return Shows("+" + ToText(static_cast<int>(4'500'000'000ull)) + " XP"); }, 1));

  NoticeShowAttrRsp attributes;
  attributes.set_source(NoticeShowAttrRsp::enSource::enSource_MISSION);
  // Both entries carry an amount of zero, so a line floated by mistake would read "Gained 0" or
  // "+0 XP". The two checks below look for each.
  for (const PlayerAttr attribute : {PlayerAttr::P_GOLD, PlayerAttr::P_EXP}) {
    stNoticeAttrInfo entry;
    entry.set_pAttrID(static_cast<uint32_t>(attribute));
    entry.set_num(0);
    attributes.attrlist().Add(entry);
  }
  server.Push(attributes);
  // These go to the chat alone.
  RunFrames(5);
  EXPECT_THAT(Lines(), Not(Contains(HasSubstr("Gained"))));
  EXPECT_THAT(Lines(), Not(Contains("+0 XP")));
}

// The server's word of gold and of drops goes to the chat box alone; a drop of no known item is only logged.
TEST_F(GainTips, TheServersGoldAndDropsGoToTheChatBox) {
  NoticeShowAttrRsp attributes;
  stNoticeAttrInfo gold;
  gold.set_pAttrID(static_cast<uint32_t>(PlayerAttr::P_GOLD));
  gold.set_num(70);
  attributes.attrlist().Add(gold);
  // Other attributes are not the chat box's.
  stNoticeAttrInfo diamonds;
  diamonds.set_pAttrID(static_cast<uint32_t>(PlayerAttr::P_DIAMOND));
  diamonds.set_num(5);
  attributes.attrlist().Add(diamonds);
  // The three drops cover a single piece, whose line has no count, a stack of three, whose line
  // ends in ×3, and a number that no table has, which is logged and gives no line.
  for (const auto& [id, count] : {std::pair{190101001u, 1u}, {180101001u, 3u}, {180199999u, 2u}}) {
    stDropInfo drop;
    drop.set_itemid(id);
    drop.set_itemnum(count);
    attributes.dropList().Add(drop);
  }
  attributes.set_source(NoticeShowAttrRsp::enSource::enSource_MISSION);
  server.Push(attributes);
  RunFrames(5);
  // These are the texts of the player's whole screen, the chat box among them, whereas Lines reads
  // the floating overlays alone. The test needs both to tell the two places apart.
  const std::vector<std::string> shown = player.Texts();
  for (const char* line : {"Gained 70 copper", "Gained Militia Sword", "Gained Healing Draught ×3"}) {
    EXPECT_THAT(shown, Contains(line));
  }
  // The five diamonds would read "Gained 5" and their name, so the beginning is enough to catch
  // them.
  EXPECT_THAT(shown, Not(Contains(HasSubstr("Gained 5"))));
  EXPECT_TRUE(Logged("a drop of item 180199999, which no table has"));
  EXPECT_THAT(Lines(), testing::IsEmpty()) << "nothing floats";
}

// Posts a notice to the library that the pop-up window takes its gains from.
void PostGain(GainTipsType type, int num, const std::string& name) {
  // The notice is already in the library when it is returned, and its fields are filled in
  // afterwards. Each field used by the tests is set, so a notice carries nothing but its type,
  // number and name.
  const Ptr<GainTipsItem> notice = GainTipsMgr::Inst().GetGainTipsLibrary()->NewItemToEnd();
  notice->type = type;
  notice->num = num;
  notice->name = name;
  notice->text.clear();
  notice->itemID = 0;
  notice->bagItem = nullptr;
}

TEST_F(GainTips, ThePopUpWindowFloatsEachPostedGainOnce) {
  player.Open(WinID::GainTips);
  // An item's line is its name as posted. Experience and gold are worded from the number: 120
  // becomes "+120 XP" and 30 becomes "Gained 30 copper", so their names stay empty.
  PostGain(GainTipsType::Item, 5, "Gained Healing Draught ×5");
  PostGain(GainTipsType::Exp, 120, "");
  PostGain(GainTipsType::Gold, 30, "");
  const Ref<GainTipsUI> window = player.Window<GainTipsUI>(WinID::GainTips);
  ASSERT_TRUE(window);
  // Reads the window's own tree, both labels and meshes, since the item's line is a label and the
  // experience's is a mesh.
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const Ref<sp2dUILabel>& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->IsShown()) shown.push_back(label->GetText());
    }
    for (const Ref<TextMesh>& mesh : window->GetNode()->GetComponentsInChildren<TextMesh>()) {
      if (mesh->IsShown()) shown.push_back(mesh->GetText());
    }
    return shown;
  };
  ASSERT_TRUE(RunUntil([&] { return texts().size() == 3; }, 1)) << ::testing::PrintToString(texts());
  EXPECT_THAT(texts(), ::testing::UnorderedElementsAre("Gained Healing Draught ×5", "+120 XP", "Gained 30 copper"));
  // A notice leaves the library when it is floated, and so it cannot be floated a second time.
  EXPECT_TRUE(GainTipsMgr::Inst().GetGainTipsLibrary()->mList.IsEmpty());
  // The item's and the experience's lines fade out before they go.
  float itemAlpha = 1, expAlpha = 1;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Each pass keeps the lowest opacity seen while a line is still shown, and the wait ends
        // when neither line is. A line that vanished at full strength would leave its value at 1
        // and fail the checks below.
        bool any = false;
        for (const Ref<sp2dUILabel>& label : window->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
          if (!label->IsShown() || label->GetText() != "Gained Healing Draught ×5") continue;
          any = true;
          itemAlpha = std::min(itemAlpha, label->GetColor().a);
        }
        for (const Ref<TextMesh>& mesh : window->GetNode()->GetComponentsInChildren<TextMesh>()) {
          if (!mesh->IsShown() || mesh->GetText() != "+120 XP") continue;
          any = true;
          expAlpha = std::min(expAlpha, mesh->GetColor().a);
        }
        return !any;
      },
      3));
  EXPECT_LT(itemAlpha, 0.5f);
  EXPECT_LT(expAlpha, 0.5f);
}

using GainTipsAtEntry = InWorld;

TEST_F(GainTipsAtEntry, ALineWaitsForItsTemplate) {
  // The test has meaning only while the template is still on its way, so one that is already there
  // stops it at once.
  ASSERT_FALSE(GainItemTipsInst::Inst().script()) << "the template came too early to test this";
  // Added while there is no script to show it. The text must be kept and appear once the template
  // arrives.
  GainItemTipsInst::addText("Early", 0);
  EXPECT_TRUE(
      RunUntil([] { return GainItemTipsInst::Inst().script() && GainItemTipsInst::Inst().script()->IsShown(); }, 5));
  RunFrames(2);
  const auto shown = GainItemTipsInst::Inst().script()->GetNode()->GetComponentsInChildren<sp2dUILabel>();
  EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& label) { return label->GetText() == "Early"; }));
}

// Closeness is told when it rises, and not again with each later change of the player's values.
TEST_F(GainTips, ARiseOfClosenessIsToldOnce) {
  World().SetPlayerAttribute(PlayerAttr::P_CLOSENESS_LEVEL, 3);
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("closeness"));
  // The first message has to be gone before the gold changes, or it could not be told from a
  // repeated one.
  ASSERT_TRUE(RunUntil([&] { return player.Alert().empty(); }, 5));
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, World().PlayerAttribute(PlayerAttr::P_GOLD) + 5);
  server.Settle();
  // The gold line proves that the later change has reached the client. Only then does an empty
  // alert show that closeness was not told again.
  ASSERT_TRUE(RunUntil([&] { return Shows("Gained " + UIUtility::GetGoldName(5)); }, 2));
  EXPECT_EQ(player.Alert(), "");
}

TEST_F(GainTips, LinesWaitForAFreeSlotAndASceneLoadDropsThem) {
  for (int i = 1; i <= 5; ++i) GainItemTipsInst::addText(Format("Line {0}", i), 0);
  RunFrames(2);
  EXPECT_THAT(Lines(), ::testing::UnorderedElementsAre("Line 1", "Line 2", "Line 3"));
  // The first three are near their end but still hold their slots. As they go, 4 and 5 move up,
  // and the third slot is left free.
  RunSeconds(1.9f);
  EXPECT_THAT(Lines(), ::testing::UnorderedElementsAre("Line 1", "Line 2", "Line 3"));
  EXPECT_TRUE(RunUntil([&] { return Shows("Line 4"); }, 0.4f));
  EXPECT_THAT(Lines(), ::testing::UnorderedElementsAre("Line 4", "Line 5"));

  // More lines than there are free slots, so some are showing and others still wait when the
  // overlays are closed. The closing calls are made directly; no scene is loaded here.
  for (int i = 6; i <= 9; ++i) GainItemTipsInst::addText(Format("Line {0}", i), 0);
  GainExpTipsInst::addText("77");
  RunFrames(2);
  GainItemTipsInst::TryClose();
  GainExpTipsInst::TryClose();
  RunFrames(2);
  EXPECT_THAT(Lines(), ::testing::IsEmpty());
  // Three seconds outlast a line's life, so a waiting line that had survived the closing would
  // have come up by the end.
  LetTimePass(3);
  EXPECT_THAT(Lines(), ::testing::IsEmpty());
}

TEST_F(GainTips, PickedUpIconsLeaveOneEveryThirdOfASecondAndFlyToTheBag) {
  List<double> released;
  struct Ear : Object {
    List<double>* times;
    // Notes the game's time at each release. The icon's name is not looked at.
    void Heard(const Any&) { times->Add(Clock::GameTime()); }
  };
  const auto ear = New<Ear>();
  ear->times = &released;
  GameEvent::Inst().AddEventListener(enumGameEvent::UIGainItemInfo, {ear.Get(), &Ear::Heard});
  for (int i = 0; i < 3; ++i) GainTipsMgr::Inst().AddItem("icon_potion");
  // The icons are added in the same frame, so the gaps measured below come from the queue and not
  // from the test.
  const double start = Clock::GameTime();
  ASSERT_TRUE(RunUntil([&] { return released.Count() == 3; }, 2));
  // A frame or two either way.
  EXPECT_NEAR(released[0] - start, 0, 0.07);
  // The allowance widens with each icon, because every release waits for a frame and the small
  // delays add up.
  EXPECT_NEAR(released[1] - start, 0.3, 0.12);
  EXPECT_NEAR(released[2] - start, 0.6, 0.2);

  const Ref<Node> bag = player.Find("GainItem");
  ASSERT_TRUE(bag);
  // A flight lasts 1.5 seconds and the last icon left about 0.6 seconds after the first, so all
  // three are still in the air.
  EXPECT_EQ(bag->GetComponentsInChildren<GainItemShowUI>().Count(), 3);
  ASSERT_TRUE(RunUntil([&] { return bag->GetComponentsInChildren<GainItemShowUI>().IsEmpty(); }, 2));
  // An event with an empty icon name must start no flight.
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGainItemInfo, std::string());
  RunFrames(1);
  EXPECT_TRUE(bag->GetComponentsInChildren<GainItemShowUI>().IsEmpty());

  // An icon rests in the middle for half a second, reaches the bag at 1.25 s and is gone at 1.5 s.
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGainItemInfo, std::string("icon_potion"));
  const double flown = Clock::GameTime();
  RunFrames(1);
  const auto flights = bag->GetComponentsInChildren<GainItemShowUI>();
  ASSERT_EQ(flights.Count(), 1);
  const Ref<Node> icon = flights[0]->GetNode();
  // At 0.4 seconds the icon is still within its half second of rest, so it is at the origin, the
  // middle of the screen.
  ASSERT_TRUE(RunUntil([&] { return Clock::GameTime() - flown >= 0.4; }, 1));
  EXPECT_NEAR(icon->Position().x, 0, 1);
  EXPECT_NEAR(icon->Position().y, 0, 1);
  // 1.3 seconds falls between the arrival at 1.25 and the removal at 1.5, while the icon can still
  // be read at the bag.
  ASSERT_TRUE(RunUntil([&] { return Clock::GameTime() - flown >= 1.3; }, 2));
  EXPECT_NEAR(icon->Position().x, bag->Position().x, 2);
  EXPECT_NEAR(icon->Position().y, bag->Position().y, 2);
  // The reference turns false once the node is destroyed. The wait runs to about 1.7 seconds, a
  // little past the removal.
  EXPECT_TRUE(RunUntil([&] { return !icon; }, 0.4f));
}

// A rise of gold, of diamonds or of the level each has its own sound, which cuts off the one before; a fall has none.
TEST_F(GainTips, EachKindOfRiseHasItsSound) {
  // Gives each sound a file of its own in the audio table, so that the channel playing it can be
  // known by name.
  const auto sound = [](int id, const char* file) { ConfigMgr::Inst().AudioUi.Put({.id = id, .audioRes = file}); };
  sound(GainTipsMgr::goldGetAudio, "Audio/camp_dusk");
  sound(GainTipsMgr::diamondGetAudio, "Audio/camp_destiny");
  sound(GainTipsMgr::levelUpAudio, "Audio/camp_dawn");
  const auto playing = [] {
    std::vector<std::string> files;
    // A channel's node bears the name of its file. The prefix keeps other interface sounds, such
    // as those of buttons, out of the list.
    for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
      if (channel && channel->GetNode()->Name().starts_with("Audio/camp_")) files.push_back(channel->GetNode()->Name());
    }
    return files;
  };
  const uint32_t gold = World().PlayerAttribute(PlayerAttr::P_GOLD);
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, gold + 5);
  ASSERT_TRUE(RunUntil([&] { return !playing().empty(); }, 1));
  EXPECT_THAT(playing(), testing::ElementsAre("Audio/camp_dusk"));
  World().SetPlayerAttribute(PlayerAttr::P_DIAMOND, World().PlayerAttribute(PlayerAttr::P_DIAMOND) + 5);
  // Waits for the list to change in whatever way; the exact match after it then shows that the new
  // sound is there and the old one is not.
  ASSERT_TRUE(RunUntil([&] { return playing() != std::vector<std::string>{"Audio/camp_dusk"}; }, 1));
  EXPECT_THAT(playing(), testing::ElementsAre("Audio/camp_destiny"));
  World().SetPlayerAttribute(PlayerAttr::P_LEVEL, World().PlayerAttribute(PlayerAttr::P_LEVEL) + 1);
  ASSERT_TRUE(RunUntil([&] { return playing() != std::vector<std::string>{"Audio/camp_destiny"}; }, 1));
  EXPECT_THAT(playing(), testing::ElementsAre("Audio/camp_dawn"));
  RunSeconds(3);
  // Takes back the five gained at the start, a pure fall, so the gold sound must not come again.
  World().SetPlayerAttribute(PlayerAttr::P_GOLD, gold);
  RunFrames(10);
  EXPECT_THAT(playing(), testing::Not(testing::Contains("Audio/camp_dusk")));
}

}  // namespace

// The sweep would otherwise photograph the window with nothing to float.
SWEEP_WINDOW(GainTips) {
  // One notice of each text kind, a label and a mesh, so the picture shows both.
  PostGain(GainTipsType::Item, 5, "Gained Healing Draught ×5");
  PostGain(GainTipsType::Exp, 120, "");
  return nullptr;
}

}  // namespace kelm
