/*
 * Sets the summon's record after Monster::OnInit, which would otherwise overwrite it.
 */
#include "world/actors/monsters/Summon.h"

#include "world/actors/SummonProperty.h"

namespace kelm {

void Summon::OnInit() {
  Monster::OnInit();
  m_property = New<SummonProperty>();
}

}  // namespace kelm
