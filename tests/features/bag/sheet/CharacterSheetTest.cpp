#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/tables/Functionunlock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/sheet/PlayerAttrControlUI.h"
#include "features/bag/sheet/PlayerDetailAttrUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/social/SocialEnums.h"
#include "features/social/query/QueryWinParam.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/TurningPlatform.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

Ptr<WinBagParam> Page(WinBagParam::ModuleType page, int second = 0) {
  const auto param = New<WinBagParam>();
  param->m_Type = page;
  param->m_secondType = second;
  return param;
}

SWEEP_WINDOW(Bag) { return Page(WinBagParam::ModuleType::PlayerAttrsInfo); }

class CharacterSheet : public InWorld {
 protected:
  // Whether that page of the window is shown.
  bool Shown(std::string_view page) {
    const Ref<Node> node = player.Window<BagUI>(WinID::Bag)->GetNode()->FindInTree(page);
    return node && node->IsActiveInHierarchy();
  }

  SandboxWorld& World() { return SandboxWorld::Of(server); }
  // The picture that titles the page shown.
  std::string Title() {
    return player.Window<BagUI>(WinID::Bag)
        ->GetNode()
        ->FindInTree("pageTitleTxt")
        ->GetComponent<Sprite>()
        ->SpriteName();
  }
};

TEST_F(CharacterSheet, ShowsTheServersAttributes) {
  World().SetPlayerAttribute(PlayerAttr::P_POWER, 37);
  World().SetPlayerAttribute(PlayerAttr::P_HP, 123);
  World().SetPlayerAttribute(PlayerAttr::P_MAX_HP, 456);
  World().SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 4321);
  World().SetPlayerAttribute(PlayerAttr::P_MSPEED, 5600);
  World().SetPlayerAttribute(PlayerAttr::P_PHYHITRATE, 1234);
  server.Settle();
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  const auto texts = player.Texts(WinID::Bag);
  EXPECT_THAT(texts, Contains(" 37"));
  EXPECT_THAT(texts, Contains(" 123/456"));
  EXPECT_THAT(texts, Contains("4321"));
  EXPECT_THAT(texts, Contains(std::string(" ") + kRoleName));
  EXPECT_THAT(texts, Contains(ToText(GameData::playerProperty()->id))) << "the player's number";
  player.Shot("character-sheet");

  // A change while it is open shows at once, the fight power's too. Nothing of nothing is an empty bar.
  World().SetPlayerAttribute(PlayerAttr::P_POWER, 38);
  World().SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 4400);
  World().SetPlayerAttribute(PlayerAttr::P_MP, 0);
  World().SetPlayerAttribute(PlayerAttr::P_MAX_MP, 0);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::Bag), Contains(" 38"));
  EXPECT_THAT(player.Texts(WinID::Bag), Contains("4400"));
  EXPECT_THAT(player.Texts(WinID::Bag), Not(Contains("4321")));
  EXPECT_THAT(player.Texts(WinID::Bag), Contains(" 0/0"));
  const auto bars = player.Find("AttributesPanel")->GetComponentsInChildren<ProgressBar>();
  ASSERT_EQ(bars.Count(), 3);
  EXPECT_EQ(bars[1]->Value(), 0) << "mana";

  player.Tap("Details");
  EXPECT_FALSE(Shown("Base")) << "the details take the base attributes' place";
  // Movement speed is kept in thousandths, and a rate in hundredths of a per cent.
  EXPECT_THAT(player.Texts(WinID::Bag), Contains("Strength: 38"));
  const auto details = player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<PlayerDetailAttrUI>();
  // Each of the three tables lists its own attributes, the detailed and the special ones below the first.
  std::vector<std::string> listed;
  for (const auto& table : details->GetNode()->GetComponentsInChildren<ItemContainer>()) {
    for (const Any& line : table->m_ItemDatas) listed.push_back(As<std::string>(line).value_or(""));
  }
  EXPECT_THAT(listed, Contains("[d0c79b]Speed[-]: 5.6"));
  EXPECT_THAT(listed, Contains("[d0c79b]Hit rate[-]: 12.34%"));
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_MSPEED)), "[d0c79b]Speed[-]: 5.6");
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_PHYHITRATE)), "[d0c79b]Hit rate[-]: 12.34%");
  // A number that the attribute table does not have shows its name alone.
  EXPECT_EQ(details->GetAttDesc(static_cast<int>(PlayerAttr::P_HP)), "[d0c79b][-]: ");
  player.Shot("character-sheet-details");

  // Back on the basic page, the details are gone; they come back scrolled to their top.
  const Ref<ScrollArea> lines = details->GetNode()->GetComponentInChildren<ScrollArea>();
  ASSERT_TRUE(lines);
  lines->SetValue(1);
  player.Tap("Basic");
  EXPECT_THAT(player.Texts(WinID::Bag), testing::Not(Contains("Strength: 38")));
  EXPECT_FALSE(details->GetNode()->IsActiveSelf());
  EXPECT_TRUE(Shown("Base"));
  player.Tap("Details");
  EXPECT_EQ(lines->Value(), 0);
  player.Tap("Basic");

  // Asked for, the details are the page the sheet opens on.
  player.Close(WinID::Bag);
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo,
                               static_cast<int>(PlayerAttrControlUI::ModuleType::Detail)));
  EXPECT_THAT(player.Texts(WinID::Bag), Contains("Strength: 38"));
}

