// A stack of named interface states, some of which exclude others. It has nothing to do with the window stack, and
// its numbers are not window ids.
#pragma once

#include "base/Dict.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/state/MutexStack.h"

namespace kelm {

enum class enumUIState {
  Login,
  Main,
  Bag,
  MapUI,
  Task,
  Instance,
  Chat,
  InstanceResult,
  DuplicateMain,
  Equip,
  Social,
  Camp,
  Pk,
  Mail,
  Achievement,
  LifeSkill,
  Mall,
  Guild,
  Activity,
  Guide,
  Notice,
  AuctionHouse,
  Pet,
  FindTeam,
  CreateTeam,
  Treasure,
  Ranking,
  Arena,
  MakeSkill,
  GuildCoffers,
  GuildSupplies,
  ArenaResult,
  Query,
  Welfare,
  UIFashion,
  KillingActivity,
  PlagueActivity,
  PlagueResult,
  UIBottleSet,
  WorldBoss,
  HornInput,
  CampDupResult,
  SevenDays,
  Operate,
  Purchase,
  SystemSetting,
  AutoFightSet,
  Package,
  FirstRecharge,
  TodayLimit,
  Poster,
  NPCShop,
  SocietyShop,
  CampShop,
  Surface,
  Number,
};

using UIStateCallBack = Delegate<void(enumPhase phase, enumUIState state)>;

class UIState : public ISingleton<UIState>, public IModule {
 public:
  UIState();

  // The lowest state that may not stay beneath the new one leaves, with all above it.
  void SetUIState(enumUIState state);
  void PopUIState();
  void ExitUIState(enumUIState state, bool cleartop = true);
  // -1 when there is none.
  int TopUIState() const;
  bool ContainUIState(enumUIState state) const;

  // These three tell no listener.
  void ReSetUIState();
  void StoreUIState();
  void RestoreUIState();

  void AddStateListener(enumUIState state, const UIStateCallBack& callback);
  void RemoveStateListener(enumUIState state, const UIStateCallBack& callback);

  bool Reset() override;
  bool UnInit() override;

 private:
  void StateChangeCallBack(int state, enumPhase phase);

  MutexStack m_pMutexStack;
  MutexStack m_pMutexStackLast;
  Dict<enumUIState, List<UIStateCallBack>> m_listUIStateListener;
};

}  // namespace kelm
