// Fills each map as the role arrives, follows the role's movement, and takes it from map to map.
#include "config/tables/Teleport.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using PackedContent::Map;
using PackedContent::ReadMap;

// Takes the client's word for where it is, unless that is off every map.
bool Believe(SandboxWorld& world, const Vector3PB& reported) {
  constexpr float kMapExtent = 1000;
  const Vec3 position = ToVec3(reported);
  const bool isOnMap = IsFinite(position) && Length(position) < kMapExtent;
  isOnMap ? world.PlayerReports(position) : world.CorrectPlayer(world.PlayerPosition());
  return isOnMap;
}

bool IsPlaying(SandboxServer& server, uint64_t roleId) {
  const Ptr<SandboxRole> role = server.State<Accounts>().playing;
  return role && role->info.playerId() == roleId;
}

// A transfer to a person's own spot, which the client asks for on its way to talk to them, leaves the role a step
// in front of them rather than inside them: on the side of the map's arrival point, where the ground is open.
Vec3 ClearOfPeople(const Map& map, Vec3 point) {
  constexpr float kStep = 1.5f;
  const Vec3 arrival = map.births.IsEmpty() ? point : map.births.First().points.First();
  for (const PackedContent::Placement& npc : map.npcs) {
    const Vec3 spot = npc.points.First();
    Vec3 away = point - spot;
    away.y = 0;
    if (Length(away) >= kStep) continue;
    if (Length(Normalized(away)) == 0) away = {arrival.x - spot.x, 0, arrival.z - spot.z};
    if (Length(Normalized(away)) == 0) away = {0, 0, -1};
    const Vec3 step = Normalized(away) * kStep;
    return {spot.x + step.x, point.y, spot.z + step.z};
  }
  return point;
}

// False if there is no such destination.
bool Travel(SandboxWorld& world, const TransSceneReq& request, int currentMap) {
  const auto type = static_cast<TransSceneReq::Type>(request.typeId());
  const int id = static_cast<int>(request.instanceId());
  if (type == TransSceneReq::Type::TransPoint) {
    const auto teleporter = ConfigMgr::GetTeleportTeleportCfg(id);
    if (!teleporter) return false;
    const int mapId = teleporter->toSceneID;
    world.Transfer(mapId, Map::PointOf(ReadMap(mapId).teleporters, teleporter->standID));
    return true;
  }

  const int mapId = type == TransSceneReq::Type::Route ? currentMap : id;
  const Map map = ReadMap(mapId);
  if (map.births.IsEmpty()) return false;
  world.Transfer(
      mapId, request.has_dstPos() ? ClearOfPeople(map, ToVec3(request.dstPos())) : map.births.First().points.First());
  return true;
}

AFTER(EnterGame) {
  if (IsPlaying(server, request.charId())) SandboxWorld::Of(server).EnterMap();
}

// The client has kept its map, but forgotten the creatures.
AFTER(ClientReConnectReq) {
  SandboxWorld& world = SandboxWorld::Of(server);
  if (IsPlaying(server, request.cid())) world.ShowAll();
}

ANSWER_TO(CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS, EmptyMessage) {
  SandboxWorld& world = SandboxWorld::Of(server);
  if (!world.IsShown()) world.ShowAll();
}

ANSWER(TransSceneReq) {
  const Ptr<SandboxRole> role = server.State<Accounts>().playing;
  if (!role || Travel(SandboxWorld::Of(server), request, static_cast<int>(role->info.mapId()))) return;
  TransSceneRsp refusal;
  refusal.set_retcode(static_cast<int>(ERetCode::RET_FAIL));
  client.Send(refusal);
}

ANSWER(ActorMove) {
  SandboxWorld& world = SandboxWorld::Of(server);
  if (!Believe(world, request.currentPos()) || request.path().IsEmpty()) return;
  List<Vec3> path = {ToVec3(request.currentPos())};
  for (const Vector3PB& point : request.path()) path.Add(ToVec3(point));
  world.PlayerWalks(path);
}

ANSWER(ActorRockerMove) { Believe(SandboxWorld::Of(server), request.currentPos()); }

ANSWER_TO(CLIENT_TO_LOGIC_CHARACTER_POS_UPDATE, ActorPosUpDate) {
  Believe(SandboxWorld::Of(server), request.currentPos());
}

}  // namespace
}  // namespace kelm
