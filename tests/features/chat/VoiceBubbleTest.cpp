// The voice bubble: how wide a message of each length is on either side, and the marks of played and playing ones.
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/voice/VoiceItemUI.h"
#include "login/voice/VoiceSDK.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

class VoiceBubble : public InWorld {
 protected:
  VoiceBubble() {
    bubble = As<Node>(LoadAndWait("UI/Prefab/Chat/VoiceBubble"));
    bubble->SetParent(UIMgr::Inst().GetWin(WinID::Main)->GetNode());
  }
  ~VoiceBubble() override { bubble->Destroy(); }

  Ptr<ChatItem> Message(int duration, bool own, const std::string& words = "") {
    const auto item = New<ChatItem>();
    item->isVoice = true;
    item->duration = duration;
    item->requestID = 77;
    item->senderID = own ? GameData::playerProperty()->id : 880001;
    item->voiceText = words;
    return item;
  }
  // The bubble is the first picture of the cell.
  float Width() { return bubble->GetComponentInChildren<Sprite>()->Dimensions().x; }
  bool Shown(std::string_view name) { return bubble->FindInTree(name)->IsActiveSelf(); }

  Ref<Node> bubble;
};

TEST_F(VoiceBubble, ItsWidthFollowsTheLengthUpToTheCapOfItsSide) {
  struct Case {
    int duration;
    bool own;
    float width;
  };
  ChatMgr::Inst().SetCacheType(ChannelType::World);
  for (const Case c : {Case{1, false, 70}, Case{16, false, 70}, Case{17, false, 85}, Case{20, true, 100},
                       Case{60, true, 300}, Case{60, false, 250}}) {
    bubble->GetComponent<VoiceItemUI>()->BindData(Message(c.duration, c.own));
    EXPECT_EQ(Width(), c.width) << c.duration << (c.own ? " own" : " other");
    EXPECT_EQ(bubble->FindInTree("Tap")->GetComponent<BoxCollider>()->size.x, c.width);
    EXPECT_FALSE(Shown("WordIcon")) << "no words, no mark of them";
  }
  // On the channel of all channels, the player's own messages lie like everybody's.
  ChatMgr::Inst().SetCacheType(ChannelType::Comprehensive);
  bubble->GetComponent<VoiceItemUI>()->BindData(Message(60, true));
  EXPECT_EQ(Width(), 250);
  // Recognised words under it give the bubble a fixed width.
  bubble->GetComponent<VoiceItemUI>()->BindData(Message(3, false, "see you at the well"));
  EXPECT_EQ(Width(), 310);
  EXPECT_TRUE(Shown("Word"));
}

TEST_F(VoiceBubble, APlayedMessageShowsItsGreyMarkAndAnotherStartingStopsItsAnimation) {
  const Ptr<ChatItem> item = Message(5, false);
  item->isPlay = true;
  const Ref<VoiceItemUI> cell = bubble->GetComponent<VoiceItemUI>();
  cell->BindData(item);
  EXPECT_TRUE(Shown("Anim"));
  EXPECT_FALSE(Shown("Played")) << "no mark while it plays";
  EXPECT_FALSE(Shown("Mark"));
  EXPECT_TRUE(item->isReaded);
  const auto another = New<ChatMgr::ChatRetnObj>();
  another->type = ChatMgr::ChatRetnType::PlayAudio;
  another->obj = std::string("78");
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, another);
  EXPECT_FALSE(Shown("Anim"));
  EXPECT_FALSE(Shown("GrayAnim"));
  EXPECT_TRUE(Shown("Played"));
  EXPECT_FALSE(Shown("Mark"));
  // Played again, it loses its mark and plays in grey.
  const std::string room = VoiceSDK::GetRoomID(1, 0);
  VoiceSDK::Inst().RoomLib.GetRoomDataWillSetData(room)->recordLib.GetRecordDataWillSet(room, 77);
  player.Tap(bubble->FindInTree("Tap"));
  EXPECT_FALSE(Shown("Played"));
  EXPECT_FALSE(Shown("Mark"));
  EXPECT_TRUE(Shown("GrayAnim"));
  EXPECT_FALSE(Shown("Anim"));
}

// The player's own bubble grows leftwards from beside the head; its tap area lies on it and its length left of it.
TEST_F(VoiceBubble, TheOwnSideTapsWhereItIsDrawnAndShowsItsLengthBesideIt) {
  const auto own = As<Node>(LoadAndWait("UI/Prefab/Chat/VoiceBubbleRight"));
  own->SetParent(UIMgr::Inst().GetWin(WinID::Main)->GetNode());
  ChatMgr::Inst().SetCacheType(ChannelType::World);
  for (const int seconds : {3, 20, 60}) {
    own->GetComponent<VoiceItemUI>()->BindData(Message(seconds, true));
    const float origin = own->Position().x;
    const auto bubble = own->GetComponentInChildren<Sprite>();
    const float width = bubble->Dimensions().x;
    const auto tap = own->FindInTree("Tap")->GetComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(tap->center.x - tap->size.x / 2, -width) << seconds;
    EXPECT_FLOAT_EQ(tap->center.x + tap->size.x / 2, 0) << seconds;
    const Ref<Node> length = own->FindInTree("Lengths")->Child(0);
    EXPECT_LT(length->Position().x - origin, -width) << "the length stands left of the bubble, " << seconds;
    EXPECT_GT(length->Position().x - origin, -width - 40) << seconds;
  }
  // Recognised words stay off the player's own bubble, and so does their mark.
  own->GetComponent<VoiceItemUI>()->BindData(Message(3, true, "see you at the well"));
  EXPECT_FALSE(own->FindInTree("Word")->IsActiveSelf());
  EXPECT_FALSE(own->FindInTree("WordIcon")->IsActiveSelf());
  own->Destroy();
}

}  // namespace
}  // namespace kelm
