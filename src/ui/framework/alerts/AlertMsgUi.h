// The floating message: a line that fades in and out, and then hides itself.
#pragma once

#include <string_view>

#include "ui/framework/IWin.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class AlertMsgUi : public IWin {
 public:
  using AlertMsgUiCallback = Delegate<void()>;

  void Open(const Ptr<IWinParam>& winParam) override;
  // Does nothing: a message always lives out its time.
  void Close() override;
  bool Init() override;
  void Register() override;

  void Show(std::string_view content);
  void Hide();

  // After it has hidden.
  AlertMsgUiCallback callback;

 private:
  void Update() override;
  void Restart();
  void Fade();
  void KeepClear();

  Ref<sp2dUILabel> txtMesh;
  Ref<Sprite> damageSpriteObj;  // These two fade.
  Ref<sp2dUILabel> damageLabelObj;
  List<Ref<Node>> m_slotRows;  // of the main screen, found as the message shows

  double m_age = 0;   // seconds shown, as its frames count them; a double, so that 90 frames of 1/30 s make 3 s
  float m_life = 3;   // seconds, by the length of its text
  float m_homeY = 0;  // where its template puts it
};

}  // namespace kelm
