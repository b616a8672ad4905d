// What stands where on every map. It reads all placement files at start-up, drops the records that do not belong to
// their map, and makes up records for the rows that no file places. A lookup that finds nothing gives an empty handle.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "core/ISingleton.h"
#include "world/scene/SJO.h"

namespace kelm {

class SceneJsonMgr : public ISingleton<SceneJsonMgr> {
 public:
  using Progress = Delegate<void(bool done, float progress)>;

  // Loads the file of every map row. Done is reported once, whatever files are missing.
  void execScenes(Progress retn);
  void loadJsonComplete(const std::string& path, const Any& resource);
  void RetnLsn();
  // Binds the records to their rows and completes them. It does not register the scene.
  void execSceneJsonDataItem(SceneJsonItem& scene);
  // Appends a record for every NPC row of the map that is placed nowhere.
  void checkConfNPC(int mapId, SceneJsonItem& scene);

  // Never empty: a map without a file has only made-up records.
  Ptr<SceneJsonItem> getScene(int mapId);
  int SceneCount() const { return scenes.Count(); }

  Ptr<PlacedTeleporter> GetTele(int id) const;
  Ptr<PlacedBorn> GetBorn(int id) const;
  Ptr<PlacedCollect> GetCollect(int id) const;
  Ptr<PlacedPath> GetPath(int id) const;
  Ptr<PlacedArea> GetArea(int id) const;
  Ptr<PlacedBlock> GetBlock(int id) const;

  // One of a row's several placements. A bad index gives the first.
  Ptr<PlacedMonster> GetMonster(int id, int index = 0) const;
  Ptr<PlacedNpc> GetNpc(int id, int index = 0) const;

  // The binding of this very record.
  Ptr<PlacedNpc> GetNpc(int id, const Ptr<Jnpc>& record) const;
  Ptr<PlacedMonster> FindMonster(const Ptr<Jmonster>& record) const;
  Ptr<PlacedNpc> FindNpc(const Ptr<Jnpc>& record) const;
  Ptr<PlacedThing> FindThing(const Ptr<Jthing>& record) const;
  Ptr<PlacedAudio> GetAudio(const Ptr<Jaudio>& record) const;

  List<Ptr<PlacedNpc>> GetListNpc(int id) const;
  List<Ptr<PlacedMonster>> GetListMonster(int id) const;
  List<Ptr<PlacedThing>> GetListThing(int id) const;
  List<Ptr<PlacedAudio>> GetListAudio(int id) const;

  // The record at the position that the server names, if it is of that row.
  Ptr<Jmonster> GetMonsterByNowSceneIndex(int id, const Ptr<SceneJsonItem>& scene, int index) const;
  Ptr<Jnpc> GetNpcByNowSceneIndex(int id, const Ptr<SceneJsonItem>& scene, int index) const;

  // The map's first born point, or teleport NPC, that serves the camp.
  Ptr<PlacedBorn> GetBorn(int mapId, int camp);
  Ptr<PlacedNpc> GetTeleNPC(int mapId, int camp);
  // The map's teleport NPC that is nearest to the point.
  Ptr<PlacedNpc> GetTeleNPC(int mapId, Vec3 point);

  // The distance on the ground.
  static float getArea(Vec3 a, Vec3 b);

 private:
  void AddFile(const std::string& path, const Any& resource);
  void BindCollects(SceneJsonItem& scene);
  void BindThings(SceneJsonItem& scene);
  void BindAudios(SceneJsonItem& scene);
  void checkConfTele(SceneJsonItem& scene);
  void checkConfBorn(SceneJsonItem& scene);
  void checkConfCollect(SceneJsonItem& scene);
  void checkConfPath(SceneJsonItem& scene);
  void checkConfArea(SceneJsonItem& scene);
  void checkConfBlock(SceneJsonItem& scene);
  List<Ptr<PlacedNpc>> TeleportNpcs(int mapId);

  Dict<int, Ptr<SceneJsonItem>> scenes;
  Dict<int, List<Ptr<PlacedMonster>>> monster;
  Dict<int, List<Ptr<PlacedNpc>>> npc;
  Dict<int, Ptr<PlacedTeleporter>> tele;
  Dict<int, Ptr<PlacedBorn>> born;
  Dict<int, Ptr<PlacedCollect>> collect;
  Dict<int, List<Ptr<PlacedThing>>> thing;
  Dict<int, Ptr<PlacedPath>> path;
  Dict<int, Ptr<PlacedArea>> area;
  Dict<int, Ptr<PlacedBlock>> block;
  Dict<int, List<Ptr<PlacedAudio>>> audios;
  Progress mRetn;
  int count = 0;  // Files still to come.
};

}  // namespace kelm
