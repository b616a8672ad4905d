// One row of the mini chat: the channel's icon, then the text with the speaker's name, or a short voice bubble.
#pragma once

#include "base/Math.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ChatItem;
class RichText;
class Sprite;
class sp2dUILabel;

class MiniChatItemData : public BaseItem {
 public:
  // A voice bubble is at least this wide, and ends by this width from the row's start.
  static constexpr float kShortVoiceWidth = 70;
  static constexpr float kVoiceRowWidth = 300;
  static constexpr int kShortVoiceSeconds = 17;

  void BindData(const Any& data, int index) override;
  void CustomizeListObject(const Ptr<ChatItem>& line);
  Vec2 RepairTextAreaSize(const Ref<Node>& node) const;
  static std::string GetNormalText(const ChatItem& line);
  Ptr<ChatItem> Item() const { return item; }
  void SetItem(const Ptr<ChatItem>& line) { item = line; }

  float HeightOffset = 3;

 private:
  Ref<Sprite> rtitle;
  Ref<RichText> rtext;
  Ref<Node> voice;
  Ref<sp2dUILabel> voiceName;
  Ref<Sprite> voiceBg;
  Ref<sp2dUILabel> voiceTime;
  Ref<Node> voiceIcon;
  Ptr<ChatItem> item;
};

}  // namespace kelm
