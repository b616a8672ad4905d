// The life cycle of a manager. Each step is called only if the manager stands in that step's list in app/Modules.cpp.
#pragma once

namespace kelm {

class IModule {
 public:
  virtual ~IModule() = default;

  // At start-up, once the tables are loaded. These three answer whether they succeeded.
  virtual bool Init() { return true; }
  // When the player goes back to the login screen.
  virtual bool Reset() { return true; }
  // At shut-down.
  virtual bool UnInit() { return true; }
  // Every frame.
  virtual void Update() {}
};

}  // namespace kelm
