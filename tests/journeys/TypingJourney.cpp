// Typing into the fields of the windows: while a field has the keyboard, the letters are text and nothing else.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Math.h"
#include "combat/autofight/BottleSetData.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/chat/ChatItem.h"
#include "features/chat/windows/ChatItemData.h"
#include "features/social/SocialMgr.h"
#include "features/trade/shops/NpcMallUI.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "protocol/Chat.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/TownNpcs.h"
#include "tests/support/Walking.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/camera/SceneCameraMgr.h"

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

// A whisper left unsent stays with its conversation: another friend's, and the chat window's channels, which speak to
// everybody, start without it.
JOURNEY(InWorld, AnUnsentWhisperStaysOutOfTheChannels) {
  const uint64_t ada = SandboxPeople::Of(server).Get("Ada Brook").id;
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  SocialMgr::Inst().OpenSocial(SocialMgr::Inst().FriendLibrary()->GetItemById(ada));
  Await("the conversation with Ada", [&] { return player.CanTap("WhisperInput"); });
  player.Type("WhisperInput", "meet me at the mill");
  // Nor does it go to another friend, whose conversation is chosen next.
  player.Tap("Oskar Vane");
  EXPECT_EQ(player.Find("WhisperInput")->GetComponent<TextInput>()->GetText(), "");
  player.Close(WinID::Social);

  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Settle();
  for (const char* channel : {"World", "Nearby"}) {
    player.Tap(channel);
    EXPECT_EQ(player.Find("Input")->GetComponent<TextInput>()->GetText(), "") << channel;
  }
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

// Return in the chat's field or in a whisper sends the line, as the Send button does.
JOURNEY(InWorld, ReturnSendsTheChatLineAndTheWhisper) {
  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Tap("World").Tap("Input");
  TypeOnKeyboard("anyone for the barrow");
  player.Press(Key::Return);
  const auto world = server.Expect<ProtoBuf::CGChatMsgReq>();
  EXPECT_THAT(world.chatContent()[0].describes(), testing::HasSubstr("anyone for the barrow"));
  player.Close(WinID::Chat);

  const uint64_t ada = SandboxPeople::Of(server).Get("Ada Brook").id;
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  SocialMgr::Inst().OpenSocial(SocialMgr::Inst().FriendLibrary()->GetItemById(ada));
  Await("the conversation with Ada", [&] { return player.CanTap("WhisperInput"); });
  player.Tap("WhisperInput");
  TypeOnKeyboard("see you there");
  player.Press(Key::Return);
  const auto whisper = server.Expect<ProtoBuf::CGChatMsgReq>();
  EXPECT_THAT(whisper.chatContent()[0].describes(), testing::HasSubstr("see you there"));
}

// The speech bubbles over the heads are legible, the player's own as well as the others', and leave the plates
// under them in view.
JOURNEY(InWorld, ChatSpeechBubblesAreLegibleFromAfarAndClearOfThePlates) {
  const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
  Await("Tomas in the square",
        [&] { return bool(ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER)); });
  const Ref<Actor> other = ActorMgr::Inst().FindActor(tomas.id, enumSceneSpriteType::REMOTEPLAYER);
  const Ref<Actor> self = ActorMgr::Inst().GetPlayerMain();
  self->UpdateBubbleData("team?", 5);
  other->UpdateBubbleData("Fine weather for the road.", 5);
  const auto lift = [](const Ref<Actor>& speaker) {
    const Ref<Node> node = speaker->transform()->FindInTree("Lift");
    return node ? node->WorldScale().x : 0.0f;
  };
  Await("both bubbles", [&] { return lift(self) > 0 && lift(other) > 0; });
  RunFrames(2);
  // A line of 26 units is drawn at least 14 pixels high, as legible as the plates under the bubbles.
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  for (const Ref<Actor>& speaker : {self, other}) {
    const Node& bubble = *speaker->transform()->FindInTree("Lift");
    const float lineHeight = camera->WorldToScreenPoint(bubble.ToWorld({0, 26, 0})).y -
                             camera->WorldToScreenPoint(bubble.ToWorld({0, 0, 0})).y;
    EXPECT_GE(lineHeight, 14) << (speaker == self ? "the player's own" : "another's");
  }
  // Each bubble stands over its speaker's plate, the name and whatever is above it left in view.
  const auto screenY = [&](Vec3 place) { return camera->WorldToScreenPoint(place).y; };
  for (const Ref<Actor>& speaker : {self, other}) {
    const Ref<Node> lift = speaker->transform()->FindInTree("Lift");
    ASSERT_TRUE(lift);
    const Ref<Node> bubble = lift->Parent();
    float bubbleBottom = kInfinity;
    for (const Ref<Graphic>& part : bubble->GetComponentsInChildren<Graphic>()) {
      if (part->IsShown()) bubbleBottom = std::min(bubbleBottom, screenY(part->WorldBounds().Min()));
    }
    float plateTop = -kInfinity;
    for (const Ref<sp2dUILabel>& label : speaker->transform()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->IsShown() && !label->GetText().empty() && !label->GetNode()->IsWithin(bubble)) {
        plateTop = std::max(plateTop, screenY(label->WorldBounds().Max()));
      }
    }
    ASSERT_GT(plateTop, -kInfinity) << "a plate with a name";
    EXPECT_GE(bubbleBottom, plateTop) << (speaker == self ? "the player's own" : "another's");
  }
  player.Shot("chat-speech-bubbles");
}

