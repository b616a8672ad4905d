#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "config/tables/Pkmode.h"
#include "config/tables/Role.h"
#include "core/events/GameEvent.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

class PlayerPanel : public InWorld {
 protected:
  std::string Text(std::string_view id) { return player.Find(id)->GetComponentInChildren<sp2dUILabel>()->GetText(); }
  float Bar(std::string_view id) { return player.Find(id)->GetComponent<ProgressBar>()->Value(); }
  // The part of the experience line that is lit, as a share of the whole line.
  float Experience() {
    return player.Find("m_ExpProgress")->GetComponent<Sprite>()->Dimensions().x /
           player.Find("m_ExpBg")->GetComponent<Sprite>()->Dimensions().x;
  }
};

// The player's corner shows his health, mana, level and experience, and follows each change the server sends.
TEST_F(PlayerPanel, FollowsTheGaugesLevelAndExperienceThatTheServerSends) {
  SandboxWorld& world = SandboxWorld::Of(server);
  using enum PlayerAttr;
  world.SetPlayerAttribute(P_MAX_HP, 400);
  world.SetPlayerHealth(300);
  world.SetPlayerAttribute(P_MAX_MP, 200);
  world.SetPlayerAttribute(P_MP, 50);
  world.SetPlayerAttribute(P_EXP, 40);
  server.Settle();
  EXPECT_EQ(Text("Health"), "300/400");
  EXPECT_FLOAT_EQ(Bar("Health"), 0.75f);
  EXPECT_EQ(Text("Mana"), "50/200");
  EXPECT_FLOAT_EQ(Bar("Mana"), 0.25f);
  EXPECT_EQ(Text("m_LvTxt"), "1");
  EXPECT_NEAR(Experience(), 0.4f, 1e-4) << "40 of the first level's 100";

  // No mana at all leaves the bar empty; experience past the level's full keeps the line full.
  world.SetPlayerAttribute(P_MAX_MP, 0);
  world.SetPlayerAttribute(P_MP, 0);
  world.SetPlayerAttribute(P_EXP, 250);
  server.Settle();
  EXPECT_EQ(Text("Mana"), "0/0");
  EXPECT_FLOAT_EQ(Bar("Mana"), 0);
  EXPECT_NEAR(Experience(), 1, 1e-4);
  world.SetPlayerAttribute(P_LEVEL, 3);
  server.Settle();
  EXPECT_EQ(Text("m_LvTxt"), "3");
  // The end of the lit line marks where it stops.
  EXPECT_FLOAT_EQ(player.Find("m_ExpEndIcon")->LocalPosition().x,
                  player.Find("m_ExpProgress")->GetComponent<Sprite>()->Dimensions().x);
}

// In an instance the portrait says that the character menu cannot open there, and the advice button is gone.
TEST_F(PlayerPanel, InAnInstanceThePortraitOpensNothingAndTheAdviceIsHidden) {
  EXPECT_TRUE(player.Find("Strengthen"));
  player.Tap("Portrait");
  EXPECT_TRUE(player.Find("CharacterMenu"));
  player.Open(WinID::Main);

  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  player.Close(WinID::Main);
  player.Open(WinID::Main);
  EXPECT_FALSE(player.Find("Strengthen"));
  player.Tap("Portrait");
  EXPECT_EQ(player.Alert(), "That cannot be done in an instance.");
  EXPECT_FALSE(player.Find("CharacterMenu"));
  scene.mapConfig = town;
}

// The portrait wears the face of the role and the leader's crown in a team, beside the fight power; the calendar opens
// the day's events on their calendar, and the forum's entry stays hidden.
TEST_F(PlayerPanel, ThePortraitsFaceCrownAndPowerAndTheCalendar) {
  const auto self = GameData::playerProperty();
  EXPECT_EQ(player.Find("m_HeadIconSprite")->GetComponent<Sprite>()->SpriteName(), self->config()->icons);
  EXPECT_EQ(player.Find("fight")->GetComponent<TextMesh>()->GetText(),
            std::to_string(self->GetAttr(PlayerAttr::P_FIGHT_POWER)));
  EXPECT_FALSE(player.Find("Forum"));

  EXPECT_FALSE(player.Find("leaderFlag"));
  UITeamMgr& team = UITeamMgr::Inst();
  team.isHaveTeam = true;
  team.LeaderId = self->id;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, UITeamMgr::TeamRetnObj{});
  EXPECT_TRUE(player.Find("leaderFlag"));
  team.LeaderId = self->id + 1;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, UITeamMgr::TeamRetnObj{});
  EXPECT_FALSE(player.Find("leaderFlag"));
  team.isHaveTeam = false;
  team.LeaderId = 0;

  OpenFunction(static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACTIVE_OPEN));
  player.Tap("Calendar");
  ASSERT_TRUE(player.Shows(WinID::Activity));
  const auto page = UIMgr::Inst().GetWinParam<ActivityParam>(WinID::Activity);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->isShowCalendar);
  EXPECT_EQ(page->m_Type, ActivityParam::kDailyPage);
}

