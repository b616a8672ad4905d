/*
 * Runs the window where the automatic fight is set up and its results are shown. Register fills
 * the drop-down lists and controls from SettingData, and each handler writes its choice back
 * there, except the target, which goes to AutoFightSetMgr. The static methods reach the open
 * window through script and skip the display when there is none, so fight code can call them at
 * any time. Most of the display is pulled: the thresholds on each Update, the rest when an update
 * method is called.
 */
#include "hud/autofight/AutoFightSetUIMgr.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/autofight/FightHelper.h"
#include "config/tables/Monster.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagMgr.h"
#include "features/settings/SettingData.h"
#include "hud/autofight/AutoFightCells.h"
#include "hud/autofight/DropDownListUIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kSoundSlider = 580140008;
// CloseAllDropBtn spares the list whose m_Index it is given, so no list may use this value if
// Close is to reset all four.
constexpr int kNoList = 0;
// Of BottleSetData's quick slots.
constexpr int kManaSlot = 0;
constexpr int kHealthSlot = 1;
constexpr float kLockedAlpha = 0.45f;

AutoFightSetMgr& Manager() { return AutoFightSetMgr::Inst(); }

SettingData& Settings() { return SettingData::Inst(); }

// The label's text holds the options, separated by commas. The position of a piece is the index
// that the handlers receive, so reordering the text changes what a stored setting means.
List<std::string> OptionsIn(const sp2dUILabel& label) { return List<std::string>(Split(label.GetText(), ',')); }

std::string MonsterName(int configId) {
  // A monster without a row is still listed, under its id.
  const auto row = ConfigMgr::GetMonsterMonsterCfg(configId);
  return row ? row->monsterName : ToText(configId);
}

void ShowThreshold(ScrollBar& bar, sp2dUILabel& label, float threshold) {
  bar.SetValue(threshold);
  // The setting is a fraction and the label shows percent, so 0.53 is shown as 53.
  label.SetText(ToText(RoundToInt(threshold * 100)));
}

// In whole percent, and neither never nor always.
float ThresholdOf(const ScrollBar& bar) {
  // Without the allowance, a bar that is set to 0.53 would read as 52.
  constexpr float kAllowance = 0.001f;
  // A bar at 0.537 gives 53.701, which is cut to 53 and stored as 0.53. The ends give 0.01 and
  // 0.99.
  return Clamp(TruncateToInt(bar.Value() * 100 + kAllowance), 1, 99) / 100.0f;
}

}  // namespace

COMPONENT(AutoFightSetUIMgr, IWin,
          FIELDS(useTime, totalExp, totalMoney, infoListContainer, m_fightArea, fightAreaMsg, m_targets, initMsg,
                 m_pickups, pickupMsg, m_sells, sellMsg, m_deathProgress, m_pickupRule, m_HPbar, m_HPbarValue, m_hpPill,
                 m_MPbar, m_MPbarValue, m_mpPill, m_settings),
          HANDLERS(OnClostBtn, OnHPbarChange, OnMPbarChange, OnDeathProgress, OnPickUpPriority));

void AutoFightSetUIMgr::UpdateUIAll() {
  if (script) script->UpdateUIAllInfo();
}

void AutoFightSetUIMgr::UpdateUITop() {
  if (script) script->UpdateUITopInfo();
}

void AutoFightSetUIMgr::UpdateUILeft() {
  if (script) script->UpdateUILeftInfo();
}

void AutoFightSetUIMgr::ResetFightTargetss() {
  if (script) script->ResetFightTargets();
}

void AutoFightSetUIMgr::UpdatePillSet() {
  if (script) script->UpdataPillSet();
}

void AutoFightSetUIMgr::StopAutoFight() {
  StopAll();
  // StopAll leaves this flag alone, so a caller that wants the fight to be resumed later uses
  // StopAll instead.
  Manager().isBackToAutofight = false;
}

void AutoFightSetUIMgr::StopAll() {
  FightHelper::Inst().StopPlayerAutoFight();
  PlayerAction::Stop_mapfind(true, true);
  PlayerAction::Stop_task(true, false);
  // The display comes after the stops, because LockSettingsWhileFighting asks whether the fight
  // still runs.
  UpdateUIAll();
  ResetFightTargetss();
}

