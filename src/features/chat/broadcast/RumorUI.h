// The rumour strip: each queued rumour scrolls once from right to left, and the next follows; an empty queue closes it.
// A rumour with links makes the strip tappable, and a tap runs its first link.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class BoxCollider;
class Button;
class ChatItem;
class PressTween;
class RichText;
class Sprite;

class RumorUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void SetRumor();
  // After the rest, the scroll starts.
  void Show();
  void AnimationEnd();
  void OnClicked();

 private:
  void StartScroll();
  float Distance() const;
  void Update() override;

  Ref<RichText> text;
  Ref<Node> moveObj;
  Ref<Sprite> bg;
  Ref<Button> uiItem;
  Ref<BoxCollider> collider;
  Ref<PressTween> tween;
  Ptr<ChatItem> item;
  bool animalEnd = false;
  float rumorTime = 0;
};

}  // namespace kelm
