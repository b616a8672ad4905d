// The player's achievements, by kind: how far each has gone, the kinds' points and their reward boxes. Built from the
// tables at start-up and filled by the server's replies; the achievement page and the main screen's red points ask it.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/emblems/AchievementAssembleInfoItem.h"
#include "protocol/Forward.h"

namespace kelm {

class UIAchievementMgr : public ISingleton<UIAchievementMgr>, public IModule {
 public:
  enum class AchievementRetnType {
    AchievementDataChange = 0,
    AchievementReward = 1,     // obj: the kind
    AchievementRewardBox = 2,  // obj: the kind
    AchievementComplete = 3,
    AchievementUpdateRewardBoxState = 4,
  };
  // The one argument of every UI_Achievement_Event; read it during the call.
  class AchievementRetnObj : public Object {
   public:
    AchievementRetnType type = AchievementRetnType::AchievementDataChange;
    Any obj;
  };

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;

  void RequestAchiementData();
  void RequestAchievementReward(AchievementModuleType type, uint32_t id);
  void RequestAchievementBoxReward(uint32_t id);

  void ReceiveAchievementData(const ProtoBuf::GCGetAchievementInfoRsp& reply);
  void ReceiveUpdateAchievementData(const ProtoBuf::GCAchievementNotify& reply);
  void ReceiveAchievementReward(const ProtoBuf::GCGetAchievementRewardRsp& reply);
  void ReceiveAchievementBoxReward(const ProtoBuf::CGGetAchievementBoxRewardRsp& reply);

  AchievementAssembleDataLibrary& AchievementAssembleLib() { return achievementAssembleLib; }
  // Whether the kind's first finished achievement can be taken: its chain of earlier ones all taken.
  bool CanCollectAchievementToSingle(AchievementModuleType type) const;
  bool CanCollectAchievementToAll() const;
  // Finished first, then under way, then taken; with a link before without; shown before hidden; by id.
  static int SortByInfo(const Ptr<AchievementInfoItem>& a, const Ptr<AchievementInfoItem>& b);
  static int ConvertState(uint32_t state);
  static int ConvertLinkState(bool hasLink) { return hasLink ? 0 : 1; }
  void OnDataChagned();

  // The kind that the achievement page shows; the reward request takes its kind from here.
  AchievementModuleType AchievementType = static_cast<AchievementModuleType>(0);

 private:
  void Raise(AchievementRetnType type, Any obj);

  AchievementAssembleDataLibrary achievementAssembleLib;
  Ptr<AchievementRetnObj> retnObj = New<AchievementRetnObj>();
};

}  // namespace kelm
