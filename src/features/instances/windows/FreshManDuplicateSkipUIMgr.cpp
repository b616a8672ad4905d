/*
 * Puts the question into the window and hands the answer to NewDuplicateSkip::close: false from
 * the left button, true from the right.
 */
#include "features/instances/windows/FreshManDuplicateSkipUIMgr.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/NewDuplicateSkip.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgQuestion = 101037;

}  // namespace

COMPONENT(FreshManDuplicateSkipUIMgr, IWin, FIELDS(m_content, m_leftBtn, m_rightBtn), HANDLERS(OnLeftBtn, OnRightBtn));

bool FreshManDuplicateSkipUIMgr::Init() {
  m_content->SetText(Utility::getMsgContentFromId(kMsgQuestion));
  return IWin::Init();
}

// This answer needs no wait, so the window closes at once, before the answer is passed on.
void FreshManDuplicateSkipUIMgr::OnLeftBtn() {
  UIMgr::Inst().Close(WinID::FreshManDuplicateSkip);
  NewDuplicateSkip::close(false);
}

void FreshManDuplicateSkipUIMgr::OnRightBtn() { NewDuplicateSkip::close(true); }

}  // namespace kelm
