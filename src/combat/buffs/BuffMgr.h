// Mirrors the server's buffs on all actors, and handles the other notices that buffs cause (BuffNotices.cpp).
// A "bag" is a row of the buff table: a set of effects. Each time one is put on an actor makes an instance.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class Buff;
struct SkillBuffConfig;

// The argument of Player_Buff_Update. Losing one of several stacks is an Add.
struct BuffAction {
  enum class BuffActionType { Add, Remove };

  BuffActionType ActionType = BuffActionType::Add;
  uint32_t BuffStateBagId = 0;
  uint64_t actorID = 0;
};

// What an actor's BUFFBagDict holds of one bag. All but the count is of its latest instance.
struct BuffInstData {
  uint32_t BuffStateBagId = 0;
  uint32_t BuffStateBagInstId = 0;
  uint64_t Duration = 0;  // Milliseconds, as is the delay.
  double InitTime = 0;    // Real time.
  uint64_t Delay = 0;
  int Num = 0;
};

class BuffMgr : public ISingleton<BuffMgr>, public IModule {
 public:
  // The effect types that the client acts on.
  enum BUFFSTATE {
    dizzy = 4,
    frozen = 5,
    Winding = 6,
    shield = 7,
    Invisible = 9,
    paralysis = 27,
    silent = 38,
    transfiguration = 44,
    breakInvisible = 55,
    chaos = 62,
  };

  bool UnInit() override;

  Row<SkillBuffConfig> GetBuffCfg(uint32_t buffStateBagId) const;

  // Times are milliseconds. A bag that the table lacks is ignored.
  void AddBuffStateBag(uint32_t instId, uint32_t bagId, uint64_t continuance, uint32_t delay,
                       const Ref<Actor>& receiver);
  void RemoveBuffStateBag(uint32_t instId, uint32_t bagId, uint64_t receiverId);
  // For an actor that is going: it tells nobody, and leaves the actor's bits alone.
  void RemoveActorBuff(const Ref<Actor>& receiver);
  // Whether a live buff keeps the receiver's ice.
  bool IceHeld(const Ref<Actor>& receiver) const;

  void OnBeginBuffBroadCast(const BuffBagDetailInfo& info);
  void OnEndBuffBroadCast(const BuffBagDetailInfo& info);
  void BuffListNotify(const CreatureBuffListRsp& reply);
  void OnBuffResultBroadCast(const UseBuffResult& result);
  void OnAiPlayIdleBroadCast(const AiPlayIdleInfo& info);
  void OnBuffReplaceNormalSkills(const BuffReplaceNormalSkills& notice);
  void OnNotifyUseMagicBallSkill(const NotifyUseMagicBallSkill& notice);
  void OnNotifyChangeBodyStart(const NotifyChangeBody& notice);
  void OnNotifyChangeBodyEnd(const NotifyChangeBody& notice);

 private:
  void AddBuff(uint32_t instId, uint32_t bagId, uint64_t continuance, uint32_t delay, const Ref<Actor>& receiver);
  // False if the bag is left with other stacks.
  bool DropStack(const Ref<Actor>& receiver, uint32_t bagId);

  Dict<uint32_t, Ptr<Buff>> mBuffInstId2Buff;
};

}  // namespace kelm
