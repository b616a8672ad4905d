// Typing into the fields of the windows: while a field has the keyboard, the letters are text and nothing else.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/social/SocialMgr.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIStack.h"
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

}  // namespace
}  // namespace kelm
