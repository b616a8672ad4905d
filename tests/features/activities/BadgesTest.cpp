// The main screen's badges of the activities: the light on the Daily entry and the monster attack's reward box.
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/badges/UIActivityNotification.h"
#include "features/activities/badges/UIMonsterAttackReward.h"
#include "hud/MainUI.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Activities.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

class Badges : public InWorld {
 protected:
  template <class T>
  Ref<Node> Part() {
    const auto found = player.Window<MainUI>(WinID::Main)->GetNode()->GetComponentInChildren<T>(Inactive::Include);
    return found ? found->GetNode() : nullptr;
  }

  bool DailyGlints() {
    const auto light = Part<UIActivityNotification>()->GetComponentInChildren<PathMove>(Inactive::Include);
    return light && light->GetNode()->IsActiveSelf();
  }

  Ref<Node> Box() { return Part<UIMonsterAttackReward>()->FindChild("Box"); }
  int Effects() { return Box()->FindChild("Effect")->ChildCount(); }
};

TEST_F(Badges, TheDailyLightFollowsOnlyTheNewsEvent) {
  GeneralActivityMgr& daily = GeneralActivityMgr::Inst();
  daily.SetNewOpen(true);
  player.Settle();
  EXPECT_TRUE(DailyGlints());
  daily.SetIsNew(false);
  daily.SetHasNewInstance(false);
  EXPECT_FALSE(DailyGlints());

  // Another kind of event leaves the light as it was, even where the news say otherwise.
  const auto light = Part<UIActivityNotification>()->GetComponentInChildren<PathMove>(Inactive::Include);
  light->SetActive(true);
  const auto other = New<ActivityMgr::ActivityRetnObj>();
  other->type = ActivityMgr::ActivityRetnType::DailyActivity;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, other);
  EXPECT_TRUE(DailyGlints());
  other->type = ActivityMgr::ActivityRetnType::New;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, other);
  EXPECT_FALSE(DailyGlints());
}

TEST_F(Badges, TheDailyLightIsSetAfreshWhenTheMainScreenComesBack) {
  GeneralActivityMgr& daily = GeneralActivityMgr::Inst();
  daily.SetIsNew(false);
  daily.SetHasNewInstance(false);
  ASSERT_FALSE(DailyGlints());
  // The news come while a window hides the main screen, and the light is not listening.
  player.Open(WinID::SevenDays);
  daily.SetNewOpen(true);
  player.Close(WinID::SevenDays);
  EXPECT_TRUE(DailyGlints());
}

TEST_F(Badges, TheSiegeBoxShowsItsCountPlaysItsEffectOnceAndGoesAtTheEndOrElsewhere) {
  EXPECT_FALSE(Box()->IsActiveSelf());
  ProtoBuf::ActivityCityBoxNumUpdate count;
  count.set_box_num(0);
  server.Push(count);
  player.Settle();
  ASSERT_TRUE(Box()->IsActiveSelf());
  EXPECT_THAT(player.Texts(), testing::Contains("0"));
  EXPECT_EQ(Effects(), 1);

  count.set_box_num(3);
  server.Push(count);
  EXPECT_EQ(Box()->FindChild("Count")->GetComponent<sp2dUILabel>()->GetText(), "3");
  EXPECT_EQ(Effects(), 1);  // the opening effect plays once

  // The end hides the box and plays nothing.
  server.PushBody(ServerToClientCmd::LOGIC_TO_CLIENT_ACTIVITY_CITY_BOX_END_NOTIFY, "");
  EXPECT_FALSE(Box()->IsActiveSelf());

  // A scene change within the attacked town keeps it; any other scene hides it, and a return does not bring it back.
  server.Push(count);
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
  EXPECT_TRUE(Box()->IsActiveSelf());
  SceneMgr::Inst().m_sceneID = 100002;
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
  EXPECT_FALSE(Box()->IsActiveSelf());
  SceneMgr::Inst().m_sceneID = 100001;
  GameEvent::Inst().DispatchEvent(enumGameEvent::SceneLoad, 0);
  EXPECT_FALSE(Box()->IsActiveSelf());

  // A tap says what the boxes are.
  server.Push(count);
  player.Tap("Chest");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("siege ends"));
}

}  // namespace
}  // namespace kelm