// Once player killing is open, its sign wears the chosen mode's picture; a mode whose picture the sign cannot show, or
// that has no row, leaves the last one.
TEST_F(PlayerPanel, ThePkSignWearsTheChosenModesPicture) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  OpenFunction(static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK));
  server.Settle();
  const Ref<Sprite> sign = player.Find("PlayerInfo")->FindInTree("PkMode")->GetComponent<Sprite>();
  const auto choose = [&](uint32_t mode) {
    GameData::playerProperty()->pkModeId = mode;
    const auto notice = New<UIPkMgr::PkModeRetnObj>();
    notice->m_Type = UIPkMgr::PkModeRetnType::Select;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Pk_Event, notice);
  };
  choose(2);
  EXPECT_EQ(sign->SpriteName(), "pk_mode_guild");
  PkmodePkTypeConfig odd = *ConfigMgr::GetPkmodePkTypeCfg(3);
  odd.typeIcon = "no_such_picture";
  ConfigMgr::Inst().PkmodePkType.Put(odd);
  choose(3);
  EXPECT_EQ(sign->SpriteName(), "pk_mode_guild");
  choose(9);
  EXPECT_EQ(sign->SpriteName(), "pk_mode_guild");
}

// Every mode's sign lies on a disc of its own, as the entries beside it do, so that it shows over any ground: a bare
// symbol in the camp's blue was lost against the vale.
TEST_F(PlayerPanel, EveryModesSignShowsOnItsOwnDisc) {
  const OffScreen screen;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 20);
  OpenFunction(static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK));
  server.Settle();
  const Ref<Node> sign = player.Find("PlayerInfo")->FindInTree("PkMode");
  for (const uint32_t mode : {1u, 2u, 3u, 4u, 5u}) {
    GameData::playerProperty()->pkModeId = mode;
    const auto notice = New<UIPkMgr::PkModeRetnObj>();
    notice->m_Type = UIPkMgr::PkModeRetnType::Select;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Pk_Event, notice);
    EXPECT_EQ(sign->GetComponent<Sprite>()->SpriteName(),
              ConfigMgr::GetPkmodePkTypeCfg(static_cast<int>(mode))->typeIcon);
    const Bounds box = SubtreeBounds(*sign);
    const Rect area = Rect::FromMinMax(ScreenPointOf(*sign, box.Min()), ScreenPointOf(*sign, box.Max()));
    // A strip inside the disc's rim, beside the symbol, which no symbol reaches.
    const Rect rim{area.x + area.width * 0.1f, area.y + area.height * 0.4f, area.width * 0.1f, area.height * 0.2f};
    const Ptr<Texture> shown = Photograph(Format("pk-sign-{0}", mode));
    sign->SetActive(false);
    const Ptr<Texture> bare = Photograph("pk-sign-none");
    sign->SetActive(true);
    EXPECT_GT(CountChanges(*bare, *shown, rim), static_cast<int>(rim.width * rim.height / 2)) << "mode " << mode;
  }
}

// The fight power follows one rule for points and gear together: each adds what it is worth, neither undoes the
// other, and the corner shows every change at once.
TEST_F(PlayerPanel, PointsAndGearEachAddToTheFightPowerAndTheCornerFollowsAtOnce) {
  constexpr int kMilitiaSword = 190101001;
  const auto power = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER); };
  const auto shown = [&] { return player.Find("fight")->GetComponent<TextMesh>()->GetText(); };
  const uint32_t bare = power();
  List<Attr> agility;
  agility.Emplace().set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_ATTR_POINT_AGILITY));
  agility[0].set_Attrvalue(3);
  GameData::Inst().RequestAttriPoint(3, agility);
  server.Settle();
  const uint32_t withPoints = power();
  EXPECT_GT(withPoints, bare);
  EXPECT_EQ(shown(), ToText(withPoints));

  const auto sword = As<EquipItem>(BagMgr::Inst().GetBagItemFromID(kMilitiaSword, ItemBindType::All));
  ASSERT_TRUE(sword);
  const int worth = sword->score();
  EXPECT_GT(worth, 0);
  BagMgr::Inst().RequestPlayerDress(sword->gid, ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  EXPECT_EQ(power(), withPoints + static_cast<uint32_t>(worth)) << "the points still count beside the sword";
  EXPECT_EQ(shown(), ToText(power()));
}

}  // namespace
}  // namespace kelm
