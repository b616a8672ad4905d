// Typing into the fields of the windows: while a field has the keyboard, the letters are text and nothing else.
#include <gtest/gtest.h>

#include "combat/autofight/BottleSetData.h"
#include "engine/platform/Input.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/social/SocialMgr.h"
#include "features/trade/shops/NpcMallUI.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/TownNpcs.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

// F opens and closes the friends, W walks, E drinks a mana draught and J strikes: the default keys.
JOURNEY(InWorld, TypingAWhisperIsTextAndNoGameKey) {
  const uint64_t ada = SandboxPeople::Of(server).Get("Ada Brook").id;
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  SocialMgr::Inst().OpenSocial(SocialMgr::Inst().FriendLibrary()->GetItemById(ada));
  Await("the conversation with Ada", [&] { return player.CanTap("WhisperInput"); });
  const Vec3 from = ActorMgr::Inst().GetPlayerMain()->GetPosition();

  player.Tap("WhisperInput");
  TypeOnKeyboard("few jewels");
  Input::Post(KeyEvent{KeyOf('w'), true});
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Shows(WinID::Social)) << "F typed into the field closed the friends";
  EXPECT_TRUE(UIStack::Inst().IsOnTop(WinID::Social)) << "a key opened another window";
  EXPECT_EQ(player.Find("WhisperInput")->GetComponent<TextInput>()->GetText(), "few jewels");
  EXPECT_LT(GroundDistance(ActorMgr::Inst().GetPlayerMain()->GetPosition(), from), 0.01f) << "the hero walked";

  // Escape leaves the field and closes nothing; W held all along still walks nobody until it is let go.
  player.Press(Key::Escape);
  EXPECT_FALSE(TextInput::Focused());
  EXPECT_TRUE(player.Shows(WinID::Social));
  RunSeconds(0.5f);
  EXPECT_LT(GroundDistance(ActorMgr::Inst().GetPlayerMain()->GetPosition(), from), 0.01f);
  Input::Post(KeyEvent{KeyOf('w'), false});
  player.Press(KeyOf('f'));
  EXPECT_FALSE(player.Shows(WinID::Social)) << "out of the field, F is the friends' key again";
}

// The shop's keypad takes the keyboard's digits, and leaves the count and the Buy button in sight.
JOURNEY(TownNpcs, TypingAShopCountOnTheKeyboard) {
  BottleSetData::Inst().CurrentBottleType = BottleType::HP;
  player.Open(WinID::UIBottleSet).Tap("Shop");
  Settle();
  player.Tap("Healing Draught");
  Settle();
  const Ref<NpcShopInfoDescriptionUI> panel =
      player.Window<NpcMallUI>(WinID::NPCShop)->m_BindMallData->npcShopinfoDescription;
  player.Tap("Count");
  ASSERT_TRUE(panel->calculateUI->IsActiveSelf());
  EXPECT_TRUE(player.CanTap("Buy") && player.CanTap("Max")) << "the keypad covers the count and the Buy button";
  player.Shot("typing-shop-keypad");

  TypeOnKeyboard("12");
  EXPECT_EQ(panel->m_clickCount(), 12);
  EXPECT_FALSE(player.Shows(WinID::Mail)) << "1 is the mail's key, and reached it";
  player.Press(Key::Backspace);
  EXPECT_EQ(panel->calculate_num->GetText(), "1");
  player.Press(Key::Return);
  EXPECT_FALSE(panel->calculateUI->IsActiveSelf());
  EXPECT_EQ(panel->m_clickCount(), 1);
  EXPECT_FALSE(Input::IsTyping()) << "a closed keypad gives the keyboard back";
}

}  // namespace
}  // namespace kelm
