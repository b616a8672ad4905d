// A stack of states under a table that says which may be active together.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace kelm {

enum class enumPhase { Mutex, Enter, In, Exit };

class MutexStack : public Object {
 public:
  // The entries of the table: what a state that enters (the row) does about one that is active (the column).
  static constexpr int kRefuse = 0;
  static constexpr int kCoexist = 1;
  static constexpr int kReplace = 2;

  using Table = List<List<int>>;
  // Called after the stack has changed, so it may change it again.
  using Callback = Delegate<void(int row, enumPhase phase)>;

  MutexStack(Table table, Callback callback);

  // From the bottom up, the first active state that cannot coexist decides: it refuses `row`, or leaves with all above
  // it. Unless refused, `row` goes to the top.
  void Set(int row);
  // With `clearTop`, the states above it leave first.
  void Exit(int row, bool clearTop = true);
  void Pop();

  int Top() const;  // -1 when empty
  bool Contain(int row) const;
  int count() const { return m_rows.Count(); }

  // These three call nobody.
  void ReSet();
  void UnInit();
  void Copy(const MutexStack& other);

 private:
  void ExitRange(int first, int count);

  Table m_table;
  Callback m_callback;
  List<int> m_rows;
};

}  // namespace kelm
