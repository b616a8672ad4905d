/*
 * Runs the mail window and its two pages. Open trims and sorts the mailbox, resets the selection,
 * and shows the inbox or, for a letter to someone, the write page. Tab changes go through
 * GroupChange, which checks the sending unlock and binds the inbox each time it is shown.
 */
#include "features/mail/windows/MailUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/guides/Unlocks.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/mail/windows/MailRecieve.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/mail/write/MailWrite.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kMsgMailboxFull = 100813;
constexpr int kInbox = 0;
constexpr int kWritePage = 1;

}  // namespace

COMPONENT(MailUI, IWin, FIELDS(recieve, write, group), HANDLERS(CloseBtn, GroupChange, WriteButtonClick));

void MailUI::Open(const Ptr<IWinParam>& winParam) {
  // No parameter is fine, but one of another type is a caller's mistake and fails at once.
  if (winParam && !As<WinMailParam>(winParam)) {
    const IWinParam& given = *winParam;
    Fail("the mail window is opened with a {0}", TypeName(typeid(given)));
  }
  IWin::Open(winParam);
  MailMgr& mails = MailMgr::Inst();
  const Ptr<MailLibrary> library = mails.MailInfo();
  if (library->GetItemCount() >= MailMgr::kMaxMailNum) {
    // Sorting newest first puts the oldest mails at the end, where the trim removes them. With 103
    // mails the last 3 go; with exactly 100 none go, but the warning still shows.
    mails.MailSort();
    while (library->GetItemCount() > MailMgr::kMaxMailNum) library->mList.RemoveLast();
    AlertMgr::Inst().ShowMsg(kMsgMailboxFull);
  }
  library->SortItem();
  // This must come before the inbox is bound, since its BindData selects the first mail only when
  // SelID is -1.
  mails.SelID = -1;
  if (group->SelectedIndex() != kInbox) {
    group->SetSelectedIndex(kInbox);  // which shows and binds the inbox
  } else {
    ShowPage(kInbox);
    recieve->BindData();
  }
  // A letter to someone opens on the write page with the addressee filled in, where sending is unlocked.
  const Ptr<WinMailParam> param = As<WinMailParam>(winParam);
  if (param && param->write) {
    group->SetSelectedIndex(kWritePage);
    // GroupChange sends the tab back to the inbox while sending is locked, so the index is read
    // again before the addressee is filled in.
    if (group->SelectedIndex() == kWritePage) write->SetData(param->targetName, param->target);
  }
}

void MailUI::CloseBtn() { UIMgr::Inst().Close(WinID::Mail); }

void MailUI::GroupChange(const Ref<ToggleGroup>& changed) {
  const int index = changed->SelectedIndex();
  if (index == kWritePage &&
      !Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SEND_MAIL)) {
    // Setting the tab back runs GroupChange once more for the inbox, which shows and binds it, so
    // nothing is left to do here.
    changed->SetSelectedIndex(kInbox);
    return;
  }
  ShowPage(index);
  if (index == kInbox) recieve->BindData();
}

void MailUI::WriteButtonClick() { ShowPage(kWritePage); }

void MailUI::ShowPage(int index) {
  recieve->SetActive(index == kInbox);
  write->SetActive(index == kWritePage);
}

}  // namespace kelm
