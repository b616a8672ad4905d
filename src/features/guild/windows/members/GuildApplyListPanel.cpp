/*
 * Keeps a copy of the applicants on show and, beside it, one flag per row, joined by position.
 * Binding the list replaces both together; clicks and the all button then change only the flags,
 * which the rows read back to draw their ticks. Passing turns the ticked positions into the
 * applicants' own indexes for the request.
 */
#include "features/guild/windows/members/GuildApplyListPanel.h"

#include "base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(GuildApplyListPanel, Component, FIELDS(LIApply, BAll, BClean, BAllow),
          HANDLERS(AllEvent, CleanEvent, AllowApplyEvent));

namespace {

using Applicant = ProtoBuf::UnionApplyProto;

constexpr int kMsgNoMatch = 100492;

List<Applicant> AllApplicants() {
  const auto& all = GuildData::Inst().UnionAllApplyData;
  return all ? all->app_lst() : List<Applicant>();
}

List<Ptr<Applicant>> Cells(const List<Applicant>& applicants) {
  List<Ptr<Applicant>> cells;
  for (const Applicant& applicant : applicants) cells.Add(New<Applicant>(applicant));
  return cells;
}

}  // namespace

void GuildApplyListPanel::Init(std::optional<List<Applicant>> filterList) {
  m_shown = filterList ? std::move(*filterList) : AllApplicants();
  // The flags must be renewed before the rows are bound, because each row reads its flag while
  // binding.
  Flag = List<bool>();
  for (int i = 0; i < m_shown.Count(); ++i) Flag.Add(false);
  LIApply->m_selIndexRes += {this, &GuildApplyListPanel::ApplyListEvent};
  LIApply->selIndex = 0;
  LIApply->ShowNewItems(Cells(m_shown), ItemContainer::kNoneYet);
  Jurisdiction();
  Show();
}

void GuildApplyListPanel::Search(const std::string& name) {
  if (name.empty()) return Init();
  // A search runs over the whole stored list, not over the result of the search before it.
  List<Applicant> found;
  for (const Applicant& applicant : AllApplicants()) {
    if (Contains(applicant.name(), name)) found.Add(applicant);
  }
  // Asked before the move below, which leaves the list's content unspecified.
  const bool none = found.IsEmpty();
  Init(std::move(found));
  if (none) AlertMgr::Inst().ShowMsg(kMsgNoMatch);
}

void GuildApplyListPanel::ClearList() { Init(); }

void GuildApplyListPanel::Show() { SetActive(true); }

void GuildApplyListPanel::Hide() { SetActive(false); }

void GuildApplyListPanel::Jurisdiction() {}

void GuildApplyListPanel::ApplyListEvent(int row, const Any&) {
  if (Flag.HasIndex(row)) Flag[row] = !Flag[row];
}

void GuildApplyListPanel::AllEvent() {
  if (Flag.IsEmpty()) return;
  // One unticked row is enough to tick them all: yes, no, yes becomes three times yes, and the
  // next click clears all three.
  const bool allTicked = !Flag.Exists([](bool ticked) { return !ticked; });
  for (int i = 0; i < Flag.Count(); ++i) Flag[i] = !allTicked;
  LIApply->clickSelIndex = ItemContainer::kNoneYet;
  LIApply->ShowItems(Cells(m_shown));
}

void GuildApplyListPanel::AllowApplyEvent() {
  if (m_shown.IsEmpty()) return;
  List<int> passed;
  for (int i = 0; i < m_shown.Count() && i < Flag.Count(); ++i) {
    if (Flag[i]) passed.Add(m_shown[i].index());
  }
  if (!passed.IsEmpty()) GuildData::Inst().UnionPassApplyReq(passed);
}

void GuildApplyListPanel::CleanEvent() {
  // Rejecting concerns every stored applicant, so a search that shows nobody does not stop it.
  if (!AllApplicants().IsEmpty()) GuildData::Inst().UnionClearApplyReq();
}

}  // namespace kelm
