// The name and beat-back mark on other players' plates, as a refresh of all of them leaves them, scene by scene.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/tasks/npc/NpcBubble.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr uint64_t kRowan = 77;
constexpr uint64_t kWren = 78;
constexpr uint32_t kOwnCamp = 1;
constexpr uint32_t kOtherCamp = 2;
constexpr Color kYellow{1, 0.8f, 0};
constexpr Color kFighting{0.6f, 0.4f, 0.2f};
// Written into a label by hand: only a refresh that lays the name out again replaces it.
constexpr std::string_view kUntouched = "untouched";

class OtherPlates : public InWorld {
 protected:
  OtherPlates() {
    other = ActorMgr::Inst().CreatActor(kRowan, enumSceneSpriteType::REMOTEPLAYER);
    record = other->GetProperty();
    record->name = "Rowan";
    other->SetPosition(GameData::player()->GetPosition());
    plate = other->GetTopInfo();
    plate->set_visible(true);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(plate->view()); }));
    GameData::playerProperty()->set_campID(kOwnCamp);
  }
  ~OtherPlates() override {
    SceneMgr::Inst().m_sceneID = sceneBefore;
    UITeamMgr::Inst().TeamInfoLib()->ClearAll();
    GameData::Inst().m_redPlayerData->Clear();
    ActorMgr::Inst().RemoveActor(kRowan);
    ActorMgr::Inst().RemoveActor(kWren);
  }

  // Another player near the main player, with a plate ready.
  static Ptr<sp2dTopInfo> Appear(uint64_t id, std::string name) {
    const Ref<Actor> actor = ActorMgr::Inst().CreatActor(id, enumSceneSpriteType::REMOTEPLAYER);
    actor->GetProperty()->name = std::move(name);
    actor->SetPosition(GameData::player()->GetPosition());
    const Ptr<sp2dTopInfo> shown = actor->GetTopInfo();
    shown->set_visible(true);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(shown->view()); }));
    return shown;
  }

  static void SetRed(bool red) {
    PvpRedPlayer change;
    change.set_is_add(red);
    change.set_player_cid(kRowan);
    GameData::Inst().m_redPlayerData->Update(change);
  }

  static void SetInTeam(bool member, uint64_t id = kRowan) {
    UITeamMgr::Inst().TeamInfoLib()->ClearAll();
    if (!member) return;
    const auto item = New<InstanceCharInfoItem>();
    item->cid = id;
    UITeamMgr::Inst().TeamInfoLib()->AddItem(item);
  }

  // The name as drawn, with the next frame.
  static std::string NameOn(const Ptr<sp2dTopInfo>& on) {
    RunFrames();
    return on->view()->nameObj->GetText();
  }
  static Color NameColorOn(const Ptr<sp2dTopInfo>& on) {
    RunFrames();
    return on->view()->nameObj->GetColor().WithAlpha(1);
  }

  bool Heated() const {
    const Ref<PlayerTopInfo>& view = plate->view();
    const bool heated = view->heatBackProgressBar->IsActiveSelf();
    EXPECT_NE(heated, view->hpProgressBar->fill->IsActiveSelf()) << "the health bar's fill goes with the heat bar";
    return heated;
  }

  // The name is shown with the next frame.
  Color NameColor() const {
    RunFrames();
    return plate->view()->nameObj->GetColor().WithAlpha(1);
  }

  std::string FillSprite() const {
    RunFrames();
    return plate->view()->hpProgressBar->fill->SpriteName();
  }

  const int sceneBefore = SceneMgr::Inst().m_sceneID;
  Ref<Actor> other;
  Ptr<Property> record;
  Ptr<sp2dTopInfo> plate;
};

