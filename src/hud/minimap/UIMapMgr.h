// The bosses that other features mark on the maps. The big map reads them whenever it lists its points.
#pragma once

#include "base/Math.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

class BossPos : public Object {
 public:
  void Set(int bsid, int mid, Vec3 ps);

  int bossid = 0;  // the monster's id
  int mapid = 0;
  Vec3 pos = kZero;
};

class BossLibrary : public BaseCacheLibrary<BossPos> {
 public:
  Ptr<BossPos> GetItemById(int id) const;
};

class UIMapMgr : public ISingleton<UIMapMgr>, public IModule {
 public:
  // Both tell UI_Map.
  void AddBoss(int bossid, int mapid, Vec3 pos);
  void RemoveBoss(int bossid);
  const BossLibrary& BossLib() const { return bossLib; }

  bool Reset() override;

 private:
  BossLibrary bossLib;
};

}  // namespace kelm