// Each line of the own sheet shows its own value, and the lines follow a change while the sheet is open.
TEST_F(CharacterSheet, EachFactShowsItsOwnValue) {
  const auto self = GameData::playerProperty();
  self->unionName = "Ford Wardens";
  self->spauseName = "Ada Vale";
  struct Fact {
    PlayerAttr attribute;
    uint32_t value;
    std::string_view name;
    std::string shown;
  };
  const std::vector<Fact> facts = {
      {PlayerAttr::P_INTELLIGENCE, 41, "Intellect", " 41"},
      {PlayerAttr::P_AGILITY, 42, "Agility", " 42"},
      {PlayerAttr::P_PHYSIQUE, 43, "Vigour", " 43"},
      {PlayerAttr::P_ENDURANCE, 44, "Stamina", " 44"},
      {PlayerAttr::P_PRECISION, 45, "Precision", " 45"},
      {PlayerAttr::P_CAMP_SCORE, 46, "War merit", " 46"},
      {PlayerAttr::P_CAMP_PRESTIGE, 47, "Prestige", " 47"},
      // A title is coloured by its quality.
      {PlayerAttr::P_USE_TITLE, 3100102, "Title", " [26c55e]Boar Hunter[-]"},
      {PlayerAttr::P_CAMP_ID, 1, "Camp", " Dawn"},
      {PlayerAttr::P_OFFICIAL, 7801002, "Rank", " Cardinal"},
      {PlayerAttr::P_KNIGHT, 7802003, "Peerage", " Knight"},
      {PlayerAttr::P_LEVEL, 2, "Level", " 2"},
  };
  for (const Fact& fact : facts) World().SetPlayerAttribute(fact.attribute, fact.value);
  World().SetPlayerAttribute(PlayerAttr::P_ATTR_POINT, 48);
  World().SetPlayerAttribute(PlayerAttr::P_EXP, 75);
  World().SetPlayerAttribute(PlayerAttr::P_MAX_HP, 500);
  World().SetPlayerAttribute(PlayerAttr::P_HP, 100);
  server.Settle();
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  // The value beside a fact's name.
  const auto valueOf = [&](std::string_view name) {
    for (const auto& label : player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->Name() != "Name" || label->GetText() != name) continue;
      return label->GetNode()->Parent()->RequireChild("Value")->GetComponent<sp2dUILabel>()->GetText();
    }
    return std::string("no such fact");
  };
  for (const Fact& fact : facts) EXPECT_EQ(valueOf(fact.name), fact.shown) << fact.name;
  EXPECT_EQ(valueOf("Guild"), " Ford Wardens");
  EXPECT_EQ(valueOf("Spouse"), " Ada Vale");
  EXPECT_EQ(player.Find("m_RemainderPointNum")->GetComponent<sp2dUILabel>()->GetText(), " 48");
  // The second level takes 300 experience.
  EXPECT_THAT(player.Texts(WinID::Bag), Contains(" 75/300"));
  const auto bars = player.Find("AttributesPanel")->GetComponentsInChildren<ProgressBar>();
  ASSERT_EQ(bars.Count(), 3);
  EXPECT_FLOAT_EQ(bars[0]->Value(), 0.2f) << "health";
  EXPECT_FLOAT_EQ(bars[2]->Value(), 0.25f) << "experience";

  // A change shows at once. What the player has not got says so with a dash: no title, camp, rank, peerage, guild
  // or spouse.
  World().SetPlayerAttribute(PlayerAttr::P_USE_TITLE, 0);
  World().SetPlayerAttribute(PlayerAttr::P_CAMP_PRESTIGE, 52);
  World().SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  World().SetPlayerAttribute(PlayerAttr::P_OFFICIAL, 0);
  World().SetPlayerAttribute(PlayerAttr::P_KNIGHT, 0);
  self->unionName.clear();
  self->spauseName.clear();
  server.Settle();
  for (const char* fact : {"Title", "Camp", "Rank", "Peerage", "Guild", "Spouse"}) {
    EXPECT_EQ(valueOf(fact), " —") << fact;
  }
  EXPECT_EQ(valueOf("Prestige"), " 52");
}

