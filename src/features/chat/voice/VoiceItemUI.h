// A voice message in a chat list: a bubble as wide as the message is long, its length, an unplayed or played mark,
// the playing animation and the recognised text. A tap plays it and tells the other bubbles to stop animating.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BoxCollider;
class ChatItem;
class ItemContainer;
class RichText;
class Sprite;
class sp2dUILabel;

class VoiceItemUI : public Component {
 public:
  static constexpr char kPlaying[] = "/an101";

  void BindData(const Ptr<ChatItem>& item);
  void SetItemPosition();
  void ShowVoice();
  void ShowText();
  void RefreshData(const Any& notice);

  // The bubble's width for a length, before the side's cap.
  int LengthWidth(int duration) const;

  int rightbgMaxSize = 300;
  int leftbgMaxSize = 300;
  int leftbgMaxSizeAddIocn = 250;
  int textSplitSize = 20;

 private:
  void OnShown() override;
  void ShowPlaying();
  void ShowMark();

  Ref<Sprite> bg;
  Ref<BoxCollider> collider;
  Ref<sp2dUILabel> time;
  Ref<Node> wordIcon;
  Ref<Node> unreadIcon;
  Ref<Node> word;
  Ref<RichText> wordText;
  Ref<ItemContainer> parentContainer;
  Ref<Node> icon;
  Ref<Node> grayIcon;
  Ref<Node> anim;
  Ref<RichText> animRich;
  Ref<Node> grayAnim;
  Ref<RichText> grayAnimRich;
  Ref<Sprite> lineBg;
  Ptr<ChatItem> itemInfo;
};

}  // namespace kelm
