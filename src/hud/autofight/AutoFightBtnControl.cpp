/*
 * Switches between the start and stop buttons of the automatic fight and forwards their clicks to
 * AutoFightSetMgr. OnCreated connects the clicks and reads from a constant the scenes that have no
 * such buttons. Update then derives what is shown from the current scene and the fight's state, so
 * the click handlers need not touch the buttons themselves.
 */
#include "hud/autofight/AutoFightBtnControl.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "config/tables/Constant.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/Unlocks.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kConstMapsWithoutAutoFight = 130100264;

void Show(const List<Ref<Button>>& buttons, bool shown) {
  for (const Ref<Button>& button : buttons) button->SetActive(shown);
}

}  // namespace

COMPONENT(AutoFightBtnControl, Component, FIELDS(m_setBtns, m_onBtns, m_offBtns), HANDLERS(AutoFightSetBtnClick));

void AutoFightBtnControl::OnCreated() {
  for (const Ref<Button>& button : m_onBtns) button->clicked += {this, &AutoFightBtnControl::OnAutoFightBtn};
  for (const Ref<Button>& button : m_offBtns) button->clicked += {this, &AutoFightBtnControl::OffAutoFightBtn};
  // Without the row the list stays empty, and the buttons are allowed in every scene. A text that
  // splits into 12, 0 and 15 leaves 12 and 15.
  if (const auto row = ConfigMgr::GetConstantConstantCfg(kConstMapsWithoutAutoFight)) {
    // A piece that is no number names no scene.
    noBtnScenes = Utility::SplitToInts(row->stringdata).Where([](int scene) { return scene != 0; });
  }
}

bool AutoFightBtnControl::CanShowAutoFightBtn() const { return !noBtnScenes.Contains(SceneMgr::Inst().m_sceneID); }

void AutoFightBtnControl::Update() {
  const bool allowed = CanShowAutoFightBtn();
  const bool runs = FightHelper::Inst().InIntelligenceFight();
  Show(m_setBtns, allowed);
  // For an allowed scene exactly one of these two groups is shown. For a listed scene both are
  // hidden, along with the settings buttons.
  Show(m_onBtns, allowed && runs);
  Show(m_offBtns, allowed && !runs);
}

void AutoFightBtnControl::OnAutoFightBtn() { AutoFightSetMgr::Inst().StopAutoFight(); }

void AutoFightBtnControl::OffAutoFightBtn() { AutoFightSetMgr::Inst().StartAutoFight(); }

void AutoFightBtnControl::AutoFightSetBtnClick() {
  // While the function is locked, the window stays closed and no tracking event is sent.
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_FIGHT_HELP)) return;
  UIMgr::Inst().Open(WinID::AutoFightSet);
  VorskSDKManager::Inst().track().NormalTrack("HuntSetting");
}

}  // namespace kelm