TEST_F(CharacterSheet, OpensOnTheSkillsAndKeepsALockedPage) {
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::Skill));
  EXPECT_TRUE(Shown("SkillPanel"));
  EXPECT_FALSE(Shown("AttributesPanel"));
  EXPECT_EQ(Title(), "beibao_jinbt");
  player.Shot("character-sheet-skills");

  // The godship is not open yet: its lock is told, and the skills stay. It shares its function with the slot
  // strengthening, which the sandbox opens, so the lock is put here.
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = 640109001, .openTips = "This is not open yet.", .taskid = "910004"});
  player.Tap("Godship");
  EXPECT_THAT(player.Alert(), HasSubstr("not open"));
  EXPECT_TRUE(Shown("SkillPanel"));
  EXPECT_FALSE(Shown("Godship"));
  EXPECT_EQ(Title(), "beibao_jinbt");
  player.Tap("Attributes");
  EXPECT_TRUE(Shown("AttributesPanel"));
  EXPECT_FALSE(Shown("SkillPanel"));
  EXPECT_EQ(Title(), "beibao_shuxbt");
}

// The details may be handed from another player to the main player while they are up; the main player's changes
// then show at once.
TEST_F(CharacterSheet, TheDetailsFollowTheMainPlayerHandedToThemWhileShown) {
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  const auto details =
      player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<PlayerDetailAttrUI>(Inactive::Include);
  ASSERT_TRUE(details);
  const auto stranger = New<PlayerProperty>();
  details->InitData(stranger, false);
  details->InitData(GameData::playerProperty(), true);
  World().SetPlayerAttribute(PlayerAttr::P_POWER, 41);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::Bag), Contains("Strength: 41"));
}

// Refining is a guild's: without one the attributes stay, page and tab alike.
TEST_F(CharacterSheet, RefiningWithoutAGuildKeepsThePageAndItsTab) {
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  player.Tap("Refining");
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild"));
  EXPECT_TRUE(Shown("AttributesPanel"));
  EXPECT_FALSE(Shown("Refining"));
  // The four page tabs are the only group of four.
  int pageTabs = 0;
  for (const auto& tabs : player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentsInChildren<ToggleGroup>()) {
    if (tabs->Toggles().Count() != 4) continue;
    ++pageTabs;
    EXPECT_EQ(tabs->SelectedIndex(), 0);
  }
  EXPECT_EQ(pageTabs, 1);
}

