// The base of objects that an ObjectPool keeps for reuse.
//
// Freeing one empties every Ref to it and silences every Delegate bound to it, those it made itself included. So a
// pooled object makes its delegates where it uses them, not once in its constructor or Init.
#pragma once

#include "base/Object.h"

namespace kelm {

class IPoolObject : public Object {
 public:
  virtual void Init() {}    // Newly made.
  virtual void UnInit() {}  // Dropped for good.
  virtual void ReSet() {}   // Given back.
  virtual void ReUse() {}   // Handed out again.

  bool _isinPool = false;

 private:
  friend class PoolCore;

  bool m_inUse = true;
};

}  // namespace kelm
