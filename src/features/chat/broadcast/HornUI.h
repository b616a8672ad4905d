// The horn box: each queued shout shows for five seconds, sender and text in a framed box sized to it, and the next
// follows; an empty queue closes it.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ChatItem;
class RichText;
class Sprite;

class HornUI : public IWin {
 public:
  static constexpr float kShowSeconds = 5;

  void Open(const Ptr<IWinParam>& winParam) override;
  // Also gives up the pending switch, so that nothing is taken from the queue unseen.
  void Close() override;

  void BindData();
  void Show();
  void HornDate();
  // Puts up the next shout without the box's sizing; nothing in the box starts it.
  void AnimationEnd();

 private:
  Ref<RichText> text;
  Ref<Sprite> bg;
  Ref<Node> titleObj;
  Ref<Node> moveObj;
  Ptr<ChatItem> item;
};

}  // namespace kelm
