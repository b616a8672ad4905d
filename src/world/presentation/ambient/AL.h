// The ambient logics: what brings a map to life in the background, and may be dropped on a slow device.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

// Runs every `period` seconds of real time.
class ALlogic : public Object {
 public:
  void al(double now);
  // Says whether that was a change, which starts the period anew.
  bool enabled(bool on, double now);
  bool getEnabled() const { return _enabled; }

  float period = 1;

 protected:
  virtual void exec(double now) = 0;

 private:
  double _lastTime = 0;
  bool _enabled = true;
};

class AL {
 public:
  static AL& inst();

  // After every scene load.
  void init();
  void add(const Ptr<ALlogic>& logic);
  void clear();
  void update(double nowtime);

  template <class T>
  Ptr<T> getLogic() const {
    return As<T>(_all.Find([](const Ptr<ALlogic>& logic) { return static_cast<bool>(As<T>(logic)); }));
  }
  template <class T>
  bool enabled(bool on, double now) {
    const Ptr<T> logic = getLogic<T>();
    return logic && logic->enabled(on, now);
  }
  template <class T>
  bool enabledChange(double now) {
    const Ptr<T> logic = getLogic<T>();
    return logic && logic->enabled(!logic->getEnabled(), now);
  }

 private:
  List<Ptr<ALlogic>> _all;
};

// Ticks the logics while a map is loaded.
class ALScript : public Component {
 private:
  void Update() override;
};

}  // namespace kelm
