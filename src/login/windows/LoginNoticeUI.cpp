/*
 * Shows the login announcements as a list, with the text of the selected one beside it. Show fills
 * the list and asks for entry 0; the list's selection signal then brings SelIndexRes, which marks
 * the entry as read and fills in the title, time and sections. The ids read are kept in
 * Preferences, where both the window and the list items look them up, so the "NEW" mark stays away
 * at later showings.
 */
#include "login/windows/LoginNoticeUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Login.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "login/wwwLoad.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr float kBottomMargin = 10;
constexpr int kNewMark = 1;                // "NEW": it says nothing once the announcement has been read
constexpr char kReadKey[] = "noticeread";  // the ids of the announcements read, joined by ","

bool WasRead(int announcementId) {
  // The ids are compared as whole numbers: with "3,17" stored, 3 and 17 count as read but 1 does
  // not.
  for (const std::string& id : Split(Preferences::GetString(kReadKey), ',')) {
    if (ParseInt(id) == announcementId) return true;
  }
  return false;
}

void MarkRead(int announcementId) {
  // Keeps an id from being stored twice, as this runs at every selection.
  if (WasRead(announcementId)) return;
  const std::string read = Preferences::GetString(kReadKey);
  // The first id is stored without a comma; after that, "3,17" and 20 give "3,17,20".
  Preferences::SetString(kReadKey, read.empty() ? ToText(announcementId) : Format("{0},{1}", read, announcementId));
}

List<Row<LoginAnnouncementConfig>> Announcements() {
  List<Row<LoginAnnouncementConfig>> rows;
  rows.AddAll(wwwLoad::Notices().configs());
  // The configured table only stands in when wwwLoad has no notices; the two are never mixed.
  if (rows.IsEmpty()) rows.AddAll(ConfigMgr::Inst().LoginAnnouncement.configs());
  return rows;
}

}  // namespace

COMPONENT(LoginNoticeUI, IWin, FIELDS(closeBtn, itemContainer, contentArea, titleObj, timeObj, contentObj));

bool LoginNoticeUI::Init() {
  closeBtn->clicked += {this, &LoginNoticeUI::closeBtn_OnClick};
  // Connected before Show fills the list, or the first selection would leave the text empty.
  itemContainer->m_selIndexRes += {this, &LoginNoticeUI::SelIndexRes};
  return true;
}

void LoginNoticeUI::Register() { Show(); }

void LoginNoticeUI::Show() { itemContainer->ShowNewItems(Announcements(), 0); }

void LoginNoticeUI::closeBtn_OnClick() { Close(); }

void LoginNoticeUI::Close() {
  SetActive(false);
  CloseRetn();
}

void LoginNoticeUI::SelIndexRes(int, const Any& entry) {
  const Ptr<LoginAnnouncementConfig> announcement = Cast<LoginAnnouncementConfig>(entry);
  // Read now, it is no longer new at the next showing.
  MarkRead(announcement->announcementId);
  titleObj->SetText(Utility::changeEnterString(announcement->title));
  timeObj->SetText(Utility::changeEnterString(announcement->time));

  List<Ptr<LoginAnnouncementContentConfig>> sections;
  for (const auto& section : announcement->content) {
    // A section without a title is left out, even if it has text.
    if (!section.title.empty()) sections.Add(New<LoginAnnouncementContentConfig>(section));
  }
  contentObj->ShowNewItems(sections, ItemContainer::kNone);

  // Measured only now, because the height depends on the texts and sections set above. A content
  // 340 high gives a length of 350.
  contentArea->SetContentLength(SubtreeBounds(*contentArea->contentContainer).size.y + kBottomMargin);
  // Back to the start, or the new text would open where the last one was scrolled to.
  contentArea->SetValue(0);
}

COMPONENT(NoticeListItemUI, BaseItem, FIELDS(typeObj, stateObj, titleObj, titleSelObj, selObj, unSelObj));

void NoticeListItemUI::BindData(const Any& data) {
  // The base must take the data first, since Data() and ShowMark below read it from there.
  BaseItem::BindData(data);
  const Ptr<LoginAnnouncementConfig> announcement = Data<LoginAnnouncementConfig>();
  typeObj->SetSprite(Format("denglu_jiaob{0}", announcement->type));
  ShowMark();

  const std::string title = Utility::changeEnterString(announcement->title);
  titleObj->SetText(title);
  titleSelObj->SetText(title);
}

// Leaves the mark as it is, so "NEW" can stay visible while the item is selected; SetUnSelected
// updates it.
void NoticeListItemUI::SetSelected() {
  ShowLook(true);
  BaseItem::SetSelected();
}

void NoticeListItemUI::SetUnSelected() {
  ShowLook(false);
  // Left after it was read, a new announcement is new no more.
  ShowMark();
  BaseItem::SetUnSelected();
}

void NoticeListItemUI::ShowMark() {
  const Ptr<LoginAnnouncementConfig> announcement = Data<LoginAnnouncementConfig>();
  // The item can be unselected before it has been given any data.
  if (!announcement) return;
  // Mark 0 shows nothing, mark 1 shows "denglu_you1" until the announcement is read, and mark 2
  // shows "denglu_you2" whether it is read or not.
  const bool marked =
      announcement->mark != 0 && !(announcement->mark == kNewMark && WasRead(announcement->announcementId));
  stateObj->SetActive(marked);
  if (marked) stateObj->SetSprite(Format("denglu_you{0}", announcement->mark));
}

void NoticeListItemUI::ShowLook(bool selected) {
  selObj->SetActive(selected);
  unSelObj->SetActive(!selected);
}

COMPONENT(NoticeContentItemUI, BaseItem, FIELDS(titleObj, contentObj));

void NoticeContentItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<LoginAnnouncementContentConfig> section = Data<LoginAnnouncementContentConfig>();
  titleObj->SetText(Utility::changeEnterString(section->title));
  contentObj->SetText(Utility::changeEnterString(section->text));
}

}  // namespace kelm
