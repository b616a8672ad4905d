/*
 * Registers the light's fields and keeps it on its roster from OnShown to OnHidden.
 */
#include "engine/render/Light.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Light, Component, FIELDS(type, color, intensity, range, cullingMask, shadowStrength));

void Light::OnShown() { m_listing.Join(this); }

void Light::OnHidden() { m_listing.Leave(); }

}  // namespace kelm
