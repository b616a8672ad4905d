/*
 * Starts a talk by moving the player in the sandbox's world, letting both sides settle, and only
 * then selecting the NPC on the client.
 */
#include "tests/support/TownNpcs.h"

#include <gtest/gtest.h>

#include "sandbox/server/SandboxWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {

void TownNpcs::TalkTo(int npcId) {
  // A window left from an earlier talk would end the wait below at once.
  if (player.Shows(WinID::NPC)) player.Close(WinID::NPC);
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const auto& creature : world.All(SandboxWorld::Kind::Npc)) {
    if (creature->configId != npcId) continue;
    // Keeps the NPC's own height, so the step is level: from an NPC at (60, y, 80) the player
    // lands at (60, y, 77).
    const Vec3 toSquare = glm::normalize(Vec3(60, creature->position.y, 60) - creature->position);
    world.CorrectPlayer(creature->position + toSquare * 3.0f);
  }
  Settle();
  const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcId);
  ASSERT_TRUE(npc) << npcId;
  npc->Selected(true);
  Await("the NPC's window", [&] { return player.Shows(WinID::NPC); });
}

void TownNpcs::Settle() {
  server.Settle();
  player.Settle();
}

uint32_t TownNpcs::Attribute(PlayerAttr attribute) { return SandboxWorld::Of(server).PlayerAttribute(attribute); }

}  // namespace kelm