std::string AutoFightSetUIMgr::GetSellQualityString(int option) {
  // Without a window there is no label to read the names from, and the option's number is returned
  // as text. An index outside the options gives the same.
  return script ? OptionsIn(*script->sellMsg).GetOr(option, ToText(option)) : ToText(option);
}

bool AutoFightSetUIMgr::Init() {
  if (!script) script = this;
  for (const Ref<ScrollBar>& bar : {m_HPbar, m_MPbar}) {
    // The thumb and the track are separate controls, so both need the handler for a press anywhere
    // on the bar to sound.
    bar->thumb->down += {this, &AutoFightSetUIMgr::BarPressAudio};
    bar->track->down += {this, &AutoFightSetUIMgr::BarPressAudio};
  }
  return true;
}

void AutoFightSetUIMgr::Register() {
  const SettingData& settings = Settings();
  Offer(*m_fightArea, OptionsIn(*fightAreaMsg), settings.fightArea, {this, &AutoFightSetUIMgr::FightAreaOpRetn});
  Offer(*m_pickups, OptionsIn(*pickupMsg), settings.pickupItemLevel, {this, &AutoFightSetUIMgr::PickupOpRetn});
  // This list runs from the best quality downwards, against the stored value. If the best were 4,
  // a stored 3 would be index 1, and SellOpRetn would turn index 1 back into 3.
  Offer(*m_sells, OptionsIn(*sellMsg), AutoFightSetMgr::kBestSellQuality - settings.sellEquipQuality,
        {this, &AutoFightSetUIMgr::SellOpRetn});
  ResetFightTargets();
  m_deathProgress->SetOn(settings.reliveToAutoFight);
  m_pickupRule->SetSelectedIndex(settings.pickupPriority);
  ShowThresholds();
  UpdateUIAllInfo();
}

void AutoFightSetUIMgr::Close() {
  CloseAllDropBtn(kNoList);
  IWin::Close();
}

void AutoFightSetUIMgr::OnClostBtn() { CloseWindow(); }

// The lists.

void AutoFightSetUIMgr::Offer(DropDownListUIMgr& list, List<std::string> options, int chosen,
                              Delegate<void(int)> onChosen) {
  // The options go in before the choice, which is an index into them. The last delegate lets a
  // list close the others and name itself as the one to spare.
  list.BindData({std::move(options), std::move(onChosen), {this, &AutoFightSetUIMgr::CloseAllDropBtn}});
  list.SetSelectedItem(chosen);
}

void AutoFightSetUIMgr::ResetFightTargets() {
  // A reference to the manager's own list, which FightTargetOpRetn reads by the same index. It
  // must stay parallel to targetNames.
  List<int>& targets = Manager().targetLists;
  targets.Clear();
  if (GameData::player()) FightHelper::Inst().GetNearbyMonsterDict(targets);
  List<std::string> targetNames{initMsg->GetText()};
  for (const int configId : targets) targetNames.Add(MonsterName(configId));
  // Entry 0 stands for no particular monster and pairs with the text of initMsg. It goes in after
  // the names are made, or it would be looked up as a monster. Ids 501 and 502 become 0, 501, 502,
  // so index 2 picks 502.
  targets.Insert(0, 0);

  // A target that is no longer nearby is not found, and the choice falls back to entry 0.
  const int chosen = std::max(targets.IndexOf(Manager().selectTargetId), 0);
  // Stores the choice at once, so that a vanished target does not stay selected behind the list.
  FightTargetOpRetn(chosen);
  Offer(*m_targets, targetNames, chosen, {this, &AutoFightSetUIMgr::FightTargetOpRetn});
}

void AutoFightSetUIMgr::FightAreaOpRetn(int index) {
  Settings().fightArea = index;
  // The new area is stored first, and then the monsters are gathered again and the target list is
  // rebuilt.
  ResetFightTargets();
}

