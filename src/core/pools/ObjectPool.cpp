#include "core/pools/ObjectPool.h"

#include <algorithm>

namespace kelm {

Ptr<IPoolObject> PoolCore::TakeIdle() {
  const auto unheld = std::ranges::find_if(m_idle, &Ptr<IPoolObject>::IsOnlyHolder);
  if (unheld == m_idle.end()) return nullptr;
  Ptr<IPoolObject> object = std::move(*unheld);
  m_idle.erase(unheld);
  // Handles made while it lay idle must not follow it into its new life either.
  object->Recycle();
  object->_isinPool = false;
  object->m_inUse = true;
  object->ReUse();
  return object;
}

bool PoolCore::GiveBack(Ptr<IPoolObject> object) {
  // Cleared before the hooks run, because they may lead to another Free of the same object.
  if (!object || !std::exchange(object->m_inUse, false)) return false;
  const bool kept = IdleCount() < max;
  if (kept) {
    object->ReSet();
    object->_isinPool = true;
    m_idle.push_back(object);
  } else {
    object->UnInit();
  }
  object->Recycle();
  return kept;
}

void PoolCore::Clear() {
  for (const Ptr<IPoolObject>& object : std::exchange(m_idle, {})) {
    object->_isinPool = false;
    object->UnInit();
  }
}

}  // namespace kelm
