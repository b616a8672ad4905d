#include "world/actors/Property.h"

namespace kelm {

uint32_t Property::prof() const { return 0; }
uint32_t Property::sex() const { return 0; }
uint32_t Property::level() const { return 0; }
void Property::SetProperty(const Property&) {}
void Property::Update() {}
int Property::campID() const { return 0; }
uint64_t Property::unionID() const { return 0; }
uint32_t Property::uspeed() const { return 0; }
void Property::SetAttr(int, uint64_t) {}

}  // namespace kelm
