// The settings page of the platform's services: linked accounts, customer service, cancelling the account, and the
// switches of push notices. It keeps nothing itself: it asks the platform each time it is shown.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class Button;
class ToggleGroup;

class OthersSettingUI : public Component {
 public:
  // Refreshes the page, if it exists.
  static void UpdateUIInfo();

  void UpdateUIPanel();
  void OnCancelAccountBtn();
  void OnGoogleAccountBinding();
  void OnNaverAccountBinding();
  void OnCustomerService();
  void OnEnablePush();
  void OnDisablePush();
  void OnEnableNightPush();
  void OnDisableNightPush();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;

  void OnCancelAccountAnswered(AlertReturnType answer);
  void ToggleLink(int accountType);
  bool NightPushOn() const;

  static inline Ref<OthersSettingUI> _script;

  Ref<ToggleGroup> m_pushSwitch;       // 0 on, 1 off.
  Ref<ToggleGroup> m_nightPushSwitch;  // The same.
  // Cancel the account, link Google, link Naver, customer service, push on and off, night push on and off.
  List<Ref<Button>> m_btns;
};

}  // namespace kelm
