/*
 * Runs the inbox page: it binds the mail list, follows the selection and turns button clicks into
 * mail requests. The manager's SelID is the shared link, since the list writes it, the right pane
 * reads it and the buttons act on it. Replies come back as refresh events, and RefreshData decides
 * from their type whether to redraw the list, the pane or both.
 */
#include "features/mail/windows/MailRecieve.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/mail/windows/MailRecieveRightUI.h"
#include "features/mail/windows/MailUI.h"
#include "features/mail/windows/WinMailParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kMsgPay = 100642;
constexpr int kMsgCannotDelete = 100695;
constexpr int kMsgKeptAttachment = 100814;
constexpr int kMsgKeptUnread = 100815;
constexpr int kMsgNothingToTake = 100816;

using Retn = MailMgr::MailRetnType;

MailMgr& Mails() { return MailMgr::Inst(); }

Ptr<MailItem> Selected() { return Mails().MailInfo()->Find(Mails().SelID); }

}  // namespace

COMPONENT(MailRecieve, Component, FIELDS(container, mailCount, none, rightObj),
          HANDLERS(Delete, Replay, Pay, Back, Collect, ClearMail, OneKeyRecieve));

void MailRecieve::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_MailRefresh_Event, {this, &MailRecieve::RefreshData});
}

void MailRecieve::OnHidden() {
  Component::OnHidden();
  StopSound();
  // Clearing the selection makes the next BindData start from the first mail again.
  Mails().SelID = -1;
}

void MailRecieve::StopSound() {
  if (audio) AudioMgr::Inst().Remove(audio, true);
  audio = nullptr;
}

// With no selection yet, the first mail is taken and both container indexes are set to 0.
// Otherwise the selected mail's index is looked up anew, because mails added or removed since the
// last bind may have moved it.
void MailRecieve::BindData() {
  const Ptr<MailLibrary> library = Mails().MailInfo();
  if (library->GetItemCount() > 0) {
    if (Mails().SelID == -1) {
      Mails().SelID = library->GetItemAtIndex(0)->mailID;
      container->selIndex = 0;
      container->clickSelIndex = 0;
    } else {
      container->clickSelIndex = library->IndexOf(Mails().SelID);
      container->selIndex = -1;
    }
  }
  container->m_selIndexRes += {this, &MailRecieve::MailIndexRes};
  container->BindData(library->mList);
  container->Show();
  mailCount->SetText(Format("{0}/{1}", library->GetItemCount(), kMaxMailNum));
  const bool empty = library->GetItemCount() == 0;
  none->SetActive(empty);
  // An empty list has no row to report a selection, so the pane is told from here to show its
  // empty view.
  if (empty) rightObj->BindData();
}

void MailRecieve::SelectedMail() { rightObj->BindData(); }

// SelID must be set before the pane is bound, because the pane finds its mail through it. The pane
// first shows what the list already knows. The details requested last arrive as a MailInfo event,
// which draws it again.
void MailRecieve::MailIndexRes(int, const Any& data) {
  const Ptr<MailItem> mail = As<MailItem>(data);
  if (!mail) return;
  StopSound();
  audio = AudioMgr::Inst().PlayAudioUI(selectMailAudio);
  Mails().SelID = mail->mailID;
  rightObj->BindData();
  Mails().RequestMailInfo(Mails().SelID);
}

void MailRecieve::RefreshData(const Any& retn) {
  const Ptr<MailMgr::MailRetnObj> change = As<MailMgr::MailRetnObj>(retn);
  if (!change) return;
  // Taking attachments alters both the row marks and the pane's buttons, so both are redrawn.
  // Details of one mail redraw the pane alone, and deletions and new mail rebind the list.
  switch (change->type) {
    case Retn::Recieve:
    case Retn::AllRecieve:
      BindData();
      SelectedMail();
      break;
    case Retn::MailInfo:
      SelectedMail();
      break;
    case Retn::DelMail:
    case Retn::Notify:
      BindData();
      break;
    default:
      break;
  }
}

void MailRecieve::Delete() {
  if (Mails().VerifyDelMail(Mails().SelID)) {
    Mails().RequestDelMail({Mails().SelID});
  } else {
    AlertMgr::Inst().ShowMsg(kMsgCannotDelete);
  }
}

void MailRecieve::RequestDelete(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) Mails().RequestDelMail({Mails().SelID});
}

void MailRecieve::Replay() {
  const Ptr<MailItem> mail = Selected();
  if (!mail || mail->mailType == MailType::System) return;
  const auto param = New<WinMailParam>();
  param->write = true;
  param->target = mail->sendPlayerID;
  param->targetName = mail->sendPlayerName;
  // An open mail window is handed the parameter directly, and its Open moves to the write page
  // with the addressee filled in. Without one, UIMgr opens the window with the same parameter.
  if (const Ref<MailUI> window = UIMgr::Inst().GetWin<MailUI>(WinID::Mail)) {
    window->Open(param);
  } else {
    UIMgr::Inst().Open(WinID::Mail, param);
  }
}

void MailRecieve::Pay() {
  const Ptr<MailItem> mail = Selected();
  if (!mail) return;
  // A received trade mail knows no price (no reply carries one), so the question usually names none.
  std::string price;
  if (mail->trade == MailTradeType::Gold) price = Utility::getCoinRichText(mail->tradeValue, CurrencyType::Gold);
  if (mail->trade == MailTradeType::Diamond) price = Utility::getCoinRichText(mail->tradeValue, CurrencyType::Diamond);
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgPay, {this, &MailRecieve::PayAnswer}, price, mail->sendPlayerName);
}

void MailRecieve::PayAnswer(AlertReturnType answer) {
  // Paying for a trade mail sends the same request as collecting an attachment; only the question
  // beforehand differs.
  if (answer == AlertReturnType::OK) Mails().RequestAttachMail(Mails().SelID);
}

void MailRecieve::Back() { Mails().RequestRefuseMail(Mails().SelID); }

void MailRecieve::Collect() { Mails().RequestAttachMail(Mails().SelID); }

void MailRecieve::ClearMail() {
  List<int32_t> ids;
  for (const Ptr<MailItem>& mail : Mails().MailInfo()->mList) ids.Add(mail->mailID);
  int kept = 0;
  // Walking from the end keeps the remaining indexes valid when RemoveAt shifts later ids down.
  // With states 0, 2, 1 the last two ids are removed, kept becomes 1 and then 2, and only the
  // first id is sent for deletion.
  for (int i = ids.Count() - 1; i >= 0; --i) {
    const int state = Mails().DelMailState(ids[i]);
    if (state == 0) continue;
    ids.RemoveAt(i);
    // The larger state wins, so when both unread mails and untaken attachments were kept, only the
    // unread message is shown.
    kept = std::max(kept, state);
  }
  if (kept == 2) AlertMgr::Inst().ShowMsg(kMsgKeptUnread);
  if (kept == 1) AlertMgr::Inst().ShowMsg(kMsgKeptAttachment);
  Mails().RequestDelMail(ids);
}

void MailRecieve::OneKeyRecieve() {
  // This is the same test that shows a row's attachment mark, so the request goes out only if some
  // mail in the list carries that mark.
  const bool anything =
      Mails().MailInfo()->mList.Exists([](const Ptr<MailItem>& mail) { return mail->hasAttachment && !mail->fetch; });
  if (anything) {
    Mails().RequestAllAttachMail();
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNothingToTake);
  }
}

}  // namespace kelm
