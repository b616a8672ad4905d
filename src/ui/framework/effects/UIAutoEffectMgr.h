// What the player's character is doing by itself. The main screen hears of each change through UI_Auto_Event.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class UIAutoEffectMgr : public ISingleton<UIAutoEffectMgr>, public IModule {
 public:
  enum class AutoType {
    None = 0,
    Move = 1,
    Fight = 2,
    HelpFight = 4,
    Mining = 8,
    Fishing = 16,
    Flaying = 32,
    HerbGathering = 64,
    Follow = 128,
    AutoFightSet = 256,
    End = 257,
  };
  enum class AutoUpdate { Add, Remove };

  // The argument of the event.
  struct AutoEffectRetnObj {
    AutoUpdate update = AutoUpdate::Add;
    int obj = 0;  // The AutoType that changed.
  };

  // Move is added only when nothing else goes on. Anything else replaces what does.
  void Add(AutoType type);
  void Add(int type);
  void Remove(AutoType type);
  void Remove(int type);
  void RemoveAll();
  bool Contain(AutoType type) const;
  bool Contain(int type) const;
  // The highest that is set.
  AutoType autoType() const;

 private:
  int mType = 0;
};

}  // namespace kelm
