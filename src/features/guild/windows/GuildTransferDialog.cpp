/*
 * Lists the vice-presidents from the hall data, keeps the chosen row and asks the server to
 * transfer the guild on confirmation. The choice lives in the static CurrentIndex, which the rows
 * compare with their own index to draw the tick.
 */
#include "features/guild/windows/GuildTransferDialog.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(GuildTransferDialog, SBasePanel, FIELDS(LI), HANDLERS(ConfirmEvent));

namespace {

using Vice = ProtoBuf::UnionViceSimpleProto;

// Copies each record into an object of its own, as the list holds its rows by pointer. Missing
// hall data gives an empty list.
List<Ptr<Vice>> Vices() {
  List<Ptr<Vice>> vices;
  const auto hall = GuildData::Inst().UnionHallData();
  if (!hall || !hall->has_vice()) return vices;
  for (const Vice& vice : hall->vice().vice_info()) vices.Add(New<Vice>(vice));
  return vices;
}

}  // namespace

void GuildTransferDialog::InitComponent() {
  // The static outlives the dialog, so a choice from an earlier opening has to be dropped here.
  CurrentIndex = kNoChoice;
  LI->m_selIndexRes += {this, &GuildTransferDialog::ListEvent};
  LI->selIndex = 0;
  LI->ShowNewItems(Vices(), ItemContainer::kNoneYet);
}

void GuildTransferDialog::ListEvent(int row, const Any&) {
  if (row == CurrentIndex) return;
  // Must change before ShowItems: binding the rows again runs their CheckFlag, which moves the
  // tick to the new row.
  CurrentIndex = row;
  LI->clickSelIndex = ItemContainer::kNoneYet;
  LI->ShowItems(Vices());
}

void GuildTransferDialog::ConfirmEvent() {
  // Nothing is sent and the dialog stays open while no row is chosen or the index no longer fits
  // the list.
  if (CurrentIndex == kNoChoice || !LI->m_ItemDatas.HasIndex(CurrentIndex)) return;
  const auto vice = As<Vice>(LI->m_ItemDatas[CurrentIndex]);
  if (!vice) return;
  GuildData::Inst().UnionTransReq(vice->cid());
  Hide();
}

void GuildTransferDialog::Jurisdiction() {}

}  // namespace kelm
