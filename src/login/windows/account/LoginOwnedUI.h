// The page of the account panel that logs in with a name and a password.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/framework/screen/KeyboardToMove.h"

namespace kelm {

class Button;
class TextInput;

class LoginOwnedUI : public Component {
 public:
  using LoginOwnedRetn = Delegate<void()>;

  LoginOwnedRetn ownedRetn;

  // Empties the fields.
  void Clear();
  // The account name as typed so far.
  std::string Account() const;

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;

  void InitMove();
  void loginBtn_OnClick();
  void retnBtn_OnClick();

  Ref<TextInput> accountObj;
  Ref<TextInput> pwdObj;
  Ref<Button> retnBtn;
  Ref<Button> loginBtn;
  KeyboardToMove move;
};

}  // namespace kelm
