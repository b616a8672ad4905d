/*
 * Ignores changes to an actor's look: equipment, fashion, rides and copied properties leave it as
 * it was.
 */
#include "world/actors/Property.h"

namespace kelm {

void Property::ExecFacadeUpdate() {}
void Property::SetFacadeDefault() {}
void Property::SetFacadeProto_Property(const CharFacadeProto&, bool) {}
void Property::prevGodEquip(const Row<EquipEquipConfig>&, const Ref<Actor>&, uint32_t, uint32_t) {}
void Property::prevFashion(const Row<EquipFashionConfig>&, const Ref<Actor>&, uint32_t, uint32_t) {}
void Property::prevRide(const std::string&, const Ref<Actor>&, const Ref<Property>&) {}
void Property::setFashion(uint32_t, uint32_t) {}
void Property::copyPropPS(const Property&) {}
// Stays false even after prevRide, since that call records nothing.
bool Property::hasRideData() const { return {}; }
void Property::_updateRes(const Ref<Actor>&) {}

}  // namespace kelm