TEST_F(OtherPlates, TheNameAndMarkFollowTheSceneTheRedListAndTheTeam) {
  struct Case {
    const char* what;
    bool campWar;
    uint32_t camp;
    bool red;
    bool member;
    uint32_t killMode;
    uint32_t killingValue;
    Color name;
    const char* fill;
    bool heated;
  };
  // In order: each case starts from the plate that the one before left.
  const Case cases[] = {
      {"a red name in the open is not marked by a refresh", false, kOtherCamp, true, false, 0, 0, kWhite,
       "common_renwxtl", false},
      {"a red name in a camp war is marked", true, kOtherCamp, true, false, 0, 0, kRed, "common_renwxtl_4", true},
      {"a team member keeps the mark it had", true, kOtherCamp, false, true, 0, 0, kRed, "common_renwxtl_4", true},
      {"one of the own camp at war, no longer red", true, kOwnCamp, false, false, 0, 0, kWhite, "common_renwxtl",
       false},
      {"a team member in the open", false, kOtherCamp, true, true, 3, 2, kWhite, "common_renwxtl_2", false},
      {"a killer in the open", false, kOtherCamp, false, false, 3, 2, kYellow, "common_renwxtl_1", false},
      {"a murderer in the open", false, kOtherCamp, true, false, 3, 3, kRed, "common_renwxtl_4", false},
      {"killing value in another mode", false, kOtherCamp, false, false, 1, 3, kWhite, "common_renwxtl", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneMgr::Inst().m_sceneID = c.campWar ? ActivityMgr::kWarSceneId : sceneBefore;
    record->set_campID(c.camp);
    record->pkModeId = c.killMode;
    record->pkKillingValue = c.killingValue;
    SetRed(c.red);
    SetInTeam(c.member);
    UIPkMgr::Inst().UpdateAllPlayerPk();
    EXPECT_EQ(Heated(), c.heated);
    EXPECT_EQ(NameColor(), c.name);
    EXPECT_EQ(FillSprite(), c.fill);
  }
}

// The server's word of a killing value colours another player's name at once, yellow for a killer in the open; the
// player's own value as it rises is announced.
TEST_F(OtherPlates, AKillingValueToldByTheServerColoursTheNameAndTheOwnIsAnnounced) {
  record->set_campID(kOtherCamp);
  record->pkModeId = 3;
  EXPECT_NE(NameColor(), kYellow);
  PvpKillingValueBroadCast value;
  value.set_charId(kRowan);
  value.set_pk_killing_value(2);
  server.Push(value);
  EXPECT_EQ(NameColor(), kYellow);

  GameData::playerProperty()->pkKillingValue = 2;
  value.set_charId(GameData::playerProperty()->id);
  value.set_pk_killing_value(3);
  server.Push(value);
  EXPECT_EQ(player.Alert(), "Your killing value is 3. Other players may now attack you freely.");
  EXPECT_EQ(GameData::playerProperty()->pkKillingValue, 3u);
}

// A change of the red list, or the whole list, marks or clears the red players in sight at once.
TEST_F(OtherPlates, TheRedListMarksOrClearsThePlayersInSightAtOnce) {
  PvpRedPlayer change;
  change.set_player_cid(kRowan);
  for (const bool red : {true, false, true}) {
    change.set_is_add(red);
    UIPkMgr::Inst().AddRedPlayer(change);
    EXPECT_EQ(Heated(), red);
    EXPECT_EQ(GameData::Inst().m_redPlayerData->Find(kRowan), red);
  }
  // A refresh of all in the open takes the mark away again; a team member is never marked.
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_FALSE(Heated());
  // The whole list, as the player's information brings it, marks each red player in sight.
  RedPlayerInfo listed;
  listed.set_cid(kRowan);
  UIPkMgr::Inst().AddRedPlayer(List<RedPlayerInfo>{listed});
  EXPECT_TRUE(Heated()) << "named by the whole list";
  EXPECT_TRUE(GameData::Inst().m_redPlayerData->Find(kRowan));
  UIPkMgr::Inst().UpdateAllPlayerPk();
  SetInTeam(true);
  UIPkMgr::Inst().AddRedPlayer(change);
  EXPECT_FALSE(Heated());
}

TEST_F(OtherPlates, TheNamesHideWhileTheSettingSaysSo) {
  SettingData& settings = SettingData::Inst();
  const bool before = settings.showTopNameOtherPlayer;
  for (const bool shown : {false, true}) {
    settings.showTopNameOtherPlayer = shown;
    UIPkMgr::Inst().UpdateAllPlayerPk();
    EXPECT_EQ(plate->view()->IsActiveSelf(), shown);
  }
  settings.showTopNameOtherPlayer = before;
}

// The options of the name plates take effect as they change, with no refresh of the plates.
TEST_F(OtherPlates, TheirOptionsHideAndShowThePlatesAtOnce) {
  SettingData& settings = SettingData::Inst();
  const Ptr<sp2dTopInfo> own = ActorMgr::Inst().GetPlayerMain()->GetTopInfo();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(own->view()); }));
  for (const bool shown : {false, true}) {
    settings.showTopNameOtherPlayer = shown;
    settings.showTopNameSelf = shown;
    EXPECT_EQ(plate->view()->IsActiveSelf(), shown);
    EXPECT_EQ(own->view()->IsActiveSelf(), shown);
  }
}

