/*
 * Asks for the candidates when the window opens and draws them when the Vote news arrives. The
 * candidates themselves stay in CampMgr's library; the event only tells that it is time to read
 * them again.
 */
#include "features/camp/politics/CampVoteWin.h"

#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/camp/politics/CampTexts.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kNoCandidates = 19;

}  // namespace

COMPONENT(CampVoteWin, IWin, FIELDS(container, empty), HANDLERS(CloseBtn));

void CampVoteWin::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  CampMgr::Inst().ElectionRankRequest();
}

void CampVoteWin::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_CampRefresh_Event, {this, &CampVoteWin::RefreshData});
}

void CampVoteWin::RefreshData(const Any& obj) {
  const auto news = As<CampMgr::CampRetnObj>(obj);
  // News of other kinds comes by the same event, such as the Campaign news that the election
  // window waits for.
  if (!news || news->type != CampMgr::CampRetnType::Vote) return;
  const Ptr<CampVoteLibrary>& candidates = CampMgr::Inst().VoteLibrary();
  // Sorting has to come before ShowItems, which is handed the library's own list.
  candidates->SortItem();
  container->ShowItems(candidates->mList);
  const bool none = candidates->mList.IsEmpty();
  empty->GetNode()->SetActive(none);
  if (none) empty->SetText(Utility::getContentFromString(CampTexts::PageText(kNoCandidates), CampTexts::CampTitle()));
}

void CampVoteWin::CloseBtn() { UIMgr::Inst().Close(WinID::CampVote); }

}  // namespace kelm
