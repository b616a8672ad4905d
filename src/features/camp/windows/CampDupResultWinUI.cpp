/*
 * Shows the outcome of a duel or a war and counts down once a second until the player is taken
 * out. Open reads the parameter, fills the texts of both pages and reveals the one that matches
 * the result, then starts the count. The background click and the end of the count meet in Leave,
 * which picks the request by the kind of fight and closes the window.
 */
#include "features/camp/windows/CampDupResultWinUI.h"

#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/camp/CampDupResultWinParam.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// Rows of the dialogue texts.
constexpr int kDuelWinText = 14;
constexpr int kDuelWinChildText = 15;
constexpr int kDuelFailText = 16;
constexpr int kWarWinText = 17;
constexpr int kWarFailText = 18;
constexpr int kLeavingIn = 15;  // of the button texts: "xxx" seconds

std::string DialogueText(int row) {
  const auto text = ConfigMgr::GetUiCampChallengeDlgUICfg(row);
  return text ? text->notesContent : std::string();
}

}  // namespace

COMPONENT(CampDupResultWinUI, IWin, FIELDS(win, fail, winbtnTxt, failbtnTxt, winTxt, winChildTxt, failTxt),
          HANDLERS(bgBtn_OnClick));

void CampDupResultWinUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  param = Param<CampDupResultWinParam>();
  // A backTime of 0 means that the opener set none, and the count then starts at kBack.
  leftTime = param->backTime != 0 ? param->backTime : kBack;
  const bool war = param->resultType != 0;
  winChildTxt->GetNode()->SetActive(!war);
  if (war) {
    winTxt->SetText(DialogueText(kWarWinText));
    failTxt->SetText(DialogueText(kWarFailText));
  } else {
    winTxt->SetText(DialogueText(kDuelWinText));
    winChildTxt->SetText(DialogueText(kDuelWinChildText));
    failTxt->SetText(DialogueText(kDuelFailText));
  }
  win->SetActive(param->win);
  fail->SetActive(!param->win);
  ShowTime();
}

void CampDupResultWinUI::Close() { IWin::Close(); }

// Writes the texts before starting the timer, so the buttons carry the starting number from the
// outset.
void CampDupResultWinUI::ShowTime() {
  ShowButtonTexts();
  WhileShown::Of(this).Repeat(0, 1, {this, &CampDupResultWinUI::ShowLeftTime});
}

// Counts down before testing, so a leftTime of 2 becomes 1 and is shown, and the next call reaches
// 0 and leaves without ever showing 0.
void CampDupResultWinUI::ShowLeftTime() {
  --leftTime;
  if (leftTime <= 0) {
    Leave();
    return;
  }
  ShowButtonTexts();
}

void CampDupResultWinUI::bgBtn_OnClick() { Leave(); }

void CampDupResultWinUI::ShowButtonTexts() {
  const auto row = ConfigMgr::GetUiCampChallengeUICfg(kLeavingIn);
  const std::string text = Utility::getContentFromString(row ? row->notesContent : std::string(), leftTime);
  winbtnTxt->SetText(text);
  failbtnTxt->SetText(text);
}

// A war is left through the activity and a duel through the instance, so resultType must still be
// at hand when the count ends.
void CampDupResultWinUI::Leave() {
  if (param && param->resultType != 0) {
    ActivityMgr::Inst().RequestLeaveCampWar();
  } else {
    InstanceMgr::Inst().RequestInstanceLeave();
  }
  UIMgr::Inst().Close(WinID::CampDupResult);
}

}  // namespace kelm
