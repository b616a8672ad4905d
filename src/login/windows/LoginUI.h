// The root window of the login scene. It switches between the account, server and role views, and offers the login
// buttons of the sales channel.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class LoginDetailUI;
class LoginNoticeUI;
class LoginSrvUI;
class RoleCreateMainUI;
class sp2dUILabel;
class UIVorskLogin;
enum class LoginEventType;

class LoginUI : public IWin {
 public:
  // Preference keys. The second is followed by the number of a login kind.
  static constexpr const char* loginPlatform = "qq_loginPlatform";
  static constexpr const char* loginKoreaPlatform = "Korea_loginPlatform_";

  static void SetEnterLogin(int platform, bool isLogin);
  static bool IsEnterLogin(int platform);

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void SetUI(bool isSDK);
  // For the back key: closes the news or the list of servers, whichever is shown, and says whether one was.
  bool CloseInnerPanel();
  void LoginDeal(LoginEventType type);
  // The login of the Korean channels: 1 as a guest, 2 with Google, 3 with Naver.
  void Login(int platform);
  void EnterLogin(int platform);

 private:
  void OnStarted() override;
  void Register() override;
  void UnRegister() override;

  void AttachButtons();
  void ShowLoginView();
  void LoginEventRes(const Any& param);
  void LogicEnterRes();
  void RoleCreateRes();
  void RetnLogin();
  void ToLocalLogin();
  void NoticeCloseRetn();
  void LoginAsLastTime();
  void OfferLink(int platform);
  void OnPlatformLoggedIn(int platform);

  // There is no guest play without a platform's login: the tap says so, and points to the account.
  void guestBtn_OnClick();
  void registerBtn_OnClick();
  void sdkLoginBtn_OnClick();
  void qqLoginBtn_OnClick();
  void weixinLoginBtn_OnClick();
  void hanguoNimingBtn_OnClick();
  void hanguoGoogleBtn_OnClick();
  void hanguoNavBtn_OnClick();

  Ref<LoginSrvUI> loginSrvObj;
  Ref<LoginDetailUI> loginDetailObj;
  Ref<Node> loginObj;  // Holds the login buttons.
  Ref<Button> guestBtn;
  Ref<Button> registerBtn;
  Ref<Button> sdkLoginBtn;
  Ref<RoleCreateMainUI> roleCreateObj;
  Ref<Node> loginAllObj;  // All but the role view.
  Ref<sp2dUILabel> curVersionObj;
  Ref<sp2dUILabel> newVersionObj;
  Ref<LoginNoticeUI> noticeObj;
  Ref<Node> qqObj;
  Ref<Button> qqLoginBtn;
  Ref<Button> weixinLoginBtn;
  Ref<Node> hanguoObj;
  Ref<Button> hanguoGoogleBtn;
  Ref<Button> hanguoNavBtn;
  Ref<Button> hanguoNimingBtn;
  Ref<UIVorskLogin> vorsklogin;

  int loginType = 0;    // The kind of the Korean login that stands, or 0.
  bool mIsSDK = false;  // The channel logs in through its platform.
};

}  // namespace kelm
