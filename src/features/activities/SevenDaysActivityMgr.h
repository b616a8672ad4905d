// The seven-day goals: the event's days and their targets, built once from the tables, with what the server says of
// each goal, the overall progress and the progress boxes already taken. Every change is told with UI_SevenDays.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/activities/SevenDaysActivityLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;

class SevenDaysActivityMgr : public ISingleton<SevenDaysActivityMgr>, public IModule {
 public:
  enum class SevenDaysRetnType { Refresh, Count };

  // What every UI_SevenDays carries; the manager always sends Refresh.
  class SevenDaysRetnObj : public Object {
   public:
    SevenDaysRetnType type = SevenDaysRetnType::Refresh;
  };

  static constexpr int kGoldID = 180111002;
  static constexpr int kDiamondID = 180111030;
  static constexpr int kBindDiamondID = 180111029;
  static constexpr int kDays = 7;

  bool Init() override { return true; }
  bool UnInit() override { return true; }
  // A new login asks again, and forgets the boxes taken; the goals stay until a reply overwrites them.
  bool Reset() override;

  // Built from the tables on the first read, and never again.
  SevenDaysActivityLibrary& Lib();
  const SevenDaysActivityChildLibrary& ChildsLib() const { return childsLib; }
  const List<int>& GetAwardsList() const { return getAwardsList; }

  void AnalysisConfig();
  // The seven tab labels, today's marked while the event runs.
  const List<std::string>& GetDays();
  // The fixed content of a reward box, for the player's profession, sex and level.
  List<Ptr<BagItem>> GetBoxItemByConfig(int boxID) const;
  // The progress as a whole percentage, 0 while there is no total.
  int ProgressPercent() const;

  // The first request of a login; later calls send nothing until the next reset.
  void RequestDaysInfo();
  void RequestDaysAwards(int targetId, int chidId);
  void RequestGetAwards(int boxId);
  void ResponseDaysInfo(const ProtoBuf::GCQueryGoals7DaysInfoRsp& reply);
  void ResponseDaysAwards(const ProtoBuf::GCGetGoals7DaysAwardsRsp& reply);
  void DaysNotify(const ProtoBuf::GCGoals7DaysNotify& notice);
  void ResponseGetAwards(const ProtoBuf::GCGetGoals7DaysProAwardsRsp& reply);

  bool isOverdue = false;
  int currentDay = 1;
  int curProgress = 0;
  int totalProgress = 0;
  bool hasRequest = false;

 private:
  // Applies one goal's news; false when the target or the goal is not in the tables.
  bool Merge(const ProtoBuf::Goals7DaysInfo& info);
  void Dispatch();

  Ptr<SevenDaysActivityLibrary> lib;
  SevenDaysActivityChildLibrary childsLib;
  List<std::string> result;
  List<int> getAwardsList;
  Ptr<SevenDaysRetnObj> mRetnObj = New<SevenDaysRetnObj>();
};

}  // namespace kelm
