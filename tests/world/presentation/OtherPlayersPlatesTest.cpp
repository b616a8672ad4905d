// The name and beat-back mark on other players' plates, as a refresh of all of them leaves them, scene by scene.
#include <gmock/gmock.h>

#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/settings/SettingData.h"
#include "features/team/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Combat.h"
#include "tests/support/InWorld.h"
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
constexpr uint32_t kOwnCamp = 1;
constexpr uint32_t kOtherCamp = 2;
constexpr Color kYellow{1, 0.8f, 0};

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
  }

  static void SetRed(bool red) {
    PvpRedPlayer change;
    change.set_is_add(red);
    change.set_player_cid(kRowan);
    GameData::Inst().m_redPlayerData->Update(change);
  }

  static void SetInTeam(bool member) {
    UITeamMgr::Inst().TeamInfoLib()->ClearAll();
    if (!member) return;
    const auto item = New<InstanceCharInfoItem>();
    item->cid = kRowan;
    UITeamMgr::Inst().TeamInfoLib()->AddItem(item);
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

  std::string FillSprite() const { return plate->view()->hpProgressBar->fill->SpriteName(); }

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

TEST_F(OtherPlates, OneChangeOfTheRedListMarksOrClearsThatPlayerAtOnce) {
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

}  // namespace
}  // namespace kelm
