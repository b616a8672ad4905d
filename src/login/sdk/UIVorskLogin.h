// The window of the publisher's account service: login, registration and forgotten password.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TextInput;

class UIVorskLogin : public Component {
 public:
  // The values are indices into panels, so a new entry needs its node at the same position in that
  // list.
  enum class PanelID { Login, Register, Forgot };

  void ShowPanel(PanelID id);

 private:
  void OnShown() override;
  void OnClickLogin();
  void OnClickFB();
  void OnClickGoogle();
  void OnClickIOS();
  // Only switches to the registration panel; ClickRegister is what sends the form.
  void OnClickRegister();
  void OnClickForgot();
  void ClickCloseLogin();
  void ClickRegister();
  void ClickCloseRegister();
  void ClickSend();
  void ClickCloseForgot();
  void helpbtn();

  List<Ref<Node>> panels;  // By PanelID.
  Ref<Node> googlebtn;
  Ref<Node> iosbtn;
  // OnClickLogin reads the l_ fields, ClickRegister the r_ fields and ClickSend f_email.
  Ref<TextInput> l_uid;
  Ref<TextInput> l_pwd;
  Ref<TextInput> r_uid;
  Ref<TextInput> r_email;
  Ref<TextInput> r_phone;
  Ref<TextInput> r_pwd;
  Ref<TextInput> r_rpwd;
  Ref<TextInput> f_email;
  Ref<Node> help;
};

}  // namespace kelm
