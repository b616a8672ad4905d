// The base of a manager that exists once: `class BagMgr : public ISingleton<BagMgr>`, then `BagMgr::Inst()`.
#pragma once

#include "base/Fault.h"
#include "base/Object.h"

namespace kelm {

template <class T>
class ISingleton : public Object {
 public:
  ISingleton(const ISingleton&) = delete;
  ISingleton& operator=(const ISingleton&) = delete;

  // Made on first use and never destroyed, so managers may use one another until the process ends. Main thread only.
  // Kept out of line, so that scripts can call it.
  [[gnu::noinline]] static T& Inst() {
    if (!m_instance) Make();
    return *m_instance;
  }

 protected:
  ISingleton() = default;

 private:
  // Not a local static: a constructor that leads back to its own Inst would hang the process there.
  static void Make() {
    if (std::exchange(m_making, true)) Fail("{} is used by its own constructor", TypeName(typeid(T)));
    try {
      m_instance = new T();
    } catch (...) {
      m_making = false;
      throw;
    }
  }

  static inline T* m_instance = nullptr;
  static inline bool m_making = false;
};

}  // namespace kelm
