/*
 * Connects the buttons of the services page to SDKService and shows the state that the service
 * reports. Buttons and handlers are matched by position alone, through one table used for both
 * attaching and detaching. Other code refreshes the page through a static reference, set on
 * creation and cleared on destruction, without needing to know whether the page exists. Cancelling
 * the account is the one action here that waits for the player's confirmation.
 */
#include "features/settings/windows/OthersSettingUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/settings/SettingData.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {
namespace {

constexpr int kMsgReallyCancelAccount = 100977;
// Account types and push types are separate number sets that both begin at 1: the first go to the
// binding calls, the second to CheckPushType. kOn and kOff are positions in a switch, so on is 0.
constexpr int kGoogle = 1;
constexpr int kNaver = 2;
constexpr int kPush = 1;
constexpr int kNightPush = 2;
constexpr int kOn = 0;
constexpr int kOff = 1;

using Handler = void (OthersSettingUI::*)();

// In the order of m_btns.
constexpr Handler kHandlers[] = {
    &OthersSettingUI::OnCancelAccountBtn,    &OthersSettingUI::OnGoogleAccountBinding,
    &OthersSettingUI::OnNaverAccountBinding, &OthersSettingUI::OnCustomerService,
    &OthersSettingUI::OnEnablePush,          &OthersSettingUI::OnDisablePush,
    &OthersSettingUI::OnEnableNightPush,     &OthersSettingUI::OnDisableNightPush,
};

SDKService& Platform() { return SDKService::Instance(); }

}  // namespace

COMPONENT(OthersSettingUI, Component, FIELDS(m_pushSwitch, m_nightPushSwitch, m_btns));

void OthersSettingUI::OnCreated() {
  // The shorter of the two lists sets the limit: with six buttons only the first six handlers are
  // attached, and a ninth button would get none.
  const int count = std::min(m_btns.Count(), static_cast<int>(std::size(kHandlers)));
  for (int i = 0; i < count; ++i) m_btns[i]->clicked += {this, kHandlers[i]};
  if (!_script) _script = this;
}

void OthersSettingUI::OnDestroyed() {
  const int count = std::min(m_btns.Count(), static_cast<int>(std::size(kHandlers)));
  for (int i = 0; i < count; ++i) {
    if (m_btns[i]) m_btns[i]->clicked -= {this, kHandlers[i]};
  }
  _script = nullptr;
}

void OthersSettingUI::OnShown() { UpdateUIPanel(); }

void OthersSettingUI::UpdateUIInfo() {
  if (_script) _script->UpdateUIPanel();
}

void OthersSettingUI::UpdateUIPanel() {
  SDKService& platform = Platform();
  m_pushSwitch->SetSelectedIndex(platform.CheckPushType(kPush) ? kOn : kOff);
  m_nightPushSwitch->SetSelectedIndex(platform.CheckPushType(kNightPush) ? kOn : kOff);
  // A linked account's button is given the state false but must still take clicks, since pressing
  // it again is how the player unlinks.
  constexpr bool kStaysClickable = true;
  UIUtility::SetUIItemState(m_btns[1], !platform.CheckBindingType(kGoogle), kStaysClickable);
  UIUtility::SetUIItemState(m_btns[2], !platform.CheckBindingType(kNaver), kStaysClickable);

  SettingData& settings = SettingData::Inst();
  // Hands the stored push choices to the platform once, after readLoginTerm is set. readPushInfo
  // then keeps a later refresh from sending them again over what the player has switched since.
  if (settings.readLoginTerm && !settings.readPushInfo) {
    platform.SetAllPushEnable(settings.pushEnable, settings.nightPushEnable, settings.pushEnable);
    settings.readPushInfo = true;
  }
}

void OthersSettingUI::OnCancelAccountBtn() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReallyCancelAccount,
                        {this, &OthersSettingUI::OnCancelAccountAnswered});
}

void OthersSettingUI::OnCancelAccountAnswered(AlertReturnType answer) {
  // Any answer but OK leaves the account as it is.
  if (answer == AlertReturnType::OK) LoginMgr::Inst().RequestDelAccount();
}

void OthersSettingUI::OnGoogleAccountBinding() { ToggleLink(kGoogle); }

void OthersSettingUI::OnNaverAccountBinding() { ToggleLink(kNaver); }

// Asks the platform at each press instead of remembering the link, so the same button links an
// unlinked account and unlinks a linked one.
void OthersSettingUI::ToggleLink(int accountType) {
  if (Platform().CheckBindingType(accountType)) {
    Platform().DeleteLink(accountType);
  } else {
    Platform().CreateLink(accountType);
  }
}

void OthersSettingUI::OnCustomerService() { Platform().ShowCSWebView(); }

bool OthersSettingUI::NightPushOn() const { return m_nightPushSwitch->SelectedIndex() == kOn; }

// The call carries the night setting too, so the night switch's present position is passed along
// to keep it as the player left it.
void OthersSettingUI::OnEnablePush() { Platform().SetAllPushEnable(true, NightPushOn(), true); }

void OthersSettingUI::OnDisablePush() { Platform().SetAllPushEnable(false, NightPushOn(), false); }

void OthersSettingUI::OnEnableNightPush() { Platform().SetNightPushEnable(true); }

void OthersSettingUI::OnDisableNightPush() { Platform().SetNightPushEnable(false); }

}  // namespace kelm
