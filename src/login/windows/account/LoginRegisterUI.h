// The page of the account panel that registers a new account.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class TextInput;
class Toggle;

class LoginRegisterUI : public Component {
 public:
  using LoginRegisterRetn = Delegate<void()>;

  LoginRegisterRetn registerRetn;

  // Empties the fields.
  void Clear();

 private:
  void OnStarted() override;
  void registerBtn_OnClick();
  void retnBtn_OnClick();

  Ref<TextInput> accountObj;
  Ref<TextInput> pwdObj;
  Ref<Toggle> toggleBtn;  // The agreement. Registering does not depend on it.
  Ref<Button> retnBtn;
  Ref<Button> registerBtn;
};

}  // namespace kelm
