// The page of the account panel that registers a new account.
#pragma once

#include <string>
#include <string_view>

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
  // Starts the registration from the name typed on the login panel, when one was typed there.
  void CarryAccount(std::string_view account);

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
