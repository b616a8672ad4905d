// The base of a manager that exists once: `class BagMgr : public ISingleton<BagMgr>`, then `BagMgr::Inst()`.
#pragma once

#include "base/Object.h"

namespace kelm {

template <class T>
class ISingleton : public Object {
 public:
  ISingleton(const ISingleton&) = delete;
  ISingleton& operator=(const ISingleton&) = delete;

  // Made on first use and never destroyed, so managers may use one another until the process ends. Main thread only.
  static T& Inst() {
    static T& instance = *new T();
    return instance;
  }

 protected:
  ISingleton() = default;
};

}  // namespace kelm
