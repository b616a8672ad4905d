// Keeps freed objects for reuse, and hands out the one that has been idle longest. An idle object that something still
// holds a Ptr to is passed over, so nobody sees an object change into another.
#pragma once

#include <deque>

#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/pools/IPoolObject.h"

namespace kelm {

// The work of every ObjectPool, compiled once.
class PoolCore {
 public:
  // Drops every idle object.
  void Clear();
  int IdleCount() const { return static_cast<int>(m_idle.size()); }

  // The most idle objects to keep.
  int max = 100;

 protected:
  Ptr<IPoolObject> TakeIdle();
  bool GiveBack(Ptr<IPoolObject> object);

 private:
  std::deque<Ptr<IPoolObject>> m_idle;
};

template <class T>
class ObjectPool : public PoolCore {
 public:
  Ptr<T> Malloc() {
    if (const Ptr<IPoolObject> idle = TakeIdle()) return Ptr<T>(std::static_pointer_cast<T>(idle.Shared()));
    Ptr<T> object = New<T>();
    object->Init();
    return object;
  }

  // True if the object is kept. False if it is missing or free already, or if the pool is full and drops it.
  bool Free(const Ptr<T>& object) { return GiveBack(object); }
  bool Free(const Ref<T>& object) { return GiveBack(Share(object.Get())); }
  bool Free(T* object) { return GiveBack(Share(object)); }
};

}  // namespace kelm
