/*
 * Holds the creatures around the playing role on its current map and tells the client what becomes
 * of them. EnterMap fills a map silently, ShowAll announces the result, and from then on additions
 * are announced as they are made. A change is stored first and then sent through Send, so the
 * state holds even with no client connected. Walks, respawns and the removal of bodies are delayed
 * steps on the server's timer, which check on waking whether their creature or visit still exists.
 * The role itself is not among the creatures: its state lives in Accounts.
 */
#include "sandbox/server/SandboxWorld.h"

#include <vector>

#include "config/tables/Monster.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxTasks.h"

namespace kelm {
namespace {

using Kind = SandboxCreature::Kind;

// A static inside a function exists from its first use, so Furnish can be called while the statics
// of other source files are still being set up, whatever their order.
std::vector<SandboxWorld::Furnishing>& Furnishings() {
  static std::vector<SandboxWorld::Furnishing> furnishings;
  return furnishings;
}

// The strangers' names, none of them a name of the town's people, so that a name met points at one person.
constexpr const char* kNames[] = {"Brenna", "Cato", "Dagny", "Elric", "Freya", "Gunnar", "Hedda", "Ivo"};
constexpr int kProfessions = 5;
constexpr int kWalkersOnAPath = 3;
constexpr float kWalkingSpeed = 4;
// Speeds in tables and attributes are in thousandths: 4000 stands for 4 units a second.
constexpr float kSpeedScale = 1000;
constexpr uint64_t kOrdinaryHealth = 500;
constexpr float kBodySeconds = 4;
// Counted from the removal of the body, so a placed monster that is slain stands again after 4 +
// 10 = 14 seconds.
constexpr float kRespawnSeconds = 10;
constexpr float kStrollRadius = 5;
constexpr float kPatrolPause = 2;
constexpr int kDropForAnybody = 2;

uint32_t StateOf(uint64_t health) {
  return static_cast<uint32_t>(health > 0 ? CreatureState::State_normal : CreatureState::State_dead);
}

// The number may come from PlayerAttr or MonsterAttr. The message has 32 bits for the value, so
// larger ones do not fit.
Attr MakeAttr(auto number, uint64_t value) {
  Attr attr;
  attr.set_AttrNum(static_cast<uint32_t>(number));
  attr.set_Attrvalue(static_cast<uint32_t>(value));
  return attr;
}

void SetPlace(auto& message, Vec3 position) {
  message.set_posX(position.x);
  message.set_posY(position.y);
  message.set_posZ(position.z);
}

void Describe(const SandboxCreature& creature, CreaturesCreateData::Player& entry) {
  entry.set_playerId(creature.id);
  entry.set_playername(creature.name);
  entry.set_prof(creature.profession);
  entry.set_gender(creature.sex);
  entry.set_level(creature.level);
  entry.set_hp(static_cast<uint32_t>(creature.health));
  entry.set_maxhp(static_cast<uint32_t>(creature.maxHealth));
  entry.set_curstate(StateOf(creature.health));
  entry.set_mspeed(creature.speed);
  entry.set_pk_mode(creature.pkMode);
  entry.set_pk_killing_value(creature.killValue);
  entry.set_camp_id(creature.camp);
  entry.set_facade(creature.looks);
  entry.set_fightValue(creature.fightPower);
  entry.set_team_id(creature.team);
  entry.set_union_id(creature.guild);
}

void Describe(const SandboxCreature& creature, CreaturesCreateData::Monster& entry) {
  entry.set_monsterCid(creature.id);
  entry.set_monsterConfigId(creature.configId);
  entry.set_idx(creature.placement);
  entry.set_hp(creature.health);
  entry.set_maxhp(creature.maxHealth);
  entry.set_curstate(StateOf(creature.health));
  entry.set_mspeed(creature.speed);
  entry.mutable_extendInfo().set_level(creature.level);
  // A camp alone does not bring these fields along; it takes a master or a guild.
  if (creature.master != 0 || creature.guild != 0) {
    entry.mutable_extendInfo().set_masterCid(creature.master);
    entry.mutable_extendInfo().set_masterName(creature.masterName);
    entry.mutable_extendInfo().set_unionID(creature.guild);
    entry.mutable_extendInfo().set_campID(creature.camp);
  }
}

void Describe(const SandboxCreature& creature, CreaturesCreateData::Npc& entry) {
  entry.set_npcCid(creature.id);
  entry.set_npcConfigId(creature.configId);
  entry.set_npc_idx(creature.placement);
  entry.set_currenthp(creature.health);
  entry.set_maxhp(creature.maxHealth);
  entry.set_mspeed(creature.speed);
}

void Describe(const SandboxCreature& creature, CreaturesCreateData::Object& entry) {
  entry.set_objectCid(creature.id);
  entry.set_objectId(creature.configId);
  entry.set_count(1);
}

void Describe(const SandboxCreature& creature, CreaturesCreateData::Drop& entry) {
  entry.set_dropCid(creature.id);
  entry.set_dropTime(Clock::UtcNow().UnixSeconds());
  entry.set_dropType(kDropForAnybody);
  entry.set_gold(creature.gold);
  // A drop is either gold or an item, and an amount of gold decides which.
  if (creature.gold == 0) entry.set_item(creature.item);
}

// The type of the list's entry picks the Describe overload, so a creature must go to the list of
// its own kind.
void AddTo(auto& entries, const SandboxCreature& creature) {
  Describe(creature, entries.Emplace());
  SetPlace(entries.Last(), creature.position);
}

}  // namespace

Vec3 ToVec3(const Vector3PB& point) { return {point.x(), point.y(), point.z()}; }

Vector3PB ToMessage(Vec3 point) {
  Vector3PB message;
  message.set_x(point.x);
  message.set_y(point.y);
  message.set_z(point.z);
  return message;
}

SandboxWorld& SandboxWorld::Of(SandboxServer& server) {
  SandboxWorld& world = server.State<SandboxWorld>();
  // The state is made without knowing its server, so code must come through here before it calls
  // anything that sends or schedules.
  world.m_server = &server;
  return world;
}

template <class T>
void SandboxWorld::Send(const T& message, ServerToClientCmd command) {
  if (const Ptr<SandboxPeer> client = m_server->Peer()) client->Send(command, message);
}

SandboxWorld::Creature SandboxWorld::Find(uint64_t id) const { return m_creatures.GetOr(id); }

List<SandboxWorld::Creature> SandboxWorld::All(Kind kind) const {
  return m_creatures.Values().Where([kind](const Creature& creature) { return creature->kind == kind; });
}

// Puts a creature into the world without telling the client, so that callers can finish it before
// Show. Its home is where it was made, which strolls and respawns go by.
SandboxWorld::Creature SandboxWorld::Make(Kind kind, int configId, Vec3 position) {
  const Creature creature = New<SandboxCreature>();
  creature->kind = kind;
  creature->id = ++m_lastId;
  creature->configId = configId;
  creature->position = creature->home = position;
  creature->speed = kWalkingSpeed;
  creature->maxHealth = kOrdinaryHealth;
  if (kind == Kind::Monster) {
    // The row is read unchecked: a monster's id must be in the table.
    const auto row = ConfigMgr::GetMonsterMonsterCfg(configId);
    creature->speed = static_cast<float>(row->mSpeed) / kSpeedScale;
    creature->level = row->monsterLV;
    creature->maxHealth = row->maxHP;
  }
  // Comes after the table's maximum, so that a monster starts with full health.
  creature->health = creature->maxHealth;
  return m_creatures.Set(creature->id, creature);
}

// The number settles name, profession and sex. Number 10 gives "Dagny1" (10 % 8 = 2, 10 / 8 = 1),
// profession 1 + 11 % 5 = 2 and sex 2.
SandboxWorld::Creature SandboxWorld::MakePlayer(int number, Vec3 position) {
  constexpr int names = std::size(kNames);
  const Creature player = Make(Kind::Player, 0, position);
  player->name = kNames[number % names];
  if (number >= names) player->name += std::to_string(number / names);
  player->profession = 1 + (number + 1) % kProfessions;
  player->sex = 2 - number % 2;
  return player;
}

SandboxWorld::Creature SandboxWorld::Show(const Creature& creature) {
  Announce({creature});
  return creature;
}

SandboxWorld::Creature SandboxWorld::AddPlayer(const std::string& name, int profession, int sex, Vec3 position,
                                               uint64_t id, const std::function<void(SandboxCreature&)>& describe) {
  Creature player = Make(Kind::Player, 0, position);
  // Make has filed the player under a fresh id. The map's key and the creature's id must agree,
  // since Remove and Later look it up by that id, so it is filed anew.
  if (id != 0) {
    m_creatures.Remove(player->id);
    player->id = id;
    m_creatures.Set(id, player);
  }
  player->name = name;
  player->profession = profession;
  player->sex = sex;
  // Runs before the announcement, so the client sees the finished creature at once.
  if (describe) describe(*player);
  return Show(player);
}

SandboxWorld::Creature SandboxWorld::AddMonster(int configId, Vec3 position) {
  return Show(Make(Kind::Monster, configId, position));
}

SandboxWorld::Creature SandboxWorld::AddMonster(int configId, Vec3 position,
                                                const std::function<void(SandboxCreature&)>& describe) {
  const Creature monster = Make(Kind::Monster, configId, position);
  if (describe) describe(*monster);
  return Show(monster);
}

SandboxWorld::Creature SandboxWorld::AddNpc(int configId, Vec3 position) {
  return Show(Make(Kind::Npc, configId, position));
}

SandboxWorld::Creature SandboxWorld::AddCollectable(int configId, Vec3 position) {
  return Show(Make(Kind::Collectable, configId, position));
}

SandboxWorld::Creature SandboxWorld::DropGold(uint32_t amount, Vec3 position) {
  const Creature drop = Make(Kind::Drop, 0, position);
  drop->gold = amount;
  return Show(drop);
}

SandboxWorld::Creature SandboxWorld::DropItem(const ItemProtoInfo& item, Vec3 position) {
  const Creature drop = Make(Kind::Drop, 0, position);
  drop->item = item;
  return Show(drop);
}

List<SandboxWorld::Creature> SandboxWorld::MakeCrowd(int size) {
  // The circle widens with the crowd: 100 players spread up to 5 + 10 = 15 units from the role.
  const float radius = kStrollRadius + std::sqrt(static_cast<float>(size));
  // Numbering goes on from the players present, so that a new crowd does not start again at the
  // first name.
  const int present = All(Kind::Player).Count();
  List<Creature> players;
  for (int i = 0; i < size; ++i) {
    Stroll(players.Add(MakePlayer(present + i, Around(PlayerPosition(), 2, radius))));
  }
  return players;
}

// A stroller's first step waits at least 0.1 seconds, so the client knows the players before they
// move.
void SandboxWorld::AddCrowd(int size) { Announce(MakeCrowd(size)); }

void SandboxWorld::Announce(const List<Creature>& creatures) {
  // Until ShowAll the client has not been given this map's creatures; it will announce whatever is
  // in the map by then.
  if (!m_shown) return;
  // A frame has room for only so many.
  constexpr int kBatchLimit = 500;
  // 1200 creatures go out as 500, 500 and 200.
  for (int first = 0; first < creatures.Count(); first += kBatchLimit) {
    CreaturesCreateData batch;
    for (int i = first; i < std::min(first + kBatchLimit, creatures.Count()); ++i) {
      const SandboxCreature& creature = *creatures[i];
      if (creature.kind == Kind::Player) AddTo(batch.players(), creature);
      if (creature.kind == Kind::Monster) AddTo(batch.monsters(), creature);
      if (creature.kind == Kind::Npc) AddTo(batch.npcs(), creature);
      if (creature.kind == Kind::Collectable) AddTo(batch.objects(), creature);
      if (creature.kind == Kind::Drop) AddTo(batch.drops(), creature);
    }
    Send(batch);
  }
}

void SandboxWorld::Remove(const Creature& creature) {
  // A second removal ends here, so it neither sends another notice nor brings a second successor.
  if (!m_creatures.Remove(creature->id)) return;
  CreatureDestoryData notice;
  notice.cids().Add(creature->id);
  Send(notice);
  // Creatures that did not come from a placement of the map stay gone.
  if (creature->placement < 0) return;

  m_server->Later(kRespawnSeconds, [this, visit = m_visit, gone = creature] {
    // The role has changed maps or the world was cleared meanwhile, and the successor would turn
    // up in the wrong place.
    if (visit != m_visit) return;
    const Creature successor = Make(gone->kind, gone->configId, gone->home);
    // The successor has a new id but keeps the placement, so it will be replaced in its turn.
    successor->placement = gone->placement;
    Show(successor);
  });
}

void SandboxWorld::Clear() {
  CreatureDestoryData notice;
  notice.cids() = m_creatures.Keys();
  Send(notice);
  m_creatures.Clear();
  // Calls off the respawns still waiting.
  ++m_visit;
}

// The creature counts as being at the target at once, while the client walks it there. Returns the
// seconds the walk takes, which callers wait before the next step: 10 units at speed 4 give 2.5.
// The speed must not be 0.
float SandboxWorld::Walk(const Creature& creature, Vec3 target) {
  const Vec3 start = std::exchange(creature->position, target);
  ActorMove move;
  move.set_cid(creature->id);
  move.set_currentPos(ToMessage(start));
  move.path() = {ToMessage(start), ToMessage(target)};
  if (m_shown) Send(move, ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_MOVE);
  return Distance(start, target) / creature->speed;
}

// The walkers of a path start together from its points and all pause alike, so none catches up with another and
// their names never run into one another.
void SandboxWorld::Patrol(const Creature& walker, const List<Vec3>& route, int nextPoint) {
  // The point's number keeps growing and wraps here: on a route of four, 5 means point 1. The
  // route must not be empty.
  const float seconds = Walk(walker, route[nextPoint % route.Count()]) + kPatrolPause;
  Later(walker, seconds, [=, this] { Patrol(walker, route, nextPoint + 1); });
}

void SandboxWorld::Stroll(const Creature& walker) {
  // The random wait keeps a crowd from setting off in step.
  Later(walker, Random(0.1f, 2), [=, this] {
    // Chosen around the home and not the current place, so a stroller does not drift away however
    // long it walks.
    const float seconds = Walk(walker, Around(walker->home, 2, kStrollRadius));
    Later(walker, seconds, [=, this] { Stroll(walker); });
  });
}

void SandboxWorld::SetHealth(const Creature& creature, uint64_t health) {
  creature->health = health;
  SynAttrsAllClient sync;
  sync.set_cid(creature->id);
  sync.set_curstate(StateOf(health));
  const bool isPlayer = creature->kind == Kind::Player;
  sync.creatureAttrs().Add(isPlayer ? MakeAttr(PlayerAttr::P_HP, health) : MakeAttr(MonsterAttr::M_HP, health));
  Send(sync);
  if (health > 0) return;
  // Uses the server's timer directly, because this class's own Later skips the dead. A creature
  // healed before the time is up stays; if health was set to 0 twice, the second Remove finds
  // nothing.
  m_server->Later(kBodySeconds, [=, this] {
    if (creature->health == 0) Remove(creature);
  });
}

void SandboxWorld::SetTeam(const Creature& creature, uint32_t team) {
  creature->team = team;
  SynAttrsAllClient sync;
  sync.set_cid(creature->id);
  sync.set_curstate(StateOf(creature->health));
  sync.creatureAttrs().Add(MakeAttr(PlayerAttr::P_TEAM_ID, team));
  Send(sync);
}

PlayerClientInfo& SandboxWorld::PlayerInfo() const { return m_server->State<Accounts>().Playing().info; }

uint64_t SandboxWorld::PlayerId() const { return PlayerInfo().playerId(); }

// Estimates where a walking role is from its path, speed and time since setting out. On the path
// (0,0,0), (10,0,0), (10,0,5) at 4 units a second, 3 seconds cover 12: the second leg takes 10,
// and 2 remain on the third, giving (10,0,2).
Vec3 SandboxWorld::PlayerPosition() const {
  const PlayerClientInfo& info = PlayerInfo();
  if (m_playerPath.IsEmpty()) return {info.posX(), info.posY(), info.posZ()};

  const float speed = static_cast<float>(PlayerAttribute(PlayerAttr::P_MSPEED)) / kSpeedScale;
  float covered = speed * static_cast<float>(m_server->Now() - m_playerSetOutAt);
  Vec3 position = m_playerPath.First();
  for (const Vec3& corner : m_playerPath) {
    const float leg = Distance(position, corner);
    if (covered < leg) return MoveTowards(position, corner, covered);
    covered -= leg;
    position = corner;
  }
  // The time was enough for the whole path, so the role stands at its end.
  return position;
}

void SandboxWorld::PlayerReports(Vec3 position) {
  m_playerPath.Clear();
  SetPlace(PlayerInfo(), position);
}

void SandboxWorld::PlayerWalks(const List<Vec3>& path) {
  // Must come first, as it clears the old path. It also stores the destination as the role's
  // position, which PlayerPosition returns again once the path is dropped. The path needs at least
  // one point.
  PlayerReports(path.Last());
  m_playerPath = path;
  m_playerSetOutAt = m_server->Now();
}

uint32_t SandboxWorld::PlayerAttribute(PlayerAttr attribute) const {
  return m_server->State<Accounts>().Playing().Attribute(attribute);
}

void SandboxWorld::SetPlayerAttribute(PlayerAttr attribute, uint32_t value) {
  m_server->State<Accounts>().Playing().SetAttribute(attribute, value);
  SynAttrsToSingleClient sync;
  sync.set_cid(PlayerId());
  sync.creatureAttrs().Add(MakeAttr(attribute, value));
  Send(sync);
  // The new level is stored by now, so the listeners that read it from the role find the same
  // value.
  if (attribute == PlayerAttr::P_LEVEL) SandboxTasks::Of(*m_server).LevelReached(*m_server, value);
  if (attribute == PlayerAttr::P_LEVEL) SandboxAchievements::LevelReached(*m_server, value);
  if (attribute == PlayerAttr::P_LEVEL) SandboxSevenDays::LevelReached(*m_server, value);
  // These changes can leave the role below a maximum, so combat looks at its recovery again.
  // Health itself goes through SetPlayerHealth, which does the same.
  if (attribute == PlayerAttr::P_MP || attribute == PlayerAttr::P_MAX_HP || attribute == PlayerAttr::P_MAX_MP) {
    SandboxCombat::Of(*m_server).Recover();
  }
}

void SandboxWorld::SetPlayerHealth(uint32_t health) {
  m_server->State<Accounts>().Playing().SetAttribute(PlayerAttr::P_HP, health);
  SynAttrsAllClient sync;
  sync.set_cid(PlayerId());
  sync.set_curstate(StateOf(health));
  sync.creatureAttrs().Add(MakeAttr(PlayerAttr::P_HP, health));
  Send(sync);
  SandboxCombat::Of(*m_server).Recover();
}

// The caller passes a message with whatever it has to tell about the death, and the role's id,
// state and health are filled in here. Unlike SetPlayerHealth with 0, this does not call Recover.
void SandboxWorld::KillPlayer(SynAttrsAllClient death) {
  m_server->State<Accounts>().Playing().SetAttribute(PlayerAttr::P_HP, 0);
  death.set_cid(PlayerId());
  death.set_curstate(StateOf(0));
  death.creatureAttrs().Add(MakeAttr(PlayerAttr::P_HP, 0));
  Send(death);
}

// Sends the looks as stored, so they must be changed in PlayerInfo beforehand.
void SandboxWorld::SendPlayerLooks() {
  FacadeBroadcast looks;
  looks.set_charId(PlayerId());
  looks.set_facade(PlayerInfo().facade());
  Send(looks);
}

void SandboxWorld::CorrectPlayer(Vec3 position) {
  // Also drops the path, or PlayerPosition would go on along the old walk.
  PlayerReports(position);
  TeleportMove teleport;
  teleport.set_type(TeleportMove::moveType::enMoveType_Teleport);
  teleport.mutable_movedata().set_cid(PlayerId());
  teleport.mutable_movedata().set_currentPos(ToMessage(position));
  Send(teleport);
}

void SandboxWorld::RandomTeleport() {
  const List<Creature> npcs = All(Kind::Npc);
  Vec3 position = PlayerPosition();
  if (!npcs.IsEmpty()) {
    // Rounding can make the random number equal to the count, which would be one past the last
    // index.
    const int pick = std::min(static_cast<int>(Random(0, static_cast<float>(npcs.Count()))), npcs.Count() - 1);
    position = Around(npcs[pick]->position, 2, 4);
  }
  PlayerReports(position);
  TeleportMove teleport;
  teleport.set_type(TeleportMove::moveType::enMoveType_RandTran);
  teleport.mutable_movedata().set_cid(PlayerId());
  teleport.mutable_movedata().set_currentPos(ToMessage(position));
  Send(teleport);
}

void SandboxWorld::Transfer(int mapId, Vec3 position) {
  if (std::cmp_equal(mapId, PlayerInfo().mapId())) return CorrectPlayer(position);
  // Map and position must be set before EnterMap, which reads the map by this id and places the
  // crowd around the role.
  PlayerInfo().set_mapId(mapId);
  PlayerReports(position);
  EnterMap();
  NotifyLoadMap notice;
  notice.set_mapId(mapId);
  notice.set_transPos(ToMessage(position));
  Send(notice);
}

void SandboxWorld::EnterMap() {
  // Sends no removal notice, unlike Clear. With m_shown off, the filling below stays silent until
  // ShowAll.
  m_creatures.Clear();
  m_playerPath.Clear();
  m_shown = false;
  ++m_visit;

  const PackedContent::Map map = PackedContent::ReadMap(static_cast<int>(PlayerInfo().mapId()));
  const auto fill = [this](Kind kind, const List<PackedContent::Placement>& placements) {
    for (int i = 0; i < placements.Count(); ++i) {
      // One placement may have several points; their creatures share its index, which counts
      // within their own kind.
      for (const Vec3& point : placements[i].points) Make(kind, placements[i].id, point)->placement = i;
    }
  };
  fill(Kind::Npc, map.npcs);
  fill(Kind::Monster, map.monsters);
  fill(Kind::Collectable, map.collectables);

  for (const PackedContent::Placement& path : map.paths) {
    // A path with two points gets two walkers. Walker i starts on point i and heads for i + 1.
    for (int i = 0; i < std::min(kWalkersOnAPath, path.points.Count()); ++i) {
      const Creature walker = MakePlayer(i, path.points[i]);
      Later(walker, kPatrolPause, [=, this] { Patrol(walker, path.points, i + 1); });
    }
  }
  // Runs once the map's own creatures stand, so a furnishing can find and change them.
  for (const Furnishing furnishing : Furnishings()) furnishing(*m_server, *this);
  MakeCrowd(crowd);
  // A role may arrive short: from a fight on the map it left, or kept so by a world that stopped.
  SandboxCombat::Of(*m_server).Recover();
}

// The result is there so that a static variable can be initialised with the call, which registers
// the furnishing before the program's main code runs.
bool SandboxWorld::Furnish(Furnishing furnishing) {
  Furnishings().push_back(furnishing);
  return true;
}

void SandboxWorld::ShowAll() {
  // Must be set first, or Announce would return without sending.
  m_shown = true;
  Announce(m_creatures.Values());
}

void SandboxWorld::Later(const Creature& creature, float seconds, std::function<void()> step) {
  m_server->Later(seconds, [this, creature, step = std::move(step)] {
    // A walk or stroll schedules its next step from within this one, so skipping it once ends the
    // chain for good. That is how walkers stop when they die or the map is left.
    if (Find(creature->id) && creature->health > 0) step();
  });
}

float SandboxWorld::Random(float low, float high) { return std::uniform_real_distribution(low, high)(m_dice); }

Vec3 SandboxWorld::Around(Vec3 centre, float nearest, float farthest) {
  const Vec3 direction = HeadingDirection(Random(0, 360));
  return centre + direction * Random(nearest, farthest);
}

}  // namespace kelm
