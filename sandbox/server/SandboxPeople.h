// The other players. The sandbox serves one player at a time, so everyone else is one of these bots: they chat,
// whisper, apply, give, mail and marry through the features' scripts, which find them here by id or name. A few stand
// in the town, under the same ids, so that the player can see and select them.
//
//   const SandboxPerson& ada = SandboxPeople::Of(server).Named("Ada Brook");
//   client.Send(BotSays(ada, ChannelType::World, "hello"));
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxServer;
class SandboxWorld;
struct SandboxRole;

// The playing role as chat and the relation lists carry it.
CharacterPlayerMiniInfo MiniInfoOf(const SandboxRole& role);

struct SandboxPerson : Object {
  uint64_t id = 0;
  std::string name;
  int profession = 1;
  int sex = 1;  // 1 male, 2 female
  uint32_t level = 1;
  uint32_t camp = 0;
  uint32_t fightPower = 0;
  bool online = true;
  std::string guildName;
  uint64_t offlineTime = 0;  // Unix seconds at which it went offline; 0 while online
  bool inTown = false;       // stands in the town
  Vec3 offset{0};            // from the town's first birth place
  bool marriable = false;    // accepts a proposal
  uint32_t fashion = 0;      // the clothes fashion it wears, 0 for none

  // As chat and the relation lists carry it.
  CharacterPlayerMiniInfo MiniInfo() const;
  // What others see it wear: the first weapon of its profession, when that has a figure, and its fashion.
  CharFacadeProto Look() const;
};

class SandboxPeople {
 public:
  // Their ids lie far from the roles' (from 1001) and the creatures' (from 9000001).
  static constexpr uint64_t kFirstId = 500001;

  // The same people for every role; what they think of a role is that role's feature state.
  static SandboxPeople& Of(SandboxServer& server);

  SandboxPeople();

  const List<Ptr<SandboxPerson>>& All() const { return m_people; }
  // Nothing for an id or a name that is nobody's.
  Ptr<SandboxPerson> Find(uint64_t id) const;
  Ptr<SandboxPerson> Named(const std::string& name) const;
  // Throws for a name that is nobody's.
  SandboxPerson& Get(const std::string& name) const;
  // The ones that stand in the town, with their ids.
  List<Ptr<SandboxPerson>> InTown() const;

 private:
  List<Ptr<SandboxPerson>> m_people;
};

}  // namespace kelm
