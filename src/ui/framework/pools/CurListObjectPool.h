// A pool together with the list of what it has handed out, so that those can be had by position and freed at once.
#pragma once

#include "base/Fault.h"
#include "base/List.h"
#include "core/pools/ObjectPool.h"

namespace kelm {

template <class T>
class CurListObjectPool {
 public:
  explicit CurListObjectPool(int capcity = 0) { m_CurList.Reserve(std::max(capcity, 0)); }

  Ptr<T> NewObj() { return m_CurList.Add(m_ObjPool.Malloc()); }

  void Free(Ptr<T> object) {
    m_CurList.Remove(object);
    m_ObjPool.Free(object);
  }

  bool Free(int i) {
    if (!m_CurList.HasIndex(i)) return false;
    m_ObjPool.Free(m_CurList.RemoveAt(i));
    return true;
  }

  int Count() const { return m_CurList.Count(); }
  List<Ptr<T>>& CurList() { return m_CurList; }
  List<Ptr<T>> GetList() const { return m_CurList; }

  Ptr<T> GetObj(int index) const {
    if (!m_CurList.HasIndex(index)) LogError("index > curList.count");
    return m_CurList.GetOr(index);
  }

  void Clear() {
    for (const Ptr<T>& object : std::exchange(m_CurList, {})) m_ObjPool.Free(object);
  }

  // Drops the idle objects as well.
  void Destory() {
    Clear();
    m_ObjPool.Clear();
  }

 private:
  ObjectPool<T> m_ObjPool;
  List<Ptr<T>> m_CurList;
};

}  // namespace kelm
