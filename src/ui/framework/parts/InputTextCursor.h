// Turns the short keys off while its text input is on screen, and can put a mark after the text in place of the caret.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class TextInput;

class InputTextCursor : public Component {
 public:
  // Whether any is shown.
  static bool IsInputKey();

 private:
  void OnShown() override;
  void OnStarted() override;
  void LateUpdate() override;
  void OnHidden() override;
  void textInputClick();
  void AnyPress(const Ref<Button>& pressed);

  static inline int m_shownCount = 0;
  Ref<TextInput> textInput;
  std::string cursor;  // The mark. Without one, the input keeps its own caret.
  bool isSelected = false;
  std::string m_marked;  // What the label showed when it last got the mark.
};

}  // namespace kelm
