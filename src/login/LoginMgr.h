// Takes the player from an account to the world, back in after a lost connection, and out again. The connections
// themselves belong to LoginProcessor and LogicProcessor. Each group of methods names the file that defines it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "login/LoginAreaData.h"
#include "login/RoleData.h"
#include "net/transport/NetTypes.h"
#include "protocol/Forward.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class Any;
struct LoginServicerConfig;

using LoginCallbackDelegate = Delegate<void(const Any& result)>;

class LoginMgr : public ISingleton<LoginMgr>, public IModule {
 public:
  // A `stream` is the encoded account login reply.
  using LoginEnterRetn = Delegate<void(const std::string& stream, const std::string& extParam)>;
  using ExtentParamRetn = Delegate<void(const std::string& extParam)>;

  // A server that the account has played on from this device, with the character that it played.
  struct lastSrvData {
    int svrid = 0;
    int vocation = 0;
    int sex = 0;
    int level = 0;
    uint32_t time = 0;
    std::string loginid;
  };

  // The places in allLastTime and allLastData.
  enum Moment { kPlayerInfoReceived, kReconnectSent, kReconnectAnswered, kEquipmentReceived, kMomentCount };
  enum Mark { kConnectWasReset, kInstanceInfoReceived, kMarkCount };

  LoginMgr();

  // The account and its servers (LoginMgr.cpp).

  void RequestLogin(const std::string& name, const std::string& pwd);
  void RequestRegister(const std::string& name, const std::string& pwd);
  bool isOwnUser() const;
  std::string GetOwnUser() const;
  void SetVersionData();
  bool isOnPc() const;
  bool isOnPcAndNoChannel() const { return false; }

  // `extParam` is empty, or the hand-over text of the phone that has scanned our code.
  void AccountLogin(const std::string& stream, const std::string& extParam, ExtentParamRetn paramRetn, bool qRCode);
  void LoadLoginServer(const ClientLoginRsp& rspPack);
  void AccountLoginCB(const ClientLoginRsp& rspPack);
  void LoginOutTime();
  void ClearLoginData();

  const Ptr<kelm::LoginAreaLibaray>& LoginAreaLibaray() const { return m_loginAreaLibray; }
  const Ptr<RoleLibaray>& RoleLibrary() const { return m_roleLibrary; }
  const Ptr<RoleLibaray>& CreateRoleLibrary() const { return m_createRoleLibrary; }
  // The server that is selected on the login screen: at first, the first of the list.
  Ptr<LoginSrvData> CurServer();
  void SetCurServer(const Ptr<LoginSrvData>& value);
  // The server that is being entered or played.
  std::string CurSrvName() const;
  Row<LoginServicerConfig> CurSrvZone() const;
  Row<LoginServicerConfig> GetCurSrv(int srv) const;

  // What this device remembers (LastPlayed.cpp).

  std::string userDataID() const;
  // Oldest first.
  const List<lastSrvData>& GetLastSrvIdList();
  std::optional<lastSrvData> GetLastSrvId();
  void SetLastSrvId(int vocation, int sex, int level);
  void SetLastSrvId(int level);
  bool ContainsKey(int srvid) const;
  void Remove(int srvid);
  void SetSelRoleId(uint64_t roleId);
  uint64_t GetLastSelRoleId();
  // Whether the next start offers a choice of login servers.
  bool SrvChg() const;
  void SetSrvChg(bool value);

  // From the server list into the world (Entering.cpp).

  // Whether that server may be entered now. If not, the player is told why.
  bool RequestLoginEnter(int srv, bool isReset);
  void _RequestLoginEnter(int srv);
  // Hands this login over to a desktop client, once the player has agreed.
  void RequestLoginEnter(LoginEnterRetn loginEnterRetn);
  std::string GetSrvContent() const;
  std::string GetStringByTime(const std::string& time) const;
  void ToLogicMask();
  void LoginOutTimeCallback();
  void ResetLoginOutTime();
  void ResponseAccount(const ClientLoginGateRsp& rspPack);

  void RequestCreateRole(const std::string& roleName, int vocation, int gender);
  void RequestDelRole(uint64_t roleid);
  void RequestCancelDelRole(uint64_t roleid);
  void ResponseDelRole(uint64_t roleid);
  void ResponseCancelDelRole(uint64_t roleid);
  void RequestEnterRole(const Ptr<RoleData>& data);
  void RequestEnterRole(uint64_t roleid);
  void JudgeEnterGameOutTime();
  void EnterGameOutTime();
  void EnterWorldRetn();
  void ResponseEnterWorld(int mapid);

