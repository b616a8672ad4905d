// One object for each kind of a behaviour, by the kind's number, with a plain Base for the kinds that have none.
#pragma once

#include "base/Dict.h"
#include "base/Ptr.h"
#include "core/Log.h"

namespace kelm {

template <class Base>
class LogicLib {
 public:
  // A key that is taken keeps its object.
  template <std::derived_from<Base> Kind>
  Ptr<Base> add(int key) {
    if (m_kinds.Contains(key)) {
      Log::Error("{0} has ContainsKey {1}", TypeName(typeid(*this)), key);
      return m_kinds[key];
    }
    return m_kinds.Set(key, New<Kind>());
  }
  // The same, for an object made elsewhere.
  Ptr<Base> add(int key, Ptr<Base> object) {
    if (m_kinds.Contains(key)) {
      Log::Error("{0} has ContainsKey {1}", TypeName(typeid(*this)), key);
      return m_kinds[key];
    }
    return m_kinds.Set(key, std::move(object));
  }

  Ptr<Base> get(int key, bool useDefault) const { return m_kinds.GetOr(key, useDefault ? def : nullptr); }

  Ptr<Base> def = New<Base>();

 private:
  Dict<int, Ptr<Base>> m_kinds;
};

}  // namespace kelm
