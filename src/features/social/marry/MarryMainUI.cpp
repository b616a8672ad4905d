/*
 * Shows a proposal and counts down to an automatic refusal. Open sets the time and starts a timer
 * that calls Tick; both buttons send the answer through MarryMgr and close the window. UnRegister
 * stops the timer.
 */
#include "features/social/marry/MarryMainUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/social/marry/MarryMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgProposal = 101024;
constexpr int kRowRefuseCaption = 8;

}  // namespace

COMPONENT(MarryMainUI, IWin, FIELDS(desc, cancel), HANDLERS(OKButton, CancelButton));

void MarryMainUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  timeleft = kAnswerSeconds;
  desc->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgProposal, MarryMgr::Inst().proposeName)));
  // Frees the timer of an earlier opening, as two would count down twice as fast.
  StopTick();
  m_tick = GameTimer::Inst().CreateTimer({this, &MarryMainUI::Tick}, 1, 1);
  // Shows 30 at once instead of after the first interval.
  Tick();
}

void MarryMainUI::UnRegister() { StopTick(); }

void MarryMainUI::StopTick() {
  if (m_tick) GameTimer::Inst().FreeTimer(m_tick);
}

// Writes the time before lowering it, so 0 is still displayed; that same call then refuses through
// CancelButton.
void MarryMainUI::Tick() {
  const auto row = ConfigMgr::GetUiMarriageCfg(kRowRefuseCaption);
  cancel->SetText(Utility::getContentFromString(row ? row->notesContent : std::string(), timeleft));
  if (timeleft != 0) {
    --timeleft;
    return;
  }
  StopTick();
  CancelButton();
}

void MarryMainUI::OKButton() {
  MarryMgr::Inst().RequestAgree(true);
  UIMgr::Inst().Close(WinID::Marry);
}

void MarryMainUI::CancelButton() {
  MarryMgr::Inst().RequestAgree(false);
  UIMgr::Inst().Close(WinID::Marry);
}

}  // namespace kelm