// The player's own plate shows his mana under his health; another player's shows his health alone.
TEST_F(OtherPlates, OnlyThePlayersOwnPlateShowsMana) {
  const Ptr<sp2dTopInfo> own = ActorMgr::Inst().GetPlayerMain()->GetTopInfo();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(own->view()); }));
  const auto fill = [](Property& each) {
    each.SetAttr(PlayerAttr::P_HP, 50);
    each.SetAttr(PlayerAttr::P_MAX_HP, 100);
    each.SetAttr(PlayerAttr::P_MP, 30);
    each.SetAttr(PlayerAttr::P_MAX_MP, 120);
  };
  fill(*GameData::playerProperty());
  fill(*record);
  own->UpdateHp();
  plate->UpdateHp();
  const Ref<PlayerTopInfo> mine = own->view();
  EXPECT_TRUE(mine->hpProgressBar->IsActiveSelf());
  EXPECT_FLOAT_EQ(mine->hpProgressBar->Value(), 0.5f);
  EXPECT_TRUE(mine->mpProgress->IsActiveSelf());
  EXPECT_FLOAT_EQ(mine->mpProgress->Value(), 0.25f);
  EXPECT_TRUE(plate->view()->hpProgressBar->IsActiveSelf());
  EXPECT_FALSE(plate->view()->mpProgress->IsActiveSelf());
}

// A speech bubble stands over its speaker's head from the frame that it first shows.
TEST_F(OtherPlates, ABubbleStandsOverItsSpeakerFromItsFirstFrame) {
  other->UpdateBubbleData("Stay back from the gate!", 5);
  const auto bubble = [] {
    const List<Ref<NpcBubble>> shown = Scene::FindComponents<NpcBubble>();
    return shown.IsEmpty() ? nullptr : shown.First()->GetNode();
  };
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bubble()); }));
  EXPECT_NEAR(bubble()->LocalPosition().y, other->GetBubbleHeight(), 1e-4f);
}

// Another player's name is printed as it was typed: colour codes in it are letters, not colours.
TEST_F(OtherPlates, ANameIsPrintedAsTyped) {
  record->name = "[ff0000]Rowan[-]";
  plate->updateAll();
  RunFrames();
  const Ref<sp2dUILabel> name = plate->view()->nameObj;
  EXPECT_THAT(name->GetText(), testing::HasSubstr("[ff0000]Rowan[-]"));
  EXPECT_FALSE(name->SupportEncoding());
}

TEST_F(OtherPlates, TheNamesHideWhileTheMainPlayerTalksToAnNpc) {
  constexpr int kEdda = 140100004;
  const auto shown = [&] { return plate->view()->IsActiveSelf(); };
  UIPkMgr::Inst().UpdateAllPlayerPk();
  ASSERT_TRUE(shown());
  TalkTo(kEdda);
  EXPECT_FALSE(shown());
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_FALSE(shown()) << "a refresh during the talk";
  player.Close(WinID::NPC);
  EXPECT_TRUE(RunUntil(shown));
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_TRUE(shown());
}

// A plate hidden and shown again drops the heat of a fight that it wore.
TEST_F(OtherPlates, APlateShownAgainDropsTheHeatOfAFight) {
  SceneMgr::Inst().m_sceneID = ActivityMgr::kWarSceneId;
  record->set_campID(kOtherCamp);
  SetRed(true);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  ASSERT_TRUE(Heated());
  plate->set_visible(false);
  plate->set_visible(true);
  EXPECT_FALSE(Heated());
}

TEST_F(OtherPlates, ACrowdRefreshLaysOutAgainOnlyThePlatesWhoseStandingChanged) {
  const Ptr<sp2dTopInfo> wren = Appear(kWren, "Wren");
  UIPkMgr::Inst().UpdateAllPlayerPk();
  RunFrames();
  const auto untouch = [](const Ptr<sp2dTopInfo>& on) { on->view()->nameObj->SetText(kUntouched); };
  untouch(plate);
  untouch(wren);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameOn(plate), kUntouched) << "nothing changed";
  EXPECT_EQ(NameOn(wren), kUntouched);

  const Ptr<Property> wrenRecord = ActorMgr::Inst().FindActor(kWren)->GetProperty();
  wrenRecord->pkModeId = 3;
  wrenRecord->pkKillingValue = 3;
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameOn(wren), "Wren");
  EXPECT_EQ(NameColorOn(wren), kRed);
  EXPECT_EQ(wren->view()->hpProgressBar->fill->SpriteName(), "common_renwxtl_4");
  EXPECT_EQ(NameOn(plate), kUntouched) << "a murderer near by changes nothing on another's plate";

  untouch(wren);
  SetInTeam(true, kRowan);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameOn(plate), "Rowan");
  EXPECT_EQ(FillSprite(), "common_renwxtl_2");
  EXPECT_EQ(NameOn(wren), kUntouched);
  SetInTeam(false);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(FillSprite(), "common_renwxtl");
}

