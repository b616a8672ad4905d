// The dialog that dissolves the guild once the player has typed its confirmation phrase exactly.
#pragma once

#include <string>

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class TextInput;
class sp2dUILabel;

class GuildDissolveDialog : public SBasePanel {
 public:
  void Jurisdiction();
  void OnTextChange(const Ref<TextInput>& input);
  void ConfirmEvent();

  Ref<sp2dUILabel> LName;
  Ref<TextInput> IConfirm;
  Ref<Button> BConfirm;

 protected:
  void Initialize() override;
  void InitComponent() override;
  void LateShow() override;

 private:
  // The phrase that must be typed.
  static std::string Phrase();
  void SetConfirmable(bool confirmable);

  std::string StrName;  // the name label's own text, which is its format
};

}  // namespace kelm
