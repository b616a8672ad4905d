// The single ladder: the solo stages of instance type 63, climbed in the order of their ids. The server says how far
// the player has come and keeps a pass record per layer; the ladder window and the main-screen entry read them here.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

struct DuplicateDuplicateConfig;

class SingleChallengeMgr : public ISingleton<SingleChallengeMgr> {
 public:
  static constexpr int kLadderType = 63;

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void ReqLadderInfo();
  void RecvRecordInfo(const Duplicate_SLadderPassInfoRsp& reply);
  void RevRecordUpdate(const Duplicate_NotifySLadderPassInfo& notice);
  void RecvLadderUpdate(const Duplicate_SingleLadderUpdateRsp& notice);
  // Also from the instance list that comes after entering the world, which raises nothing.
  void SetSingleLadder(const DupSingleLadderProto& ladder);

  // The stages in the order of their ids.
  const List<Row<DuplicateDuplicateConfig>>& TotalStages();
  // Whether the next stage exists and the player is of its level.
  bool GoNext();

  // The position of the next stage in TotalStages, which is the number passed; 0 before any ladder state.
  int SingleLayer() const;
  // The instance id of the stage that a won stage leads to: 0 when all are passed, and before any ladder state.
  int NextStage() const;
  bool HasLadder() const { return static_cast<bool>(SingleLadder); }
  // The stage at that position, or nothing.
  Row<DuplicateDuplicateConfig> StageAt(int index);
  // The holder of a layer's pass record, counted from 1; empty when there is none.
  const std::string* RecordOf(int layer) const { return LadderRecord.Find(layer); }

  Signal<> OnLadderUpdate;
  Signal<> OnRecordUpdate;
  Ptr<DupSingleLadderProto> SingleLadder;  // nothing until the first state
  Dict<int, std::string> LadderRecord;

 private:
  void StoreRecords(const MultDupPassInfoProto& records);

  List<Row<DuplicateDuplicateConfig>> sconfigs;
};

}  // namespace kelm