// In a guild, refining opens its page under its own title.
TEST_F(CharacterSheet, InAGuildRefiningOpensItsPage) {
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_UNIONPRACTICE));
  World().SetPlayerAttribute(PlayerAttr::P_UNION_ID, 12);
  server.Settle();
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  player.Tap("Refining");
  EXPECT_TRUE(Shown("Refining"));
  EXPECT_FALSE(Shown("AttributesPanel"));
  EXPECT_EQ(Title(), "jingxiu_biaot_jx");
  player.Close(WinID::Bag);

  // Opened on refining, it shows the high practice when asked for it, unless it comes from the common one.
  struct Case {
    bool high;
    int second;
    int page;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 1}, Case{true, 1, 0}}) {
    const auto param = Page(WinBagParam::ModuleType::SillUp, c.second);
    param->isOPenHighSillUp = c.high;
    player.Open(WinID::Bag, param);
    EXPECT_TRUE(Shown("Refining"));
    const Ref<Node> pages = player.Window<BagUI>(WinID::Bag)->GetNode()->FindInTree("Refining")->FindInTree("Pages");
    EXPECT_EQ(pages->GetComponent<ToggleGroup>()->SelectedIndex(), c.page) << c.high << " " << c.second;
    player.Close(WinID::Bag);
  }
}

// Where a rectangle of the node's own space lies in the world.
Rect WorldRect(const Node& node, const Rect& local) {
  const Vec3 from = node.ToWorld({local.Min(), 0});
  const Vec3 to = node.ToWorld({local.Max(), 0});
  return Rect::FromMinMax(glm::min(Vec2(from), Vec2(to)), glm::max(Vec2(from), Vec2(to)));
}

// Another player's sheet shows its tabs before his record has come; a tap on them then shows nothing and fails in
// nothing.
TEST_F(CharacterSheet, AnotherPlayersTabsBeforeHisRecordShowNothing) {
  player.Open(WinID::Query);
  const auto panels = Scene::FindComponents<PlayerAttrControlUI>();
  ASSERT_FALSE(panels.IsEmpty());
  for (const auto& panel : panels) {
    panel->OnclickBaseAttrs();
    panel->OnclickDetailsAttrs();
  }
  // A change of the player's own record while it waits for his leaves it as empty.
  World().SetPlayerAttribute(PlayerAttr::P_FIGHT_POWER, 999);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::Query), Not(Contains("999")));
}

// Another player's sheet offers what his relation to the player allows, and follows each change of it.
TEST_F(CharacterSheet, AnotherPlayersSheetOffersWhatHisRelationAllows) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  const auto param = New<QueryWinParam>();
  param->cid = tomas.id;
  player.Open(WinID::Query, param);
  Await("his sheet", [&] { return player.Sees("Tomas Reed") && player.CanTap("Befriend"); });
  EXPECT_FALSE(player.CanTap("Unfriend"));
  EXPECT_FALSE(player.CanTap("Unblock"));
  EXPECT_FALSE(player.Find("Points")) << "only the player's own sheet gives out points";

  const auto relation = [&](auto request, SocialGroupType group) {
    EXPECT_EQ(request.groupIndex(), static_cast<uint32_t>(group));
  };
  player.Tap("Befriend");
  const CWApplyRelationReq befriend = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(befriend.playerId(), tomas.id);
  relation(befriend, SocialGroupType::Friend);
  Await("his yes", [&] { return player.CanTap("Unfriend"); });
  EXPECT_FALSE(player.CanTap("Befriend"));
  player.Tap("Unfriend");
  const CWDeleteRelationReq unfriend = server.Expect<CWDeleteRelationReq>();
  EXPECT_EQ(unfriend.playerIdList().View()[0], tomas.id);
  relation(unfriend, SocialGroupType::Friend);
  Await("the friendship gone", [&] { return player.CanTap("Befriend"); });

  player.Tap("Block");
  const CWApplyRelationReq block = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(block.playerId(), tomas.id);
  relation(block, SocialGroupType::BlackList);
  Await("the block", [&] { return player.CanTap("Unblock"); });
  EXPECT_FALSE(player.CanTap("Befriend"));
  EXPECT_FALSE(player.CanTap("Block"));
  player.Tap("Unblock");
  const CWDeleteRelationReq unblock = server.Expect<CWDeleteRelationReq>();
  EXPECT_EQ(unblock.playerIdList().View()[0], tomas.id);
  relation(unblock, SocialGroupType::BlackList);
  Await("the block lifted", [&] { return player.CanTap("Block"); });
  EXPECT_FALSE(player.CanTap("Unblock"));

  // A chat with him opens on his name.
  player.Tap("Chat");
  ASSERT_TRUE(player.Shows(WinID::Social));
  EXPECT_TRUE(player.Sees("Tomas Reed"));
}

