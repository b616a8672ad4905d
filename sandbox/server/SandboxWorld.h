// The map that the playing role stands on, and all that is on it. Everything is in view.
//
//   SandboxWorld& world = SandboxWorld::Of(server);
//   const auto boar = world.AddMonster(150100001, world.PlayerPosition() + Vec3(3, 0, 0));
//   world.SetHealth(boar, 0);
//
// Each change is sent to the client at once; a test follows it with `server.Settle()`.
#pragma once

#include <functional>
#include <random>

#include "base/Dict.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "protocol/Forward.h"
#include "protocol/World.h"

namespace kelm {

class SandboxServer;

struct SandboxCreature {
  enum class Kind { Player, Monster, Npc, Collectable, Drop };

  Kind kind = Kind::Player;
  uint64_t id = 0;
  int configId = 0;    // Its row.
  int placement = -1;  // Among the map's placements of its kind. What has one comes back after it is removed.
  Vec3 position{0};    // Of a walker, the end of its walk.
  Vec3 home{0};
  float speed = 0;
  uint32_t level = 1;
  uint64_t health = 1;
  uint64_t maxHealth = 1;

  // A player's.
  std::string name;
  int profession = 0;
  int sex = 0;
  uint32_t pkMode = 0;
  uint32_t killValue = 0;
  uint32_t camp = 0;
  uint32_t fightPower = 0;
  uint32_t team = 0;      // 0 for none
  CharFacadeProto looks;  // what it is seen to wear

  // A monster's that someone owns, such as an escort's cart: its owner, the owner's guild (0 for none). A player's
  // guild is `guild` too.
  uint64_t master = 0;
  std::string masterName;
  uint32_t guild = 0;

  // A drop's: gold, or else an item.
  uint32_t gold = 0;
  ItemProtoInfo item;
};

class SandboxWorld {
 public:
  using Creature = Ptr<SandboxCreature>;
  using Kind = SandboxCreature::Kind;

  static SandboxWorld& Of(SandboxServer& server);

  // Nothing if there is none.
  Creature Find(uint64_t id) const;
  List<Creature> All(Kind kind) const;

  // A fixed id keeps a player the same one on every map and in every other feature's records; 0 takes a new one.
  // `describe` may change the rest (level, health, PK) before the player is shown.
  Creature AddPlayer(const std::string& name, int profession, int sex, Vec3 position, uint64_t id = 0,
                     const std::function<void(SandboxCreature&)>& describe = {});
  Creature AddMonster(int configId, Vec3 position);
  // `describe` may change the rest (owner, health) before the monster is shown.
  Creature AddMonster(int configId, Vec3 position, const std::function<void(SandboxCreature&)>& describe);
  Creature AddNpc(int configId, Vec3 position);
  Creature AddCollectable(int configId, Vec3 position);
  Creature DropGold(uint32_t amount, Vec3 position);
  Creature DropItem(const ItemProtoInfo& item, Vec3 position);
  // Players who stroll around the role, in one batch.
  void AddCrowd(int size);
  void Remove(const Creature& creature);
  // Removes everything, for good.
  void Clear();

  // In a straight line. Returns the seconds that it takes.
  float Walk(const Creature& creature, Vec3 target);
  // At 0 it dies, and a little later its body goes.
  void SetHealth(const Creature& creature, uint64_t health);
  // A player's team, 0 for none, as those who see the player learn it.
  void SetTeam(const Creature& creature, uint32_t team);

  // The playing role. What it has is in its `info` (Accounts.h).
  uint64_t PlayerId() const;
  Vec3 PlayerPosition() const;
  uint32_t PlayerAttribute(PlayerAttr attribute) const;
  void SetPlayerAttribute(PlayerAttr attribute, uint32_t value);
  // Dies at 0, and is revived by more.
  void SetPlayerHealth(uint32_t health);
  // Dies, as told with who or what was the killer and what was lost.
  void KillPlayer(SynAttrsAllClient death);
  // Shows the role's `info.facade()`, after a script has changed it.
  void SendPlayerLooks();
  // Puts the role where the server says that it is.
  void CorrectPlayer(Vec3 position);
  // To a point of this map or of another.
  void Transfer(int mapId, Vec3 position);
  // As a random scroll does: beside one of the map's NPCs, chosen by chance, or where it stands on a map of none.
  void RandomTeleport();

  // For the world's own script.
  void EnterMap();
  void ShowAll();
  bool IsShown() const { return m_shown; }
  void PlayerReports(Vec3 position);
  // Along a path, which the client walks without further reports.
  void PlayerWalks(const List<Vec3>& path);

  // Added to every map that is entered from now on.
  int crowd = 0;

  // What a feature puts on each map that is entered, after the map's own placements. For static initialisers.
  using Furnishing = void (*)(SandboxServer& server, SandboxWorld& world);
  static bool Furnish(Furnishing furnishing);

 private:
  Creature Make(Kind kind, int configId, Vec3 position);
  Creature MakePlayer(int number, Vec3 position);
  Creature Show(const Creature& creature);
  List<Creature> MakeCrowd(int size);
  void Announce(const List<Creature>& creatures);
  void Patrol(const Creature& walker, const List<Vec3>& route, int nextPoint);
  void Stroll(const Creature& walker);
  // Runs `step` after a while, unless the creature has gone by then.
  void Later(const Creature& creature, float seconds, std::function<void()> step);
  float Random(float low, float high);
  Vec3 Around(Vec3 centre, float nearest, float farthest);
  PlayerClientInfo& PlayerInfo() const;
  template <class T>
  void Send(const T& message, ServerToClientCmd command = T::kReply);

  SandboxServer* m_server = nullptr;  // It owns this.
  Dict<uint64_t, Creature> m_creatures;
  uint64_t m_lastId = 9'000'000;  // The client numbers its own things from 1, and roles begin at 1001.
  int m_visit = 0;                // Counts the maps entered, so that nothing comes back on a later one.
  bool m_shown = false;           // The client has loaded the map and knows its creatures.
  List<Vec3> m_playerPath;
  double m_playerSetOutAt = 0;
  std::minstd_rand m_dice;
};

Vec3 ToVec3(const Vector3PB& point);
Vector3PB ToMessage(Vec3 point);

}  // namespace kelm
