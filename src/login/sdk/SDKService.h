// The one front to the sales channel's native layer: accounts, the store, role reports, sharing. As it stands it
// serves the developer channel, which has no such layer; each target has a subclass. The native side answers by
// calling the On... methods by name.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

// One purchase, as the store needs it.
struct StorePurchase {
  std::string productId;
  std::string productName;
  float amount = 0;
  float count = 1;
  std::string orderIdCom;
  std::string extParam;
};

struct RoleReport {
  std::string roleId;
  std::string roleName;
  std::string roleLevel;
  std::string serverId;
  std::string serverName;
  bool isCreateRole = false;
  uint32_t createTime = 0;
};

class SDKService : public Component {
 public:
  using LoginCallbackDelegate = Delegate<void(const Any&)>;
  using LogoutCallbackDelegate = Delegate<void()>;
  using t_scan_pay_cb = Delegate<void(const std::string& result, uint8_t platformType)>;

  static constexpr const char* SDKServiceObjName = "SDKService";
  // How a pay result is written.
  static constexpr uint8_t kStoreReceipt = 0;
  static constexpr uint8_t kJsonResult = 1;
  static constexpr int kPushNotifications = 1;
  static constexpr int kPushAtNight = 2;

  static SDKService& Instance();
  // Cuts what follows the last '}'.
  static std::string trimJson(std::string_view text);

  virtual void Init();
  virtual void Login(int platform);
  virtual void Logout();
  virtual void ExitSDK();
  virtual void EnterGame();
  virtual void CancelAccount();

  virtual void Purchase(const StorePurchase& purchase);
  virtual void LoginReceiptCheck();
  virtual void OnGamePayRsp(const GamePayRsp& rsp);
  virtual void MissingPay(const std::string& parma);
  void on_pay_callback(const std::string& rtn, uint8_t platformType);
  void PayRequest(const std::string& productIdentifier, const std::string& receipt, const std::string& extParam,
                  const std::string& transactionId);

  virtual void SubmitExtendData(const RoleReport& role);
  virtual void SubmitExtendData(const std::string& json);
  virtual void SubmitUserInfo(const std::string& json);

  virtual void ShowCenter(int pos);
  virtual void ScheduleNotification(const std::string& title, const std::string& message, const std::string& seconds,
                                    const std::string& notificationId);
  virtual void CanselNotification(const std::string& id);
  virtual void SetLight(float brightness);
  virtual void ShareImage(const std::string& path);

  virtual std::string getChannelName();
  virtual std::string getChannelVersion();
  virtual int getChannelType();
  virtual std::string getSDKVersion();
  virtual bool isChannelHasExitDialog();
  virtual std::string GetSDKInfo();

  // No target of ours offers these, but a channel's build may.
  virtual std::string GetLinkedList();
  virtual void CreateLink(int accountType);
  virtual void DeleteLink(int accountType);
  virtual void TrackData(int trackType, const std::string& trackValue);
  virtual void Coupon(const std::string& number);
  virtual std::string GetAllPushStatus();
  virtual void SetAllPushEnable(bool push, bool nightPush, bool adPush);
  virtual void SetPushEnable(bool enable);
  virtual void SetNightPushEnable(bool enable);
  virtual void SetAdPushEnable(bool enable);
  virtual void ShowPGS();
  virtual void UnlockAchievement(const std::string& achievementId);
  virtual void ShowNaverCafe();
  virtual void ShowCSWebView();

  bool CheckPushType(int type);
  bool CheckBindingType(int type);
  bool CheckBinding();

  // "status" or "status,channel".
  void OnInitCallback(const std::string& status);
  void OnLoginCallback(const std::string& json);
  void OnChangeLoginCallback(const std::string& json);
  void OnLogoutCallback(const std::string& text);
  void OnPayCallback(const std::string& rtn);
  void OnLogCallback(const std::string& text);
  void OnExitCallback(const std::string& text);
  void PurchaseFromQCode(const std::string& payData);
  void MemoryWarning(const std::string& text);
  void OnMessageTip(const std::string& text);
  void OnShareCallBack(const std::string& state);
  void OnSumbitCallback(const std::string& json);
  void OnLinkingCallback(const std::string& result);
  void OnCouponCallback(const std::string& text);
  void OnSetPushSuccess(const std::string& text);
  void OnCancelAccountSuccess(const std::string& text);

  // Pays another device's order. `onResult` gets the store's result in place of our own payment flow.
  void PurchaseScanned(const std::string& payData, t_scan_pay_cb onResult);

  static inline bool IsInit = false;
  static inline t_scan_pay_cb scan_pay_callback;  // Set only while a scanned code is being paid.

  LoginCallbackDelegate onLoginCallback;
  LogoutCallbackDelegate onLogoutCallback;
  Delegate<void()> ToLocalLogin;
  Delegate<void()> LoginBindCallback;  // Runs in place of the server login, on the channels that pass logins through.
  bool isChangeLogin = false;
  bool isLogin = false;
  int curLinkType = 0;

 protected:
  void OnCreated() override;

 private:
  void ShowPackageUpdate();

  static inline Ref<SDKService> g_service;

  // Of a purchase that the server has yet to confirm.
  std::string orderString;
  std::string productId;
};

}  // namespace kelm
