/*
 * Fills one inbox row from a MailItem and keeps its marks in step with the selection. BindData
 * stores the mail and draws everything, taking the highlight from the manager's SelID. SetSelected
 * and SetUnSelected then change only the highlight and marks, without a new bind.
 */
#include "features/mail/windows/MailItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mail/MailItem.h"
#include "features/mail/MailMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr const char* iconType[] = {"youxiang_xinxi", "youxiang_fujian", "youxiang_xitong"};

std::string_view KindIcon(MailType type) {
  switch (type) {
    case MailType::Trade:
    case MailType::Pay:
    case MailType::Return:
      return iconType[1];
    case MailType::Normal:
      return iconType[0];
    case MailType::Player:
    case MailType::System:
      return iconType[2];
  }
  return "";
}

}  // namespace

COMPONENT(MailItemData, BaseItem, FIELDS(icon, redIcon, title, sender, attachment, bgsel, isRead));

void MailItemData::BindData(const Any& data) {
  item = Cast<MailItem>(data);
  mailID = item->mailID;
  title->SetText(item->title);
  sender->SetText(item->sendPlayerName);
  ShowMarks();
  redIcon->SetActive(!item->state);
  bgsel->SetActive(mailID == MailMgr::Inst().SelID);
  icon->SetSprite(KindIcon(item->mailType));
  BaseItem::BindData(data);
}

// At most one of the two marks shows. A read mail with an untaken attachment shows the attachment
// mark, and once that is taken the read mark replaces it. An unread mail without an attachment
// shows neither.
void MailItemData::ShowMarks() {
  attachment->SetActive(item->hasAttachment && !item->fetch);
  isRead->SetActive(item->state && (!item->hasAttachment || item->fetch));
}

void MailItemData::SetSelected() {
  bgsel->SetActive(true);
  BaseItem::SetSelected();
  // The details are on their way, and they will mark the mail read.
  redIcon->SetActive(false);
  // A row can be selected before any mail is bound to it, and ShowMarks reads item unchecked.
  if (item) ShowMarks();
}

void MailItemData::SetUnSelected() {
  BaseItem::SetUnSelected();
  bgsel->SetActive(false);
}

}  // namespace kelm
