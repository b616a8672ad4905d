/*
 * Keeps the current interface states on a mutex stack and tells listeners, registered per state,
 * when a state changes phase. The rules for which states may lie beneath which are written as
 * short lists and expanded once into a square table that both stacks receive. The second stack is
 * a saved copy, filled by StoreUIState and read back by RestoreUIState.
 */
#include "ui/framework/windows/UIState.h"

#include "core/Log.h"

namespace kelm {
namespace {

// Number stands last in the enum, so its value is the count of the states before it. New states
// must go above it.
constexpr int kStateCount = static_cast<int>(enumUIState::Number);

// The lists are one-way. Login tolerates Equip beneath it, but Equip's list lacks Login, so
// opening Equip over Login removes Login. A state without a case gets the three common ones from
// mainAnd.
List<enumUIState> StatesAllowedBeneath(enumUIState state) {
  using enum enumUIState;
  const auto mainAnd = [](List<enumUIState> others) {
    others.AddAll(std::array{Main, InstanceResult, DuplicateMain});
    return others;
  };
  switch (state) {
    case Login:
      return {Equip};
    case Main:
    case DuplicateMain:
      return {};
    case InstanceResult:
      return {Main, Instance, DuplicateMain};
    case Notice:
      return {Main, InstanceResult};
    case Treasure:
      return {Main, Bag, DuplicateMain};
    case Bag:
      return mainAnd({Equip, Treasure, UIBottleSet});
    case Task:
    case Social:
    case SystemSetting:
      return mainAnd({Instance});
    case Instance:
      return mainAnd({Activity});
    case Equip:
    case Activity:
    case Guide:
      return mainAnd({Bag, Instance});
    case Pet:
      return mainAnd({FindTeam, CreateTeam});
    case Ranking:
      return mainAnd({Camp});
    case MakeSkill:
      return mainAnd({Arena});
    case GuildCoffers:
    case GuildSupplies:
      return mainAnd({Guild});
    case Query:
      return mainAnd({Instance, Camp, CreateTeam, Ranking});
    case UIBottleSet:
      return mainAnd({Bag, AutoFightSet, Package, FirstRecharge, TodayLimit, Poster});
    case WorldBoss:
      return mainAnd({UIBottleSet});
    case Purchase:
      return mainAnd({Mall});
    case AutoFightSet:
    case Package:
    case FirstRecharge:
    case TodayLimit:
    case Poster:
      return mainAnd({Instance, UIBottleSet});
    default:
      return mainAnd({});
  }
}

MutexStack::Table MutexTable() {
  MutexStack::Table table;
  for (int state = 0; state < kStateCount; ++state) {
    // The row belongs to the state being entered, the column to one already on the stack. Whatever
    // is not listed is replaced; the diagonal lets a state tolerate itself. With Main, Bag and
    // Equip stacked, entering Task finds Bag set to replace, so Bag and Equip leave and Main stays
    // beneath Task.
    List<int>& row = table.Add(List<int>::Filled(kStateCount, MutexStack::kReplace));
    row[state] = MutexStack::kCoexist;
    for (const enumUIState beneath : StatesAllowedBeneath(static_cast<enumUIState>(state))) {
      row[static_cast<int>(beneath)] = MutexStack::kCoexist;
    }
  }
  return table;
}

}  // namespace

UIState::UIState()
    : m_pMutexStack(MutexTable(), {this, &UIState::StateChangeCallBack}),
      m_pMutexStackLast(MutexTable(), {this, &UIState::StateChangeCallBack}) {}

void UIState::SetUIState(enumUIState state) { m_pMutexStack.Set(static_cast<int>(state)); }

void UIState::PopUIState() { m_pMutexStack.Pop(); }

void UIState::ExitUIState(enumUIState state, bool cleartop) { m_pMutexStack.Exit(static_cast<int>(state), cleartop); }

int UIState::TopUIState() const { return m_pMutexStack.Top(); }

bool UIState::ContainUIState(enumUIState state) const { return m_pMutexStack.Contain(static_cast<int>(state)); }

void UIState::ReSetUIState() { m_pMutexStack.ReSet(); }

void UIState::StoreUIState() { m_pMutexStackLast.Copy(m_pMutexStack); }

void UIState::RestoreUIState() { m_pMutexStack.Copy(m_pMutexStackLast); }

void UIState::AddStateListener(enumUIState state, const UIStateCallBack& callback) {
  List<UIStateCallBack>& listeners = m_listUIStateListener.GetOrAdd(state);
  // A callback is held once per state, so it runs once per change; a repeat is logged and dropped.
  if (listeners.Contains(callback)) {
    Log::Error("UIState, repeat add {0} listener", state);
    return;
  }
  listeners.Add(callback);
}

void UIState::RemoveStateListener(enumUIState state, const UIStateCallBack& callback) {
  if (!m_listUIStateListener.GetOrAdd(state).Remove(callback)) Log::Error("UIState, remove {0} listener error", state);
}

bool UIState::Reset() {
  m_pMutexStack.ReSet();
  // The saved copy is emptied too, so a later restore cannot bring back states from before the
  // reset. Listeners stay registered.
  m_pMutexStackLast.ReSet();
  return true;
}

bool UIState::UnInit() {
  m_pMutexStack.UnInit();
  m_listUIStateListener.Clear();
  return true;
}

void UIState::StateChangeCallBack(int state, enumPhase phase) {
  // The stack deals in plain ints, so the range is checked before the cast to the enum.
  if (state < 0 || state >= kStateCount) {
    Log::Error("Not existed state {0}", state);
    return;
  }
  const auto named = static_cast<enumUIState>(state);
  for (const UIStateCallBack& listener : m_listUIStateListener.GetOr(named)) listener(phase, named);
}

}  // namespace kelm
