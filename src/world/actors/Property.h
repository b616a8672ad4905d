// The record behind an actor: who it is, the numbered attributes that the server fills in, and the actors that show it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/state/StateBit.h"
#include "protocol/Forward.h"
#include "world/actors/FacadeProp.h"

namespace kelm {

class Actor;
class BagLibrary;
class EquipSlotLibrary;
struct EquipEquipConfig;
struct EquipFashionConfig;

// The number of an attribute. Players are numbered by PlayerAttr, monsters and NPCs by MonsterAttr
// (protocol/Attributes.h); a constant of either converts, as does a plain number.
struct AttrKey {
  template <class Number>
    requires std::is_enum_v<Number> || std::is_integral_v<Number>
  constexpr AttrKey(Number key) : number(static_cast<int>(key)) {}

  int number;
};

class Property : public FacadeProp {
 public:
  // Read for every creature in sight by scans over the crowd.
  using InCrowdHeap = void;

  static constexpr int kAttrCount = 1546;
  // Speeds are stored in thousandths.
  static constexpr float kSpeedScale = 1000;

  Property();
  ~Property() override;

  virtual void UnInit();
  // Forgets the creature. The position, the spouse, the god equipment and the actors stay.
  virtual void Reset();
  // Puts the actors of the scene at `position`, and refreshes all that show this record.
  virtual void Update();
  // Becomes a copy of `other`, for display.
  void SetProperty(const Property& other);

  // A number out of range is logged, and reads as 0.
  virtual uint32_t GetAttr(AttrKey key) const;
  virtual uint64_t GetAttr64(AttrKey key) const;
  std::span<const uint64_t> GetAttrAll() const { return m_attr; }
  // Tells nobody: follow with SetAttrComplete or Update.
  void SetAttr(AttrKey key, uint64_t value);
  virtual void SetAttrs(const List<Attr>& attrs, const List<Attr64>& attrs64);
  virtual void SetAttrComplete();

  virtual bool AddActor(const Ref<Actor>& actor);
  virtual bool removeActor(const Ref<Actor>& actor);

  virtual Any getConfig() const;
  virtual void SetConfigId(int rowId);
  virtual void NetSetPlaneId(uint64_t planeId);
  virtual void ExecTitleName(const std::string& title);
  void SetPosition(const Vec3& place);
  void SetPosition(float x, float y, float z);

  virtual float mspeed() const;
  virtual uint32_t uspeed() const;
  virtual uint32_t level() const;
  virtual uint32_t prof() const;
  virtual uint32_t sex() const;
  uint32_t sexIndex() const;
  // Whether the creature may be turned to face a target.
  virtual bool canRoate() const;
  // The rate of the moving animation and of the footsteps.
  virtual float movePitch(const Ref<Actor>& actor) const;

  virtual uint32_t campID() const;
  // From here to the next Reset, the attribute no longer decides the camp.
  virtual void set_campID(uint32_t camp);
  uint32_t unionID() const;
  void set_unionID(uint32_t guild);
  // Shows the badge of the lost city on the members of the guild that holds it.
  void CheckGuildBadge();

  virtual int audioAttacked() const;
  virtual int audioDead() const;
  virtual int audioRelive() const;
  virtual int walkAudioInterval() const;  // Milliseconds.
  virtual int modelScale() const;
  virtual int modelOffsetsX() const;
  virtual int modelOffsetsY() const;
  virtual int dlgModelOffsetX() const;
  virtual int dlgModelOffsetY() const;
  virtual int dlgModelScale() const;

  // The appearance. A preview refreshes the given actor, or without one all of m_actors.
  void ExecFacadeUpdate() override;
  virtual void SetFacadeDefault();
  void SetFacadeProto_Property(const CharFacadeProto& facade, bool check);
  void prevGodEquip(const Row<EquipEquipConfig>& row, const Ref<Actor>& actor, uint32_t bodyEffect,
                    uint32_t weaponEffect);
  void prevFashion(const Row<EquipFashionConfig>& row, const Ref<Actor>& actor, uint32_t bodyEffect,
                   uint32_t weaponEffect);
  void prevRide(const std::string& horse, const Ref<Actor>& actor, const Ref<Property>& rider);
  void setFashion(uint32_t fashionId, uint32_t fashionWeaponId);
  void copyPropPS(const Property& other);
  bool hasRideData() const;
  void _updateRes(const Ref<Actor>& actor);

  // Read for every creature in sight by the scans over a crowd, so kept together.
  uint64_t id = 0;
  std::string name;
  uint32_t pkModeId = 0;
  uint32_t pkKillingValue = 0;
  int configId = 0;
  bool isStatic = false;  // It outlives its actors.
  List<Ref<Actor>> m_actors;

  uint32_t mapId = 0;
  uint64_t plane_id = 0;  // A private copy of the map; 0 outside one.
  Vec3 position{0};
  float _dis_near_pos = 2;  // From how far an NPC can be talked to.

  std::string titleName;
  std::string unionName;
  std::string spauseName;
  int UnionIcon = 0;
  int historyContri = 0;
  int canUseContri = 0;
  bool isFriend = false;
  uint64_t masterid = 0;  // A monster's owner.
  StateBit bitState;

  Ptr<BagLibrary> equipLib;
  Ptr<BagLibrary> GEquipLib;
  Ptr<EquipSlotLibrary> equipSlotLib;
  List<FashionProtoInfo> FashionDataInfo;

 private:
  void StoreAttr(uint32_t number, uint64_t value);

  uint32_t mUnionID = 0;  // While 0, the attribute answers.
  bool isOutSet = false;  // campId holds the camp.
  uint32_t campId = 0;
  // Held apart from the record: scans over a crowd read only a few fields of each record, and should not have to
  // step over every creature's attributes to reach them.
  std::vector<uint64_t> m_attr = std::vector<uint64_t>(kAttrCount);
};

}  // namespace kelm
