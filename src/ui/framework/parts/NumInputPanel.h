// An on-screen number keypad that edits the text of one label at a time: digits, delete and clear. The number is
// written with thousands separators, and the owner hears each change and the keypad's closing. While it is shown it
// has the keyboard: the digits type, Backspace deletes, and Return or Escape close it.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

// The value of one key: 0 to 9 a digit, 10 delete, 11 clear.
class NumInputValue : public Component {
 public:
  int32_t value = 0;
};

class NumInputPanel : public Component {
 public:
  using Action = Delegate<void()>;

  static constexpr int32_t kDelete = 10;
  static constexpr int32_t kClear = 11;
  // Nine digits at most.
  static constexpr size_t kMaxDigits = 9;

  // A new Show replaces the label and both actions; either action may be none.
  void Show(const Ref<sp2dUILabel>& label, Action changeAction, Action HideAction);
  // Also what a press beside the keys does, before it goes on to what it fell on.
  void Hide();
  void numClickEvent(const Ref<Button>& key);
  // The key of that value: a digit, kDelete or kClear.
  void Press(int32_t value);

  // The key at place k has the value k.
  List<Ref<Button>> Nums;
  // Where the keypad shows the number as it stands, above its keys: it may cover the label that it edits.
  Ref<sp2dUILabel> typed;

 private:
  void OnStarted() override;
  void OnHidden() override;
  void TakeKeyboard(bool taken);
  void ReadKeyboard();
  void OnPressComing(Vec2 point);
  bool OnKeys(Vec2 point) const;

  Ref<sp2dUILabel> _controlLabel;
  Action _changeAction;
  Action _HideAction;
  bool m_hasKeyboard = false;
  Vec2 m_keysLow{0};  // where the keys stand on the screen, while the keypad has the keyboard
  Vec2 m_keysHigh{0};
};

}  // namespace kelm
