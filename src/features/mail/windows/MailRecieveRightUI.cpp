/*
 * Draws the pane for the mail named by the manager's SelID, or an empty pane when there is none.
 * BindData picks the view and the buttons from the mail's kind, and the fetch flag decides which
 * of them are greyed. Views and buttons are reused between mails, so each bind must also undo what
 * the previous mail left behind.
 */
#include "features/mail/windows/MailRecieveRightUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailLibrary.h"
#include "features/mail/MailMgr.h"
#include "features/mail/windows/MailViews.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

using Kind = MailRecieveRightUI::MailButtonType;
using View = MailRecieveRightUI::MailShowType;

COMPONENT(MailRecieveRightUI, Component,
          FIELDS(noneObj, normalObj, tradeObj, systemObj, title, sender, buttons, buttonTable));

void MailRecieveRightUI::BindData() {
  const MailMgr& mails = MailMgr::Inst();
  const Ptr<MailItem> mail = mails.SelID == -1 ? nullptr : mails.MailInfo()->Find(mails.SelID);
  // Both no selection and an id that is not in the list end up here.
  if (!mail) {
    ShowMailType(View::None);
    noneObj->ShowData(New<MailItem>());
    // ShowData with a blank mail still writes a date line from its createTime, so that line is
    // emptied afterwards.
    noneObj->SetMailDataInfo("");
    title->SetText("");
    sender->SetText("");
    ButtonControl(nullptr);
    return;
  }
  title->SetText(mail->title);
  sender->SetText(mail->sendPlayerName);
  switch (mail->mailType) {
    case MailType::Trade: {
      ShowMailType(View::Trade);
      tradeObj->ShowData(mail);
      // A trade mail not yet taken offers Back and Pay. Once taken, Del replaces Back, and Pay
      // stays visible but greyed.
      const List<Kind> shown{mail->fetch ? Kind::Del : Kind::Back, Kind::Pay};
      ButtonControl(&shown);
      // Greying has to follow ButtonControl, which ungreys the buttons it shows.
      Grey(Kind::Pay, mail->fetch);
      break;
    }
    case MailType::Normal: {
      ShowMailType(View::Normal);
      normalObj->ShowData(mail);
      const List<Kind> shown{Kind::Del};
      ButtonControl(&shown);
      break;
    }
    case MailType::Player:
    case MailType::System: {
      ShowMailType(View::System);
      systemObj->ShowData(mail);
      List<Kind> shown{Kind::Del};
      if (mail->hasAttachment) shown.Add(Kind::Collect);
      ButtonControl(&shown);
      Grey(Kind::Collect, mail->fetch);
      break;
    }
    case MailType::Pay:
    case MailType::Return: {
      ShowMailType(View::Trade);
      tradeObj->ShowData(mail);
      // A mail with something attached offers Collect; one without offers Replay in its place.
      const Kind second = mail->hasAttachment ? Kind::Collect : Kind::Replay;
      const List<Kind> shown{Kind::Del, second};
      ButtonControl(&shown);
      Grey(second, mail->fetch);
      break;
    }
    default:
      break;
  }
}

void MailRecieveRightUI::ShowMailType(MailShowType type) {
  noneObj->SetActive(type == View::None);
  normalObj->SetActive(type == View::Normal);
  tradeObj->SetActive(type == View::Trade);
  systemObj->SetActive(type == View::System);
}

// First hides every button, then shows the listed ones by using the enum value as an index: Del
// and Collect activate buttons 4 and 3. A null list leaves them all hidden and returns before the
// table is laid out, and an index without a button is skipped.
void MailRecieveRightUI::ButtonControl(const List<MailButtonType>* types) {
  for (const Ref<Button>& button : buttons) button->SetActive(false);
  if (!types) return;
  for (const MailButtonType type : *types) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= buttons.Count()) continue;
    buttons[index]->SetActive(true);
    // A button greyed for another mail is usable again until this mail says otherwise.
    UIUtility::SetUIItemState(buttons[index], false);
  }
  buttonTable->Reposition();
}

// Indexes without the range check of ButtonControl, so buttons must have an entry for the given
// type.
void MailRecieveRightUI::Grey(MailButtonType type, bool grey) {
  UIUtility::SetUIItemState(buttons[static_cast<int>(type)], grey);
}

}  // namespace kelm
