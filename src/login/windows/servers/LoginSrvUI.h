// The server panel of the login window: it names the server that will be entered, enters it, and shows its queue.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class LoginSrvData;
class LoginSrvSelUI;
class sp2dUILabel;

class LoginSrvUI : public Component {
 public:
  // Closes the list of servers when it is shown, and says whether it was.
  bool CloseServerList();
  using LoginBtnRes = Delegate<void()>;

  void ShowData();
  void QuitWaiting();

  LoginBtnRes m_loginRes;  // Goes back to the account login.

 private:
  void OnStarted() override;
  void OnShown() override;

  static bool IsLoggedIn();
  static void AskToLogInFirst();
  void SetData();
  void LoginRes(const Any& param);
  void ShowQueue(uint32_t waitNum);
  void QueueCallback();
  void SrvSelCloseRetn();
  void ShowCodeEffect(bool shown);
  void EnterUnlessOutdated(int serverId);

  void noticeBtn_OnClick();
  void accountBtn_OnClick();
  void selSrvBtn_OnClick();
  void enterBtn_OnClick();
  void m_qrcodeBtn_OnClick();
  void qrCodeChgBtn_OnClick();

  Ref<Button> m_noticeBtn;
  Ref<Button> m_accountBtn;
  Ref<Button> m_selSrvBtn;
  Ref<Button> m_enterBtn;
  Ref<Button> m_qrcodeBtn;
  // The login by a phone's scan. A template may leave these five out.
  Ref<Node> qrCodeObj;
  Ref<Node> qrCodeShowObj;
  Ref<Node> qrCodeSuccessObj;
  Ref<Node> qrCodeEffObj;
  Ref<Button> qrCodeChgBtn;
  Ref<sp2dUILabel> m_arenaName;
  Ref<sp2dUILabel> m_srvName;
  Ref<sp2dUILabel> noSrvName;
  Ref<LoginSrvSelUI> m_srvSelObj;
  Ref<Node> m_waitingPanel;
  Ref<sp2dUILabel> m_waitingInfo;
  Ref<Node> noticeObj;

  Ptr<LoginSrvData> m_srvdata;
};

}  // namespace kelm
