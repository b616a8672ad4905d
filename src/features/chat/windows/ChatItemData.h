// One line of a chat list: another player's message as a left bubble with head and name, the player's own as a right
// bubble, a system line without head, and voice messages as a voice control. It measures messages before they are
// sent, and answers taps on the links in its texts.
#pragma once

#include "base/Math.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ChatItem;
class RichText;
class Sprite;
class VoiceItemUI;
class sp2dUILabel;
struct RichTextCallBack;

class ChatItemData : public BaseItem {
 public:
  // Beyond this width a bubble stops growing.
  static constexpr float kWideText = 280;
  static constexpr float kWidestBubble = 330;

  void BindData(const Any& data, int index) override;
  // The size of the message's text as this cell would lay it out.
  Vec2 GetItemSize(const Ptr<ChatItem>& item);
  Vec2 RepairTextAreaSize(const Ref<Node>& node) const;
  // Opens the menu on the speaker.
  void SocialOperate();
  Ptr<ChatItem> Item() const { return item; }

  // Whether the line is the player's own, and so shown on the right.
  static bool IsOwn(const ChatItem& line);

  Vec2 leftOffset{50, 10};
  Vec2 rightOffset{50, 10};
  float HeightOffset = 15;

 private:
  void OnShown() override;
  void ShowText(const Ref<RichText>& text, const Ref<Sprite>& background, Vec2 offset);
  // Whether the tap was on one of this cell's own texts.
  bool Owns(const RichTextCallBack& click, bool withSystem) const;
  void BagItemCall(const Any& argument);
  void EquipItemCall(const Any& argument);
  void PositionCall(const Any& argument);
  void PetItemCall(const Any& argument);
  void CompeteItemCall(const Any& argument);
  void GuildTotemCall(const Any& argument);
  void ShowItemTips(const Ptr<RichTextCallBack>& click, const Any& item);

  Ref<Node> leftTrans;
  Ref<Node> rightTrans;
  Ref<Node> sysTrans;
  Ref<Sprite> world;
  Ref<Sprite> leftHead;
  Ref<Sprite> rightHead;
  Ref<sp2dUILabel> leftName;
  Ref<Sprite> leftBg;
  Ref<Sprite> rightBg;
  Ref<Sprite> sysBg;
  Ref<RichText> leftText;
  Ref<RichText> rightText;
  Ref<RichText> sysText;
  Ref<Sprite> sysChannel;
  Ref<Node> leftChat;
  Ref<Node> rightChat;
  Ref<VoiceItemUI> leftVoice;
  Ref<VoiceItemUI> rightVoice;
  Ptr<ChatItem> item;
};

}  // namespace kelm
