/*
 * Runs one step over the members in the order they were added. The instance is fetched inside the
 * guard, so a constructor that throws on first use is logged too and the next member still gets
 * its turn.
 */
#include "app/ModuleGroup.h"

#include "core/Log.h"

namespace kelm {

void ModuleGroup::Init() const { RunAll(&IModule::Init, "Module {0} Init failed"); }

void ModuleGroup::Reset() const { RunAll(&IModule::Reset, "Module {0} reset failed"); }

void ModuleGroup::UnInit() const { RunAll(&IModule::UnInit, "Module {0} UnInit failed"); }

// Update's result is not looked at, so only a throw is logged here, whereas RunAll also logs a
// false.
void ModuleGroup::Update() const {
  for (const Member& member : m_members) Guarded(member.name, [&] { member.instance().Update(); });
}

void ModuleGroup::RunAll(bool (IModule::*step)(), std::string_view failure) const {
  for (const Member& member : m_members) {
    Guarded(member.name, [&] {
      if (!(member.instance().*step)()) Log::Error(failure, member.name);
    });
  }
}

}  // namespace kelm
