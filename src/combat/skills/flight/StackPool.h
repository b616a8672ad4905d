// The simplest pool: the object that came back last is handed out first.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace kelm {

class StackPoolObj : public Object {
 public:
  // When the pool has made it, and whenever it comes back.
  virtual void Ini() {}
  virtual void Rst() {}
};

template <std::derived_from<StackPoolObj> T>
class StackPool {
 public:
  explicit StackPool(int size) { mObjStack.Reserve(size); }

  Ptr<T> New() {
    if (!mObjStack.IsEmpty()) return mObjStack.RemoveLast();
    const Ptr<T> object = kelm::New<T>();
    object->Ini();
    return object;
  }

  void Store(const Ptr<T>& object) {
    object->Rst();
    mObjStack.Add(object);
  }

 private:
  List<Ptr<T>> mObjStack;
};

}  // namespace kelm
