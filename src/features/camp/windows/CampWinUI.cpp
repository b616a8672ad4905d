/*
 * Opens the camp window in a fixed order: the introduction if a change of camp is pending, then
 * three data requests, then the page that the opening parameter picks. The introduction's sound is
 * kept in `audio`, so that a second introduction or the closing of the window can stop it.
 */
#include "features/camp/windows/CampWinUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/camp/WinCampParam.h"
#include "features/camp/windows/CampTipsUI.h"
#include "features/camp/windows/CampUI.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(CampWinUI, IWin, FIELDS(camp, campTips), HANDLERS(CloseCampTips));

void CampWinUI::Open(const Ptr<IWinParam>& winParam) {
  CampUI::isOpen = true;
  IWin::Open(winParam);
  CampUI::isOpen = false;
  campTips->SetActive(false);
  CampMgr& camps = CampMgr::Inst();
  if (camps.LastCampID()) {
    // Cleared before the introduction is shown, so that the next opening goes without it.
    camps.SetLastCampID(false);
    campTips->SetActive(true);
    campTips->BindData();
    if (audio) AudioMgr::Inst().Remove(audio, true);
    audio = AudioMgr::Inst().PlayAudioUI(camps.CampID() == 1 ? campBrightAudio : campDarkAudio);
  }
  camps.CampInfoRequest();
  camps.CampHonorInfoRequset();
  camps.CampRankingInfoRequset(static_cast<int>(CampRankType::Level));
  camp->BindData();
  const auto param = As<WinCampParam>(winParam);
  // A missing parameter, or one of another type, leads to the main page too.
  if (param && param->page == 1) {
    camp->HonorClick();
  } else {
    camp->MainPageClick();
  }
}

void CampWinUI::Close() {
  CampUI::isOpen = false;
  if (audio) AudioMgr::Inst().Remove(audio, true);
  audio = nullptr;
  IWin::Close();
}

void CampWinUI::CloseCampTips() { campTips->SetActive(false); }

}  // namespace kelm
