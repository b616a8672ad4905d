/*
 * Gives an actor buffs in its BUFFBagDict and opens the buff list with that actor's id as the
 * parameter. The sweep only prepares one stacked buff and returns the parameter. The test checks
 * placement, labels and countdown, then empties the dictionary one buff at a time, with an event
 * after each removal, until the window closes.
 */
#include <gmock/gmock.h>

#include "combat/buffs/BuffMgr.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/buffs/BuffListUI.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "tests/support/WindowSweep.h"
#include "world/presentation/GameSpriteModule.h"

namespace kelm {
namespace {

SWEEP_WINDOW(BuffList) {
  constexpr uint32_t kPoisoned = 300000003;
  ActorMgr& actors = ActorMgr::Inst();
  // Sets up a main player only if there is none yet, so the lookup is repeated below.
  if (!actors.GetPlayerMain()) {
    GameSpriteModule::Inst().Init();
    actors.Init();
  }
  const Ref<Player> bearer = actors.GetPlayerMain();
  const BuffInstData poison{.BuffStateBagId = kPoisoned, .Duration = 60'000, .Num = 3};
  bearer->BUFFBagDict.Set(kPoisoned, New<BuffInstData>(poison));
  const auto param = New<BuffListParam>();
  param->actorId = bearer->GetActorId();
  return param;
}

using BuffList = SkillControlsTest;

TEST_F(BuffList, StaysOnScreenCountsDownAndClosesWithTheLastBuff) {
  constexpr int kBuffs = 11;
  // One second more than 60 days, in milliseconds: 5,184,001,000 does not fit in 32 bits, hence
  // the ull.
  constexpr uint64_t kEndless = (60 * 24 * 3600 + 1) * 1000ull;
  for (int id = 1; id <= kBuffs; ++id) {
    // The third has no icon, and is not listed.
    ConfigMgr::Inst().SkillBuff.Put({.stateBagID = id,
                                     .stateBagName = id == 3 ? "Unseen" : "Blessing",
                                     .stateBagIcon = id == 3 ? "" : "skill_mend"});
    const auto buff = Hero()->BUFFBagDict.Set(id, New<BuffInstData>());
    buff->BuffStateBagId = id;
    buff->Duration = id == 1 ? kEndless : 90'900;
    buff->Num = id == 2 ? 3 : 1;
    buff->InitTime = Clock::RealTime();
  }
  const auto param = New<BuffListParam>();
  param->anchorPosition = {600, 300};
  param->actorId = Hero()->GetActorId();
  player.Open(WinID::BuffList, param);
  player.Shot("buff-list");
  const Bounds back = player.Find("YList/Back")->GetComponent<Sprite>()->WorldBounds();
  EXPECT_NEAR(back.Max().x, 640, 3);
  EXPECT_NEAR(back.Max().y, 300, 1);
  // Ten buffs are listed, but the back is 468 high, not the 580 that ten steps of 56 would need.
  EXPECT_NEAR(back.size.y, 8 * 56 + 20, 1);
  EXPECT_TRUE(player.Sees("for ever"));
  // Only a buff stacked more than once shows its count.
  EXPECT_TRUE(player.Sees("x3"));
  EXPECT_FALSE(player.Sees("x1"));
  EXPECT_FALSE(player.Sees("Unseen"));
  // 90.9 s show as 90 and tick once a second.
  EXPECT_TRUE(player.Sees("00:01:30"));
  // About 89.0 s are left here, so 29 still shows; within another 0.3 s it must turn to 28.
  RunSeconds(1.9f);
  EXPECT_TRUE(player.Sees("00:01:29"));
  EXPECT_TRUE(RunUntil([&] { return player.Sees("00:01:28"); }, 0.3f));

  for (int id = 1; id <= kBuffs; ++id) {
    // The buff leaves the dictionary before the event goes out, so listeners find it already gone.
    Hero()->BUFFBagDict.Remove(id);
    const BuffAction removal{BuffAction::BuffActionType::Remove, static_cast<uint32_t>(id), param->actorId};
    GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Buff_Update, removal);
  }
  EXPECT_FALSE(player.Shows(WinID::BuffList));
}

}  // namespace
}  // namespace kelm
