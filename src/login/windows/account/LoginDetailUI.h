// The game's own account panel: it logs in or registers, and hides a switch between login servers behind a code word.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class LoginOwnedUI;
class LoginRegisterUI;
class sp2dUILabel;

namespace GlobalSettings {
// Typed as an account, in any case, it shows the switch. Followed by "=0", it hides it again.
inline std::string serverSwitchWord = "srvchg";
}  // namespace GlobalSettings

class LoginDetailUI : public Component {
 public:
  // Obeys the code word, and says whether the text held it.
  static bool ContainCmd(std::string_view text);
  // False for a blank text; for the code word, which is obeyed; and for a name against the rule of names or longer
  // than an account may be, which is refused with a message.
  static bool AcceptAccount(std::string_view text);
  // After a log-out: the next account is typed into empty fields.
  void ForgetAccount();
  // Selects a login server, by its place in the table.
  void BtnRetn(int index);

  static inline Ref<LoginDetailUI> mInst;

 private:
  void OnCreated() override;
  void OnShown() override;

  void ShowSwitch();
  void localBtn_OnClick();
  void registerBtn_OnClick();
  void btnGroup_OnChange(int selected);
  void RegisterRetn();
  void OwnedRetn();

  Ref<LoginRegisterUI> registerObj;
  Ref<Button> registerBtn;
  Ref<LoginOwnedUI> ownedObj;
  Ref<Button> localBtn;
  Ref<sp2dUILabel> BtnTxtObj;
};

}  // namespace kelm
