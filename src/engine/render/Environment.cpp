/*
 * Chooses the environment in force: of those shown, the one with the highest instance id.
 */
#include "engine/render/Environment.h"

#include <algorithm>
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Environment, Component,
          FIELDS(zenithColor, horizonColor, skyLight, groundLight, fog, fogMode, fogColor, fogStart, fogEnd, fogDensity,
                 shadowDistance, lightmaps));

EnvironmentSettings& Environment::Current() {
  // Shared by the whole program: a change made while no environment is shown is still there the
  // next time.
  static EnvironmentSettings fallback;
  const auto all = Roster<Environment>::All();
  if (all.empty()) return fallback;
  return *std::ranges::max(all, {}, &Environment::InstanceId);
}

void Environment::OnShown() { m_listing.Join(this); }

void Environment::OnHidden() { m_listing.Leave(); }

}  // namespace kelm
