/*
 * Keeps the active states in order, lets the table decide what a newcomer pushes out, and has Set
 * and Exit report through the callback.
 */
#include "core/state/MutexStack.h"

namespace kelm {

MutexStack::MutexStack(Table table, Callback callback) : m_table(std::move(table)), m_callback(std::move(callback)) {}

void MutexStack::Set(int row) {
  const List<int>& rules = m_table[row];
  const int conflict = m_rows.FindIndex([&](int active) { return rules[active] != kCoexist; });
  if (conflict >= 0) {
    if (rules[m_rows[conflict]] == kRefuse) {
      m_callback(row, enumPhase::Mutex);
      return;
    }
    ExitRange(conflict, count() - conflict);
  }
  // A state that coexists with itself may be active already. It then moves to the top and enters
  // again without an exit, so no row is listed twice.
  m_rows.Remove(row);
  m_rows.Add(row);
  m_callback(row, enumPhase::Enter);
}

void MutexStack::Exit(int row, bool clearTop) {
  const int index = m_rows.IndexOf(row);
  if (index >= 0) ExitRange(index, clearTop ? count() - index : 1);
}

void MutexStack::Pop() { Exit(Top()); }

int MutexStack::Top() const { return m_rows.GetOr(count() - 1, -1); }

bool MutexStack::Contain(int row) const { return m_rows.Contains(row); }

void MutexStack::ReSet() { m_rows.Clear(); }

void MutexStack::UnInit() {
  m_rows.Clear();
  m_table.Clear();
}

void MutexStack::Copy(const MutexStack& other) { m_rows = other.m_rows; }

void MutexStack::ExitRange(int first, int count) {
  List<int> topFirst;
  // Going from the top keeps the lower indices valid, and all rows are gone before the first
  // callback: with 4, 2, 7 and first 1, it reports 7, then 2.
  for (int index = first + count - 1; index >= first; --index) topFirst.Add(m_rows.RemoveAt(index));
  for (const int row : topFirst) m_callback(row, enumPhase::Exit);
}

}  // namespace kelm
