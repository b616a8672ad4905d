// The day's activities: each row with the player's progress, the activity points and their reward boxes, the
// activities the server closed early, the week's calendar, and the badges of what the player has not looked at yet.
// Changes are told with UI_Activity.
#pragma once

#include <cstdint>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/BoxInfoItem.h"
#include "features/activities/GeneralActivityActivityInfoItem.h"
#include "features/activities/GeneralActivityWeekDataLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class GeneralActivityMgr : public ISingleton<GeneralActivityMgr>, public IModule {
 public:
  static constexpr char kActivityIcon[] = "UI/Texture/GenerailActivity/";

  GeneralActivityMgr();

  bool Init() override;
  bool Reset() override;
  void Update() override;
  // At a new login: every badge is raised again and the early closings are forgotten.
  void Clear();
  // Looks for an instance that has opened since the badge was last written.
  void LevelUp(uint32_t level);
  // The player's instances have come.
  void InstanceRetn();

  // Reads both tables into the libraries; a row's item is kept across readings.
  void ReadGeneralActivityConfig();
  // Tells each row whose open or finished state changed, or every row with `isInit`.
  void ActivityUpdate(bool isInit);

  void RequestActivityInfo();
  void RequestRewardInfo(int index);
  void ActivityInfoRetn(const ProtoBuf::GCHuoYueDuInfoRsp& reply);
  void ActivityInfoNotify(const ProtoBuf::HuoYueDuUpdateNotify& notice);
  void ActivityFinishNotify(const ProtoBuf::ForwardFinishAct& notice);
  // Only for a reply that succeeded. It names no box: the one last asked for is taken.
  void ActivityRewardRsp(const ProtoBuf::GCHuoYueDuRewardRsp& reply);

  const Ptr<GeneralActivityActivityDataLibrary>& ActivityDataLib() const { return activityDataLib; }
  const Ptr<BoxDataLibrary>& BoxDataLib() const { return boxDataLib; }
  // Built anew at each read.
  const Ptr<GeneralActivityWeekDataLibrary>& WeekDataLib();

  // The server's entry of that row, or nothing.
  Ptr<ProtoBuf::HuoYueDuInfo> GetHuoYueDuInfo(int rowId) const;
  // The points at which the bar is full: the last box's.
  int totalActivity() const;
  bool IsRewradRecvd(int index) const;
  bool hasGift() const;
  bool hasOpen() const;
  bool isInTime(int activityId) const;
  // The server closed that activity's present opening early.
  bool isFinish(int activityId) const;

  bool IsNew() const;
  // Any value lowers the opening and the box badges.
  void SetIsNew(bool value);
  bool newOpen() const { return mNewOpen; }
  void SetNewOpen(bool value);
  bool newGift() const { return mNewGift; }
  void SetNewGift(bool value);
  bool hasNewInstance() const { return mNewInstance; }
  void SetHasNewInstance(bool value);

  uint32_t rewardBit = 0;
  uint32_t huoYuedu = 0;
  int rewardindex = 0;
  const std::string activityIcon = kActivityIcon;

 private:
  void ZeroTimeStart();
  bool IsOpenChange(int id, bool now);
  bool IsFinishChange(int id, bool now);
  void Dispatch(ActivityMgr::ActivityRetnType type, Any payload = {});
  // Entries of the progress list by row, so that the scan and the notices find a row's entries at once.
  void IndexProgress();

  double fStartTime = 0;
  Dict<int, bool> openDict;
  Dict<int, bool> finishDict;
  bool mNewOpen = true;
  bool mNewGift = true;
  bool mNewInstance = false;
  uint32_t lastLevel = 0;
  Ptr<List<Ptr<ProtoBuf::HuoYueDuInfo>>> huoYueduInfoList;  // nothing before the first reply
  Dict<uint32_t, List<Ptr<ProtoBuf::HuoYueDuInfo>>> progressByRow;
  Ptr<List<Ptr<ProtoBuf::ActForwardProto>>> finishActivityList;  // nothing before the first notice
  Ptr<GeneralActivityActivityDataLibrary> activityDataLib = New<GeneralActivityActivityDataLibrary>();
  Ptr<BoxDataLibrary> boxDataLib = New<BoxDataLibrary>();
  Ptr<GeneralActivityWeekDataLibrary> weekDataLib = New<GeneralActivityWeekDataLibrary>();
  Ptr<ActivityMgr::ActivityRetnObj> mRetnObj = New<ActivityMgr::ActivityRetnObj>();
};

}  // namespace kelm