  void RequestDelAccount();
  void ResponseDelAccount(const CenterToClientDeleteAccountRsp& rspPack);
  void RequestCancelDelAccount();
  void ResponseCancelDelAccount(const LoginToClientDeleteAccountCancleRsp& rspPack);

  // Lost connections and logouts (Reconnecting.cpp). `isLogic` means the game connection, the only one that is
  // restored.

  void AlertNetErrorMessage(SessionCloseFlag flag, bool isLogic);
  void ConnnectError(bool isLogic);
  void LogicConnected();
  // True if the loss is being dealt with. Only `donow` makes a second attempt without asking the player.
  bool ReConnect(bool isLogic, bool donow);
  // True if the application was paused for too long, which ends the session.
  bool AppResume();
  // For the end of a resume, so that one pause is reported once.
  void ForgetPause();
  void ReconCallback();
  void ReconOutTime();
  void ReconnectOutTime();
  // Stops trying, and asks the player.
  void ReConnectLogic();
  void ReConnected();
  void ReconnectError();

  void ResponseLoginOut(const NotifyLogoutGame& rspPack);
  void ShowLoginOut();
  void AlertErrorMessage(ERetCode flag);
  // OK returns to the login scene.
  void AlertCallback(AlertReturnType retn);
  void ReGoToLoginScene(bool isChangeSceneSDKLoginOut);
  void ToLoginScene();
  void LoadSceneFinished();
  void ReLoginGame();

  // Telling the platform which role is played (sdk/RoleReports.cpp).

  void SDKInfoChg();
  void ZUVUzuduvOzud_360(const std::string& type);
  void ExtentParamSet(const std::string& param);
  void ExtParamFromQRCode(const std::string& param);
  const std::string& SDKExtentParam() const;
  bool QRLogin() const;

  std::string sname;
  std::string spwd;          // Never stored, and never sent from here.
  bool isFirstEnter = true;  // The login window has not been shown yet.
  const Ptr<LoginLastAccountLib> loginLastAccountLib = New<LoginLastAccountLib>();
  List<Row<LoginServicerConfig>> zones;  // The servers that this account may see.
  bool isInSrvLogin = true;              // On the login screen, and no role list has arrived.
  bool isRelogin = false;                // From the start of a login until the player information.
  int mCurSrvId = 0;
  uint64_t mRoleId = 0;
  bool isCreate = false;     // The role being entered is new.
  int refusedEntry = 0;      // The code with which the server refused the last role asked to be made or entered.
  int refusedLogin = 0;      // The code with which the server refused the account, since the last login began.
  std::string LastRoleName;  // Of the role deleted last.
  bool isLoginOut = false;   // The session is over for good.
  LOGOUT_FLAG loginFlag{};   // Why the server has ended it.
  bool IsReConnected = false;

  // For the developer console.
  std::array<uint32_t, kMomentCount> allLastTime{};
  std::array<uint32_t, kMarkCount> allLastData{};

 private:
  static constexpr int kMsgConnectionFailed = 100004;

  void StartOwnLogin(const std::string& name);
  void ReadHandOver(const std::string& extParam);
  void HandOver(LoginEnterRetn loginEnterRetn);
  // An alert with a text of the login screen's table.
  void ShowNote(int noteId, kelm::AlertCallback callback);
  // Disconnects, and shows that message, whose OK returns to the login scene.
  void GiveUp(int messageId);
  // Ends the connections, the busy indicator and the time-outs, so that nothing follows the alert that says why.
  void Disconnect();
  void DisarmTimeOuts();
  void OnRetryAnswered(AlertReturnType retn);
  // Starts a time-out anew, or ends it.
  void Arm(void (LoginMgr::*timeOut)(), float seconds);
  void Disarm(void (LoginMgr::*timeOut)());

  const Ptr<kelm::LoginAreaLibaray> m_loginAreaLibray = New<kelm::LoginAreaLibaray>();
  const Ptr<RoleLibaray> m_roleLibrary = New<RoleLibaray>();
  const Ptr<RoleLibaray> m_createRoleLibrary = New<RoleLibaray>();
  Ptr<LoginSrvData> curServer;
  int mSrv = 0;  // The server of the last entry check.
  List<lastSrvData> srvlist;

  std::string zoneStream;
  bool isQRCodeLogin = false;
  std::string sdkExtParam;     // The server's name, as the phone has handed it over.
  std::string sdkExtendParam;  // The role data that was handed to the phone last.
  ExtentParamRetn m_extentParam;

  int connectTimers = 0;     // Attempts since the last connection was made.
  bool m_isInBreak = false;  // From the first attempt until the session is restored.
  bool isResumeError = false;
  bool mIsChangeSceneSDKLoginOut = false;
};

}  // namespace kelm
