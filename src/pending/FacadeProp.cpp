/*
 * Takes facade data without storing it, so clearing and updating change nothing.
 */
#include "world/actors/FacadeProp.h"

namespace kelm {

void FacadeProp::SetCharFacadeProto(const ProtoBuf::CharFacadeProto&, uint32_t, uint32_t, bool) {}
void FacadeProp::ClearCharFacadeProto() {}
void FacadeProp::ExecFacadeUpdate() {}

}  // namespace kelm
