// The player's gods: one record per row of the god table, with the level the server reports. A root god is held
// back by the player's level; the others unlock at a player level and are held back by the levels of other gods.
// The manager sends the god list and upgrade requests, stores their answers, and tells each change with the event
// Godship.
#pragma once

#include <set>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/BaseLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

struct GodGodConfig;

class GodshipItem : public Object {
 public:
  // One condition of the next step: a player level (id and num 0) or a level of another god per step of this one.
  struct UnlockDesc {
    int id = 0;
    int num = 0;
    std::string desc;
  };
  // One attribute that the god gives, now and at the next level.
  struct AttIncrease {
    int attID = 0;
    int val = 0;
    int nextVal = 0;
    std::string desc;
  };

  // A god's level is judged against the highest player level when its last step is sought.
  static constexpr int kTopPlayerLevel = 60;

  GodshipItem(int id, int level);

  // Sets the god and its level, and looks its row up again.
  void InitData(int id, int level);
  void CheckLockState();
  // The highest level that the god can reach for a player of this level.
  int CurrentMaxLevel(int playerLevel) const;

  int type() const;
  std::string name() const;
  std::string nameWithoutPostfix() const;
  std::string icon() const;
  bool isLocked() const { return locked; }
  int UnlockLevel() const;
  int costItemID() const;
  int costItemCount() const;
  int64_t costMoney() const;
  int RequirePlayerLevel() const;
  List<UnlockDesc> UnlockConditions() const;
  bool Upgradeable() const;
  bool CanUpdate() const;
  bool IsMaxLevel() const;
  List<AttIncrease> AttributeList() const;

  int id = 0;
  int level = 0;
  Row<GodGodConfig> cfg;
  bool locked = true;

 private:
  // The gods already on the way down from the first one asked, so that a table whose conditions loop ends.
  int CurrentMaxLevel(int playerLevel, std::set<int>& path) const;
};

class UIGodshipLibrary : public BaseLibrary<GodshipItem> {
 public:
  Ptr<GodshipItem> GetItemByID(int id) const;
};

class GodshipParam : public Object {
 public:
  enum class GodshipParamType { All = 0, Single = 1 };
  GodshipParamType type = GodshipParamType::All;
  int id = 0;
};

class UIGodshipMgr : public ISingleton<UIGodshipMgr>, public IModule {
 public:
  bool Init() override;
  bool Reset() override;
  bool UnInit() override { return true; }
  void Update() override {}

  const UIGodshipLibrary& Data() const { return data; }

  void RequestGodshipData();
  void RequestUpgrade(int id);
  void RecieveGodshipData(const ProtoBuf::PlayerGodListRsp& reply);
  void RecieveItemUpgrade(const ProtoBuf::PlayerGodLevelRsp& reply);

  bool HasUpgradeableItem() const;
  // The player's level rose: gods may have come within reach.
  void OnLevelUp();

 private:
  void CheckAllLocks();

  UIGodshipLibrary data;
};

}  // namespace kelm