// Once their functions are open, the godship page shows on its tab, and the points open with the sheet when asked.
TEST_F(CharacterSheet, TheOpenGodshipAndThePointsShowWhenAskedFor) {
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_STRENGER));
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::Skill));
  player.Tap("Godship");
  EXPECT_TRUE(Shown("Godship"));
  EXPECT_FALSE(Shown("SkillPanel"));
  EXPECT_EQ(Title(), "beibao_tupbt");
  // Its cost's cell shows what is held over what is needed, and nothing once it is emptied.
  const auto costs =
      player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentsInChildren<MaterialItemUI>(Inactive::Include);
  ASSERT_FALSE(costs.IsEmpty());
  const auto material = New<MaterialItem>();
  material->bagItem = BagMgr::Inst().NewBagItemFromId(180102001, 3, ItemBindType::OutBind);
  material->needCount = 5;
  const auto labels = [&] {
    std::vector<std::string> texts;
    for (const auto& label : costs[0]->GetNode()->GetComponentsInChildren<sp2dUILabel>(Inactive::Include)) {
      texts.push_back(label->GetText());
    }
    return texts;
  };
  costs[0]->BindData(material);
  EXPECT_THAT(labels(), Contains(MaterialItemUI::CountText(*material)));
  costs[0]->BindData(Any());
  EXPECT_THAT(labels(), Not(Contains(MaterialItemUI::CountText(*material))));
  player.Close(WinID::Bag);

  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT));
  const auto points = Page(WinBagParam::ModuleType::PlayerAttrsInfo);
  points->isOpenPoint = true;
  player.Open(WinID::Bag, points);
  Await("the points", [&] { return player.Sees("Attribute points"); });
  EXPECT_TRUE(Shown("AttributesPanel"));

  // The own sheet renames its hero in the name change window.
  player.Tap("Rename");
  EXPECT_TRUE(player.Shows(WinID::ChangeName));
}

// The sheet's figure stands on a platform that turns with it, and goes with the sheet.
TEST_F(CharacterSheet, TheFigureGoesWithTheSheet) {
  const UIModelToTextureMgr& models = UIModelToTextureMgr::Inst();
  ASSERT_FALSE(models.HasModelShow());
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  RunFrames(2);
  EXPECT_TRUE(models.HasModelShow());
  EXPECT_TRUE(StandsOnATurningPlatform(player.Window<BagUI>(WinID::Bag)
                                           ->GetNode()
                                           ->GetComponentInChildren<PlayerAttrControlUI>()
                                           ->GetNode()
                                           ->GetComponentInChildren<RotateActor>()));
  // Another page puts the figure away, and coming back to the attributes brings it again.
  player.Tap("Skills");
  RunFrames(2);
  EXPECT_FALSE(models.HasModelShow());
  player.Tap("Attributes");
  RunFrames(2);
  EXPECT_TRUE(models.HasModelShow());
  // A window that covers the sheet for a while puts the figure away until it is gone.
  player.Open(WinID::Task);
  RunFrames(2);
  EXPECT_FALSE(models.HasModelShow());
  player.Close(WinID::Task);
  RunFrames(2);
  EXPECT_TRUE(models.HasModelShow());
  player.Close(WinID::Bag);
  RunFrames(1);
  EXPECT_FALSE(models.HasModelShow());
}

