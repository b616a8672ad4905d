// The window in which the player sets up the automatic fight, and reads what it has gained.
#pragma once

#include <string>

#include "ui/framework/IWin.h"

namespace kelm {

class AutoFightPillUIItem;
class Button;
class CurrencyItemUI;
class DropDownListUIMgr;
class ListItemContainer;
class ScrollBar;
class Toggle;
class ToggleGroup;
class sp2dUILabel;

class AutoFightSetUIMgr : public IWin {
 public:
  // These refresh the window, if it has been made.
  static void UpdateUIAll();
  static void UpdateUITop();
  static void UpdateUILeft();
  static void ResetFightTargetss();
  static void UpdatePillSet();
  // Unlike the manager's stop, this writes no log entry.
  static void StopAutoFight();
  // The text of a sell option, or its number until the window has been made.
  static std::string GetSellQualityString(int option);

  bool Init() override;
  void Register() override;
  void Close() override;

 private:
  static void StopAll();

  void Update() override;
  void UpdateUIAllInfo();
  void UpdateUITopInfo();
  void UpdateUILeftInfo();
  void UpdataPillSet();
  void ShowThresholds();
  void LockSettingsWhileFighting();
  void ResetFightTargets();
  void Offer(DropDownListUIMgr& list, List<std::string> options, int chosen, Delegate<void(int)> onChosen);

  void FightAreaOpRetn(int index);
  void PickupOpRetn(int index);
  void SellOpRetn(int index);
  void FightTargetOpRetn(int index);
  void CloseAllDropBtn(int except);
  void OnHPbarChange();
  void OnMPbarChange();
  void OnDeathProgress();
  void OnPickUpPriority();
  void BarPressAudio();
  void OnClostBtn();

  static inline Ref<AutoFightSetUIMgr> script;

  Ref<sp2dUILabel> useTime;
  Ref<sp2dUILabel> totalExp;
  Ref<CurrencyItemUI> totalMoney;
  Ref<ListItemContainer> infoListContainer;

  // The hidden labels hold each list's options, separated by commas.
  Ref<DropDownListUIMgr> m_fightArea;
  Ref<sp2dUILabel> fightAreaMsg;
  Ref<DropDownListUIMgr> m_targets;
  Ref<sp2dUILabel> initMsg;  // "Any target".
  Ref<DropDownListUIMgr> m_pickups;
  Ref<sp2dUILabel> pickupMsg;
  Ref<DropDownListUIMgr> m_sells;
  Ref<sp2dUILabel> sellMsg;

  Ref<Toggle> m_deathProgress;
  Ref<ToggleGroup> m_pickupRule;
  Ref<ScrollBar> m_HPbar;
  Ref<sp2dUILabel> m_HPbarValue;
  Ref<AutoFightPillUIItem> m_hpPill;
  Ref<ScrollBar> m_MPbar;
  Ref<sp2dUILabel> m_MPbarValue;
  Ref<AutoFightPillUIItem> m_mpPill;

  Ref<Node> m_settings;  // Every button below it is locked while the automatic fight runs.
};

}  // namespace kelm
