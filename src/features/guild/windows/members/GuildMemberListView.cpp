/*
 * Joins the member and applicant panels into one page with a shared search field. A tab click does
 * not switch the page itself but sends a request; Init, called with the type of the reply, then
 * binds that panel, hides the other and recolours the tabs. The type it stores decides later which
 * panel a search goes to.
 */
#include "features/guild/windows/members/GuildMemberListView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/windows/members/GuildApplyListPanel.h"
#include "features/guild/windows/members/GuildMemberListPanel.h"
#include "ui/widgets/UIUtility.h"

namespace kelm {

COMPONENT(GuildMemberListView, Component,
          FIELDS(VGuildMemberListPanel, VGuildApplyListPanel, BMemberList, BApplyList, LInputName, RedPointApply),
          HANDLERS(ShowMemberListEvent, ShowApplyListEvent, SearchEvent, ClearEvent, Back));

namespace {

constexpr const char* kTabChosen = "common_fenyeqian_1";
constexpr const char* kTabOther = "common_fenyeqian_2";

Ref<Sprite> SpriteOf(const Ref<Button>& button) { return button->GetNode()->GetComponent<Sprite>(); }

}  // namespace

void GuildMemberListView::Init(ListType type) {
  RedPointApply->SetActive(GuildData::Inst().ApplyRedPoint);
  CurrentListType = type;
  if (type == ListType::ApplyList) {
    ShowApplyList();
  } else {
    ShowMemberList();
  }
  // Runs last so that the rights are applied to the panel just bound.
  Jurisdiction();
  Show();
}

void GuildMemberListView::ShowMemberList() {
  VGuildMemberListPanel->Init();
  VGuildApplyListPanel->Hide();
  UIUtility::SetSpriteName(SpriteOf(BMemberList), kTabChosen);
  UIUtility::SetSpriteName(SpriteOf(BApplyList), kTabOther);
}

void GuildMemberListView::ShowApplyList() {
  VGuildMemberListPanel->Hide();
  VGuildApplyListPanel->Init();
  UIUtility::SetSpriteName(SpriteOf(BMemberList), kTabOther);
  UIUtility::SetSpriteName(SpriteOf(BApplyList), kTabChosen);
}

void GuildMemberListView::Show() { SetActive(true); }

void GuildMemberListView::Hide() { SetActive(false); }

void GuildMemberListView::Jurisdiction() {
  // Without the right to admit newcomers the player does not see the applicant tab at all.
  BApplyList->GetNode()->SetActive(GuildData::Inst().Has(GuildData::Jurisdiction::admitNewcomer));
  VGuildMemberListPanel->Jurisdiction();
  VGuildApplyListPanel->Jurisdiction();
}

void GuildMemberListView::ClearApplyList() { VGuildApplyListPanel->ClearList(); }

void GuildMemberListView::ReFreshMemberList() { VGuildMemberListPanel->ReFresh(); }

void GuildMemberListView::Back() {
  Hide();
  GuildData::Inst().UnionHallReq();
}

void GuildMemberListView::ShowMemberListEvent() { GuildData::Inst().UnionMemberListReq(); }

// Opening the applicants counts as having seen them. The shared flag is cleared first, then this
// page's point, and the refresh call follows so that it finds the flag already down.
void GuildMemberListView::ShowApplyListEvent() {
  GuildData& guilds = GuildData::Inst();
  guilds.ApplyRedPoint = false;
  RedPointApply->SetActive(false);
  guilds.CallRefreshRedPoint();
  guilds.UnionApplyListReq();
}

void GuildMemberListView::SearchEvent() {
  const std::string name = LInputName->GetText();
  if (CurrentListType == ListType::ApplyList) {
    VGuildApplyListPanel->Search(name);
  } else {
    VGuildMemberListPanel->Search(name);
  }
}

// Empties the field only; the list stays narrowed until the next search, which with an empty name
// shows everything.
void GuildMemberListView::ClearEvent() { LInputName->SetText(""); }

}  // namespace kelm
