/*
 * Keeps the player's ladder progress and the pass records as the server sends them, and joins them
 * with the stages in the instance table. Progress is a position in TotalStages, so the sorted list
 * gives it meaning. Ladder and record notices store first and raise their signal afterwards, so
 * listeners read the new state.
 */
#include "features/instances/ladder/SingleChallengeMgr.h"

#include "base/Text.h"
#include "config/tables/Duplicate.h"
#include "core/Log.h"
#include "net/GameNetWork.h"
#include "protocol/Instances.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

void SingleChallengeMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

void SingleChallengeMgr::ReqLadderInfo() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_SLadderPassInfoReq()); }

void SingleChallengeMgr::RecvRecordInfo(const Duplicate_SLadderPassInfoRsp& reply) {
  if (reply.has_pass_info()) StoreRecords(reply.pass_info());
}

void SingleChallengeMgr::RevRecordUpdate(const Duplicate_NotifySLadderPassInfo& notice) {
  if (notice.has_pass_info()) StoreRecords(notice.pass_info());
  OnRecordUpdate();
}

void SingleChallengeMgr::RecvLadderUpdate(const Duplicate_SingleLadderUpdateRsp& notice) {
  // A notice without a ladder stores an empty one, so HasLadder is true from then on.
  SetSingleLadder(notice.has_single_ladder() ? notice.single_ladder() : DupSingleLadderProto());
  OnLadderUpdate();
}

void SingleChallengeMgr::SetSingleLadder(const DupSingleLadderProto& ladder) {
  SingleLadder = New<DupSingleLadderProto>(ladder);
}

const List<Row<DuplicateDuplicateConfig>>& SingleChallengeMgr::TotalStages() {
  // Built on first use; an empty result is not remembered, so the table is read and the error
  // logged again on the next call.
  if (!sconfigs.IsEmpty()) return sconfigs;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->duplicateType == kLadderType) sconfigs.Add(row);
  }
  sconfigs.Sort([](const Row<DuplicateDuplicateConfig>& x, const Row<DuplicateDuplicateConfig>& y) {
    return x->duplicateID < y->duplicateID;
  });
  if (sconfigs.IsEmpty()) Log::Error("duplicate table error");
  return sconfigs;
}

bool SingleChallengeMgr::GoNext() {
  const int next = NextStage();
  if (next == 0) return false;
  const Row<DuplicateDuplicateConfig> stage =
      TotalStages().Find([&](const Row<DuplicateDuplicateConfig>& row) { return row->duplicateID == next; });
  // The limit is inclusive: for a stage of level 40, a player of 40 may go on and one of 39 may
  // not. An id without a ladder row also gives false.
  return stage && GameData::playerProperty()->level() >= static_cast<uint32_t>(stage->levelLimit);
}

int SingleChallengeMgr::SingleLayer() const { return SingleLadder ? SingleLadder->single_layer() : 0; }

int SingleChallengeMgr::NextStage() const { return SingleLadder ? static_cast<int>(SingleLadder->next_dup()) : 0; }

Row<DuplicateDuplicateConfig> SingleChallengeMgr::StageAt(int index) { return TotalStages().GetOr(index); }

// Records are merged: layers absent from the message keep the names they had.
void SingleChallengeMgr::StoreRecords(const MultDupPassInfoProto& records) {
  // A name is the server's bytes; a broken sequence must not reach the labels as it is.
  for (const DupPassInfoProto& record : records.info()) LadderRecord.Set(record.layer(), RepairUtf8(record.name()));
}

}  // namespace kelm
