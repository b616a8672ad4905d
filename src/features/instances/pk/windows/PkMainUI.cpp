/*
 * Lets the player look through the PK modes and send one request for the mode picked. A tab click
 * goes through SetModuleType, which decides which tabs are visible and whether the pick is
 * allowed, then HandlerModeType marks the tab and writes the mode's description. Nothing reaches
 * UIPkMgr until the pick is confirmed; m_mode holds the pick until then, while CurrentMode reads
 * the mode in force.
 */
#include "features/instances/pk/windows/PkMainUI.h"

#include "base/Format.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/instances/pk/UIPkMgr.h"
#include "features/instances/pk/windows/PkKillRankUI.h"
#include "features/instances/pk/windows/PkRuleUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/layout/UIGrid.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kTextKillValue = 1001016;
constexpr int kMsgNoGuild = 100505;
constexpr int kMsgNotInPrison = 100563;

constexpr int kCampButton = 0;
constexpr int kPeaceButton = 4;

PkMode CurrentMode() { return static_cast<PkMode>(UIPkMgr::Inst().mode()); }
// Tabs are numbered one below their modes, so mode 1 marks tab 0 and mode 5 marks tab 4. A mode of
// value 0 gives -1, which HandlerModeType takes as no tab to select.
int IndexOf(PkMode mode) { return static_cast<int>(mode) - 1; }

}  // namespace

COMPONENT(PkMainUI, IWin, FIELDS(kill, rule, group, modeText, killValue),
          HANDLERS(OnclickCamp, OnclickUnion, OnclickKill, OnclickGoodAndEvil, OnclickPeace, OnclickSelectPkMode,
                   OnclickQuestion, OnclickRule, CloseUI));

bool PkMainUI::Init() {
  ShowKillValue();
  return IWin::Init();
}

void PkMainUI::ShowKillValue() {
  killValue->SetText(
      UIPkMgr::GetUiPkUIContentFromId(kTextKillValue, {ToText(GameData::playerProperty()->pkKillingValue)}));
}

void PkMainUI::Register() {
  IWin::Register();
  SetModuleType(CurrentMode());
  SetGray();
}

void PkMainUI::Open(const Ptr<IWinParam>& winParam) {
  ShowKillValue();
  IWin::Open(winParam);
  m_mode = CurrentMode();
  kill->SetEnable(false);
  rule->SetEnable(false);
  SetGray();
}

// Each opening starts afresh, as if the window were made anew.
void PkMainUI::Close() {
  // SetModuleType returns early when the mode is the one already held, so a value left here could
  // keep the next Register from refreshing the tabs and the description.
  m_mode = PkMode::None;
  m_index = -1;
  IWin::Close();
}

void PkMainUI::OnclickCamp() { SetModuleType(PkMode::Camp); }
void PkMainUI::OnclickUnion() { SetModuleType(PkMode::Union); }
void PkMainUI::OnclickKill() { SetModuleType(PkMode::Kill); }
void PkMainUI::OnclickGoodAndEvil() { SetModuleType(PkMode::GoodAndEvil); }
void PkMainUI::OnclickPeace() { SetModuleType(PkMode::Peace); }

void PkMainUI::SetModuleType(PkMode mode) {
  if (mode == m_mode) return;
  const Ptr<PlayerProperty> property = GameData::playerProperty();
  const List<Ref<Toggle>> buttons = group->Toggles();
  // Peace is for those without a camp, the camp's mode for those in one; but the mode in force keeps its tab, so
  // that a player who joined a camp in peace sees which mode is marked.
  const bool hasCamp = property->campID() != 0;
  const PkMode inForce = CurrentMode();
  // A player in a camp with Kill in force sees the camp tab and no peace tab; with Peace still in
  // force, both. The count is checked first because a group may hold fewer buttons.
  if (buttons.Count() > kPeaceButton) {
    buttons[kPeaceButton]->GetNode()->SetActive(!hasCamp || inForce == PkMode::Peace);
  }
  if (buttons.Count() > kCampButton) buttons[kCampButton]->GetNode()->SetActive(hasCamp || inForce == PkMode::Camp);
  // Runs after both tabs have been switched, so that the grid lays out the set now visible.
  if (const auto row = group->GetComponent<UIGrid>()) row->Reposition();
  // Without a guild the pick is refused before m_mode changes: the earlier tab is marked again,
  // and a confirm still acts on the earlier mode. While m_index is -1 there is no tab to go back
  // to.
  if (mode == PkMode::Union && property->unionID() == 0) {
    if (m_index >= 0) group->SetSelectedIndex(m_index);
    AlertMgr::Inst().ShowMsg(kMsgNoGuild);
    return;
  }
  m_mode = mode;
  HandlerModeType();
}

void PkMainUI::HandlerModeType() {
  m_index = IndexOf(m_mode);
  modeText->SetText(Utility::changeEnterString(UIPkMgr::GetPkModeDescription(static_cast<int>(m_mode))));
  if (m_index >= 0) group->SetSelectedIndex(m_index);
  SetGray();
}

// Looks at which off states are active at this moment, so HandlerModeType calls it after the
// selection has been set.
void PkMainUI::SetGray() {
  for (const Ref<Toggle>& button : group->Toggles()) {
    if (button->offState && button->offState->IsActiveSelf()) UIUtility::SetObjState(button->offState, true);
  }
}

void PkMainUI::OnclickSelectPkMode() {
  // Confirming the mode in force sends no request and leaves the window open.
  if (m_mode == CurrentMode()) return;
  if (SceneMgr::Inst().IsPrison()) {
    AlertMgr::Inst().ShowMsg(kMsgNotInPrison);
    m_mode = PkMode::Kill;
    group->SetSelectedIndex(IndexOf(PkMode::Kill));
    return;
  }
  UIPkMgr::Inst().RequestPkMode(m_mode);
  UIMgr::Inst().Close(WinID::Pk);
}

// This panel is opened through Init, which loads its lists as well as showing it; the rules panel
// fills itself in OnShown and needs only SetEnable.
void PkMainUI::OnclickQuestion() { kill->Init(); }

void PkMainUI::OnclickRule() { rule->SetEnable(true); }

void PkMainUI::CloseUI() { UIMgr::Inst().Close(WinID::Pk); }

}  // namespace kelm