// The refresh reads ahead of the plate it lays out: in a crowd it still stops at the last player, and every plate
// takes its standing, the last ones as well.
TEST_F(OtherPlates, EveryPlateOfACrowdIsRefreshed) {
  std::vector<Ptr<sp2dTopInfo>> crowd{plate};
  record->pkModeId = 3;
  record->pkKillingValue = 3;
  for (uint64_t id = 100; id < 111; ++id) {
    crowd.push_back(Appear(id, "Crowd " + std::to_string(id)));
    const Ptr<Property> someone = ActorMgr::Inst().FindActor(id)->GetProperty();
    someone->pkModeId = 3;
    someone->pkKillingValue = 3;
  }
  EXPECT_NO_THROW(UIPkMgr::Inst().UpdateAllPlayerPk());
  for (const auto& shown : crowd) EXPECT_EQ(NameColorOn(shown), kRed) << NameOn(shown);
  for (uint64_t id = 100; id < 111; ++id) ActorMgr::Inst().RemoveActor(id);
}

TEST_F(OtherPlates, ANewNameShowsOnceTheOwnersRecordIsRefreshedAndAPlateTakenAgainShowsItsNewOwner) {
  UIPkMgr::Inst().UpdateAllPlayerPk();
  record->name = "Rowan Ash";
  // The crowd's refresh does not read names; the owner's own update does.
  UIPkMgr::Inst().UpdateAllPlayerPk();
  record->Update();
  EXPECT_EQ(NameOn(plate), "Rowan Ash");
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameOn(plate), "Rowan Ash");

  // The plate goes back to the pool with its player and comes out again above the next.
  const sp2dTopInfo* const pooled = plate.Get();
  plate = nullptr;
  ASSERT_TRUE(ActorMgr::Inst().RemoveActor(kRowan));
  const Ptr<sp2dTopInfo> wren = Appear(kWren, "Wren");
  EXPECT_EQ(wren.Get(), pooled) << "the pool hands the same player out again";
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameOn(wren), "Wren");
}

// In a guild combat the names are green for the player's own guild and red for the others, and a change of the
// player's own guild recolours them at once.
TEST_F(OtherPlates, InAGuildCombatTheNamesFollowThePlayersOwnGuild) {
  constexpr int kInstance = 949302;
  constexpr uint32_t kGuild = 5;
  Row<MapMapConfig>& map = SceneMgr::Inst().mapConfig;
  const std::string scriptBefore = map->mapInitScript;
  map->mapInitScript = "DuplicateScene";
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kInstance, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::GuildCombat)});
  InstanceMgr::Inst().curInstanceId = kInstance;
  record->set_unionID(kGuild);
  const Ptr<PlayerProperty> own = GameData::playerProperty();
  own->set_unionID(kGuild + 1);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameColor(), kRed);
  own->set_unionID(kGuild);
  EXPECT_EQ(NameColor(), kGreen) << "joined the other's guild";
  own->set_unionID(kGuild + 1);
  EXPECT_EQ(NameColor(), kRed) << "moved to another guild";
  // A guild that the server tells among the player's attributes counts the same.
  own->set_unionID(0);
  Attr guild;
  guild.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_UNION_ID));
  guild.set_Attrvalue(kGuild);
  own->SetAttrs({guild}, {});
  EXPECT_EQ(NameColor(), kGreen) << "told by the server";
  guild.set_Attrvalue(0);
  own->SetAttrs({guild}, {});
  InstanceMgr::Inst().curInstanceId = 0;
  map->mapInitScript = scriptBefore;
}

TEST_F(OtherPlates, TheFightColourGivesWayToTheScenesRuleAndOnceOverToTheStandingOfNow) {
  SceneMgr::Inst().m_sceneID = ActivityMgr::kWarSceneId;
  record->set_campID(kOwnCamp);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameColor(), kWhite);
  plate->EnterPkState();
  EXPECT_EQ(NameColor(), kFighting);
  // At war a comrade's name keeps the war's colour at each refresh, fight or not.
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameColor(), kWhite);
  RunSeconds(6);

  SceneMgr::Inst().m_sceneID = sceneBefore;
  UIPkMgr::Inst().UpdateAllPlayerPk();
  plate->EnterPkState();
  // A kill during the fight shows once the fight's colour is over.
  record->pkModeId = 3;
  record->pkKillingValue = 1;
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameColor(), kFighting);
  RunSeconds(5.5f);
  EXPECT_EQ(NameColor(), kYellow);
  UIPkMgr::Inst().UpdateAllPlayerPk();
  EXPECT_EQ(NameColor(), kYellow);
  EXPECT_EQ(FillSprite(), "common_renwxtl_1");
}

}  // namespace
}  // namespace kelm