// Opening a page takes away the red dot that called the player to it.
TEST_F(CharacterSheet, OpeningAPageTakesAwayItsRedDot) {
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_STRENGER));
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT));
  RedpointMgr& dots = RedpointMgr::Inst();
  for (const RedpointType kind : {RedpointType::Skill, RedpointType::Godship, RedpointType::Attribute}) {
    dots.AddNotice(kind);
  }
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::Skill));
  EXPECT_FALSE(dots.Contain(RedpointType::Skill));
  EXPECT_TRUE(dots.Contain(RedpointType::Godship));
  player.Tap("Godship");
  EXPECT_FALSE(dots.Contain(RedpointType::Godship));
  EXPECT_TRUE(dots.Contain(RedpointType::Attribute));
  player.Tap("Attributes").Tap("Add");
  Await("the points", [&] { return player.Sees("Attribute points"); });
  EXPECT_FALSE(dots.Contain(RedpointType::Attribute));
}

TEST_F(CharacterSheet, FitsASmallScreen) {
  const OffScreen small(854, 480);
  player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
  RunFrames(2);
  Photograph("character-sheet-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  // The attributes stand clear under the tabs of the page, whose side of the sheet they share.
  const Ref<Node> sheet = player.Window<BagUI>(WinID::Bag)->GetNode();
  const Ref<Node> primary = sheet->FindInTree("Primary");
  ASSERT_TRUE(primary);
  const Ref<Node> tab = player.Find("Basic");
  ASSERT_TRUE(tab);
  EXPECT_GE(SubtreeBounds(*tab->Parent(), *sheet).Min().y - SubtreeBounds(*primary, *sheet).Max().y, 8);
  player.Tap("Details");
  RunFrames(2);
  Photograph("character-sheet-details-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// The main screen stays behind this window, and its minimap is filmed over every window: the window keeps clear of
// it, in the middle of the screen, at every shape of screen.
TEST_F(CharacterSheet, StandsInTheMiddleClearOfTheMinimap) {
  for (const auto [width, height] : {std::pair{1280, 720}, {854, 480}, {1024, 600}, {1680, 720}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    const OffScreen screen(width, height);
    player.Open(WinID::Bag, Page(WinBagParam::ModuleType::PlayerAttrsInfo));
    RunFrames(2);
    const Ref<Node> sheet = player.Window<BagUI>(WinID::Bag)->GetNode();
    const Ref<Node> minimap = player.Find("MapInfo")->FindInTree("Click");
    const Ref<BoxCollider> frame = minimap->GetComponent<BoxCollider>();
    const Vec2 corner = Vec2(frame->center) - Vec2(frame->size) / 2.0f;
    const Rect map = WorldRect(*minimap, Rect{corner.x, corner.y, frame->size.x, frame->size.y});
    const Rect window = WorldRect(*sheet, sheet->GetComponent<Sprite>()->LocalRect());
    EXPECT_FALSE(window.Overlaps(map));
    const Rect screenRect = InterfaceCamera::ScreenExtents();
    EXPECT_NEAR(window.x + window.width / 2, screenRect.x + screenRect.width / 2, 1);
    EXPECT_NEAR(window.y + window.height / 2, screenRect.y + screenRect.height / 2, 1);
    player.Close(WinID::Bag);
  }
}

TEST_F(CharacterSheet, TheMainScreensEntriesOpenIt) {
  player.Tap("Portrait").Tap("Attributes");
  ASSERT_TRUE(player.Shows(WinID::Bag));
  EXPECT_TRUE(Shown("AttributesPanel"));
  player.Tap("UIBag/Close");
  EXPECT_FALSE(player.Shows(WinID::Bag));

  // The menu stays open behind the window.
  player.Tap("Skills");
  ASSERT_TRUE(player.Shows(WinID::Bag));
  EXPECT_TRUE(Shown("SkillPanel"));
}

}  // namespace
}  // namespace kelm
