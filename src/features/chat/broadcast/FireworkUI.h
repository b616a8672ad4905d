// The firework strip: the sender's name and greeting scroll across it while the firework's screen effect plays; each
// queued firework follows the last at once, and an empty queue stops the effect and closes it.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class FireworkItem;
class RichText;
class Sprite;

class FireworkUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  void Register() override;

  void AnimationEnd();

 private:
  // The effect, the text and the start place of a firework.
  void SetFirework();
  void FirstScroll();
  void StartScroll();

  Ref<Node> m_moveObj;
  Ref<Sprite> m_bgSpr;
  Ref<RichText> text;
  Ptr<FireworkItem> fireworkItem;
  bool destroyFlag = false;
};

}  // namespace kelm
