// Listeners by map area: some for the next time only, some for every time.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"

namespace kelm {

class EventDispatch {
 public:
  using Listener = Delegate<void(int areaId, const Any& data)>;

  void add(int areaId, Listener listener);
  void addOnce(int areaId, Listener listener);
  void remove(int areaId, const Listener& listener);

  // Calls and forgets the area's once-listeners, then calls its lasting ones, each in the order they were added.
  void dispatch(int areaId, const Any& data);

 private:
  Dict<int, List<Listener>> m_once;
  Dict<int, List<Listener>> m_lasting;
};

}  // namespace kelm