void AutoFightSetUIMgr::PickupOpRetn(int index) { Settings().pickupItemLevel = index; }

void AutoFightSetUIMgr::SellOpRetn(int index) {
  Settings().sellEquipQuality = AutoFightSetMgr::kBestSellQuality - index;
}

void AutoFightSetUIMgr::FightTargetOpRetn(int index) { Manager().selectTargetId = Manager().targetLists.GetOr(index); }

void AutoFightSetUIMgr::CloseAllDropBtn(int except) {
  for (const Ref<DropDownListUIMgr>& list : {m_fightArea, m_targets, m_pickups, m_sells}) {
    if (list->m_Index != except) list->Reset();
  }
}

// The other settings.

void AutoFightSetUIMgr::Update() { ShowThresholds(); }

void AutoFightSetUIMgr::ShowThresholds() {
  ShowThreshold(*m_HPbar, *m_HPbarValue, Settings().recoveryHPvalue);
  ShowThreshold(*m_MPbar, *m_MPbarValue, Settings().recoveryMPvalue);
}

void AutoFightSetUIMgr::OnHPbarChange() { Settings().recoveryHPvalue = ThresholdOf(*m_HPbar); }

void AutoFightSetUIMgr::OnMPbarChange() { Settings().recoveryMPvalue = ThresholdOf(*m_MPbar); }

void AutoFightSetUIMgr::BarPressAudio() { AudioMgr::Inst().PlayAudioUI(kSoundSlider); }

void AutoFightSetUIMgr::OnDeathProgress() { Settings().reliveToAutoFight = m_deathProgress->IsOn(); }

void AutoFightSetUIMgr::OnPickUpPriority() { Settings().pickupPriority = m_pickupRule->SelectedIndex(); }

// What is shown.

void AutoFightSetUIMgr::UpdateUIAllInfo() {
  UpdateUITopInfo();
  UpdateUILeftInfo();
  // This also locks or unlocks the settings, so a full refresh needs no call of its own for that.
  UpdataPillSet();
}

void AutoFightSetUIMgr::LockSettingsWhileFighting() {
  const bool locked = FightHelper::Inst().InIntelligenceFight();
  UIUtility::SetObjState(m_settings, locked);
  // On this dark theme a grey control looks much like a live one, so the locked ones fade as well.
  m_settings->GetOrAddComponent<AlphaGroup>()->SetAlpha(locked ? kLockedAlpha : 1);
  // Hidden buttons are included, or one that is shown later would still have the state from before
  // the fight started or stopped.
  for (const Ref<Button>& control : m_settings->GetComponentsInChildren<Button>(Inactive::Include)) {
    control->SetClickable(!locked);
  }
}

void AutoFightSetUIMgr::UpdateUITopInfo() {
  const AutoFightSetMgr& fight = Manager();
  useTime->SetText(fight.fightedTimeString);
  // Less than one point leaves the label blank instead of showing 0.
  totalExp->SetText(fight.fightedExp < 1 ? "" : ToText(fight.fightedExp));
  totalMoney->BindData(CurrencyType::Gold, fight.fightedMoney, true);
}

void AutoFightSetUIMgr::UpdateUILeftInfo() {
  // A hidden list keeps no cells, and is filled when the window is next shown.
  if (GetNode()->IsActiveInHierarchy()) infoListContainer->ShowNewItems(Manager().infos, ItemContainer::kNone);
}

void AutoFightSetUIMgr::UpdataPillSet() {
  const auto& slots = BottleSetData::Inst().QuickBottleItemDataList;
  // Health has the higher index, so this one check covers both slots. With fewer slots the pills
  // keep what they show, but the lock below is still applied.
  if (slots.HasIndex(kHealthSlot)) {
    m_hpPill->BindData(BagMgr::Inst().GetBagItemFromID(slots[kHealthSlot]->id, ItemBindType::All));
    m_mpPill->BindData(BagMgr::Inst().GetBagItemFromID(slots[kManaSlot]->id, ItemBindType::All));
  }
  // Last, because a new icon comes in colour.
  LockSettingsWhileFighting();
}

}  // namespace kelm
