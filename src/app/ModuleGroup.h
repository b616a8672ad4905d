// An ordered group of modules that go through one step of their life together. A module that throws or reports failure
// is logged, and the next one runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Fault.h"
#include "core/IModule.h"

namespace kelm {

class ModuleGroup {
 public:
  // A module is made when its turn first comes, so its constructor may rely on those before it.
  template <class Module>
  void Add() {
    m_members.push_back({TypeName(typeid(Module)), []() -> IModule& { return Module::Inst(); }});
  }

  void Init() const;
  void Reset() const;
  void UnInit() const;
  void Update() const;

 private:
  struct Member {
    std::string name;
    IModule& (*instance)();
  };

  void RunAll(bool (IModule::*step)(), std::string_view failure) const;

  std::vector<Member> m_members;
};

}  // namespace kelm
