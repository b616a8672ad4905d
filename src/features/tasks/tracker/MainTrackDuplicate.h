// The tracker's row for the current step of a dungeon's pursuit: the server drives a chain of steps, each with its own
// conditions. The row always leads the tracker, and while it is selected in a dungeon that runs by itself, the step's
// first unfinished condition is run every half second.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "features/tasks/kinds/interfaceTaskComplexData.h"

namespace ProtoBuf {
class DupTaskProto;
}

namespace kelm {

struct TaskComplex;
class MainTrackerData;

class MainTrackDuplicate : public interfaceTaskComplexData {
 public:
  static constexpr int kTrackerRow = 610120007;  // the tracker table's row of dungeon steps

  static MainTrackDuplicate& Inst();

  // The dungeon's step, or nothing when there is none.
  void setNetData(const ProtoBuf::DupTaskProto* p);
  // The frame's step, when the tracker has no update of its own pending.
  void Update();
  // Runs the first unfinished condition; the row's selection.
  void Dotracker(const Ptr<MainTrackerData>& entry);
  Ptr<TaskComplex> GetNeedTrackLogic() const;
  void execMainTracker(bool g);
  void init();
  void reset();

  List<Ptr<TaskComplex>> needConds;  // in the server's order, reused from step to step
  Ptr<MainTrackerData> mainTracker;
  bool isAutoFight = false;

 private:
  bool _init = false;
  double _t = 0;  // the earliest time of the next automatic step
};

}  // namespace kelm