// A line that wraps takes the height it needs, and the head beside it stays in its own row.
JOURNEY(InWorld, ChatRowsHoldTheirLines) {
  player.Open(WinID::Chat);
  LetTimePass(0.5f);
  player.Tap("World");
  const auto say = [&](const std::string& line) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "say", {"Ada Brook", "1", line}), 0u);
    server.Settle();
    LetTimePass(0.3f);
  };
  say("Hello there, and welcome.");
  // The player's own line comes back with its measured size, several rows high: its row takes that size.
  player
      .Type("Input",
            "Hello all, new here! I came a long way to see the vale, by the coast road and the old ford, to stay.")
      .Tap("Send");
  server.Settle();
  LetTimePass(0.3f);
  say("Good to see a new face in town, and a good day to you as well.");
  say("Short.");
  LetTimePass(0.5f);
  player.Settle();
  player.Shot("chat-rows");
  // What a row shows stays in the row, and its bubble and head leave the channel's tag clear.
  const auto overlap = [](const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - (a.size + b.size) / 2.0f;
    return gap.x < -0.5f && gap.y < -0.5f;
  };
  const auto shown = [](const Ref<Node>& cell, std::string_view path) -> std::optional<Bounds> {
    const Ref<Node> node = cell->FindChild(path);
    if (!node || !node->IsActiveInHierarchy()) return std::nullopt;
    return node->GetComponent<Graphic>()->WorldBounds();
  };
  List<Bounds> rows;
  for (const Ref<ChatItemData>& cell :
       player.Window<IWin>(WinID::Chat)->GetNode()->GetComponentsInChildren<ChatItemData>()) {
    if (!cell->GetNode()->IsActiveInHierarchy() || !cell->Item()) continue;
    const Ref<Node> node = cell->GetNode();
    const std::optional<Bounds> tag = shown(node, "Channel");
    for (const char* part : {"Left/Head", "Left/Chat/Bubble", "Right/Head", "Right/Chat/Bubble"}) {
      const std::optional<Bounds> bounds = shown(node, part);
      if (tag && bounds) EXPECT_FALSE(overlap(*tag, *bounds)) << part << " covers the tag of " << cell->Item()->text;
    }
    rows.Add(SubtreeBounds(*node, *node->Parent()));
  }
  ASSERT_GE(rows.Count(), 5);
  for (int i = 1; i < rows.Count(); ++i) {
    const float above = rows[i - 1].center.y - rows[i - 1].size.y / 2;
    const float top = rows[i].center.y + rows[i].size.y / 2;
    EXPECT_LE(top, above + 0.5f) << "row " << i << " runs into the one above it";
  }
}

}  // namespace
}  // namespace kelm
