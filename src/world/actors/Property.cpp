/*
 * Stores a creature's attributes in one table and passes changes on to the actors that show it.
 * Both setters go through StoreAttr, which checks the number; SetAttrs then calls SetAttrComplete
 * once, and that refreshes the attached actors. Camp and guild come from the attributes unless a
 * value set from outside overrides them. Many of the virtual functions here are plain defaults
 * that subclasses replace.
 */
#include "world/actors/Property.h"

#include <algorithm>

#include "core/Log.h"
#include "features/bag/BagLibrary.h"
#include "features/emblems/TitleMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/guild/GuildActivity.h"
#include "features/instances/pk/UIPkMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using enum PlayerAttr;

// The header writes the size as a plain number. If the enumeration changes without it, the build
// stops here instead of leaving the table with the wrong length.
static_assert(Property::kAttrCount == static_cast<int>(P_MAX));

constexpr uint32_t kMale = 1;
constexpr uint32_t kFemale = 2;
constexpr uint32_t kLightCamp = 1;
constexpr uint32_t kDarkCamp = 2;
constexpr int kUsualStepMilliseconds = 1000;

// From the last to the first. A visit may detach actors, or destroy them.
void VisitActors(const List<Ref<Actor>>& actors, auto visit) {
  // Removing the actor at i shifts only those above it, which have been visited already. With
  // three actors, losing number 2 leaves 1 and 0 in place.
  for (int i = actors.Count() - 1; i >= 0; --i) {
    if (const Ref<Actor> actor = actors.GetOr(i)) visit(*actor);
  }
}

// Any other camp gets 0, which CheckGuildBadge reads as no holder.
uint32_t LostCityHolder(uint32_t camp) {
  if (camp == kLightCamp) return GuildActivity::Instance().LostCityInfo.light_union_id();
  if (camp == kDarkCamp) return GuildActivity::Instance().LostCityInfo.dark_union_id();
  return 0;
}

}  // namespace

Property::Property()
    : equipLib(New<BagLibrary>()), GEquipLib(New<BagLibrary>()), equipSlotLib(New<EquipSlotLibrary>()) {}

Property::~Property() = default;

// Unlike Reset, this lets go of the actors, while the id, the name and the camp and guild set from
// outside stay.
void Property::UnInit() {
  m_actors.Clear();
  std::ranges::fill(m_attr, 0);
  equipLib->ClearAllToCache();
}

void Property::Reset() {
  std::ranges::fill(m_attr, 0);
  equipLib->ClearAllToCache();
  GEquipLib->ClearAllToCache();
  equipSlotLib->ClearAllToCache();
  ClearCharFacadeProto();
  id = 0;
  configId = 0;
  mapId = 0;
  plane_id = 0;
  pkModeId = 0;
  pkKillingValue = 0;
  campId = 0;
  isOutSet = false;
  // Cleared directly, since set_unionID would also refresh titles and plates and look for an actor
  // by an id that is already 0 here.
  mUnionID = 0;
  masterid = 0;
  isFriend = false;
  name.clear();
  titleName.clear();
  unionName.clear();
}

void Property::Update() {
  VisitActors(m_actors, [this](Actor& actor) {
    // Actors shown elsewhere, such as in the UI, keep their own place. The false means that once
    // the scene has loaded, an actor is not moved if no ground is found under the position.
    if (actor.getShowType() == enumActorShowType::SceneMap) {
      actor.SetPositionMapAuto(position.x, position.y, position.z, false);
    }
    actor.UpdateData();
    actor.UpdateProperty();
  });
}

// The id, the row id and a camp or guild set from outside are not assigned here, so the copy
// answers for camp and guild from the copied attributes unless it has overrides of its own.
void Property::SetProperty(const Property& other) {
  name = other.name;
  position = other.position;
  copyProp(other);
  mapId = other.mapId;
  m_attr = other.m_attr;
  SetAttrComplete();
}

// Keeps the low 32 bits only; read attributes that can grow larger with GetAttr64.
uint32_t Property::GetAttr(AttrKey key) const { return static_cast<uint32_t>(GetAttr64(key)); }

uint64_t Property::GetAttr64(AttrKey key) const {
  if (key.number >= 0 && key.number < kAttrCount) return m_attr[key.number];
  Log::Error("No attribute index {0}", key.number);
  return 0;
}

void Property::SetAttr(AttrKey key, uint64_t value) { StoreAttr(key.number, value); }

void Property::SetAttrs(const List<Attr>& attrs, const List<Attr64>& attrs64) {
  // Both lists fill the same table, so if a number is in both, the 64-bit value wins. The actors
  // are refreshed once for the whole batch, and not at all for an empty one.
  for (const Attr& attr : attrs) StoreAttr(attr.AttrNum(), attr.Attrvalue());
  for (const Attr64& attr : attrs64) StoreAttr(attr.AttrNum(), attr.Attrvalue());
  if (!attrs.IsEmpty() || !attrs64.IsEmpty()) SetAttrComplete();
}

void Property::StoreAttr(uint32_t number, uint64_t value) {
  // The number is unsigned here, so a negative key such as -1 arrives as 4294967295 and this one
  // comparison catches both ends of the range.
  if (number >= m_attr.size()) {
    Log::Error("creature {0} ({1}) has no attribute {2} to set to {3}", id, name, number, value);
    return;
  }
  m_attr[number] = value;
}

void Property::SetAttrComplete() {
  VisitActors(m_actors, [](Actor& actor) { actor.UpdateProperty(); });
}

bool Property::AddActor(const Ref<Actor>& actor) {
  // Actors that a scene load has destroyed never said goodbye.
  m_actors.RemoveIf([](const Ref<Actor>& attached) { return !attached; });
  // A second entry would have the actor refreshed twice for each change.
  if (m_actors.Contains(actor)) return false;
  m_actors.Add(actor);
  return true;
}

bool Property::removeActor(const Ref<Actor>& actor) { return m_actors.Remove(actor); }

Any Property::getConfig() const { return {}; }

void Property::SetConfigId(int) {}

void Property::NetSetPlaneId(uint64_t planeId) { plane_id = planeId; }

void Property::ExecTitleName(const std::string&) {}

void Property::SetPosition(const Vec3& place) { position = place; }

void Property::SetPosition(float x, float y, float z) { position = {x, y, z}; }

// A stored 5600 is a speed of 5.6.
float Property::mspeed() const { return static_cast<float>(uspeed()) / kSpeedScale; }

uint32_t Property::uspeed() const { return GetAttr(P_MSPEED); }

uint32_t Property::level() const { return GetAttr(P_LEVEL); }

uint32_t Property::prof() const { return GetAttr(P_PROF); }

uint32_t Property::sex() const {
  // A sex of 0 has not been set and counts as male. RoleProperty overrides this and returns the
  // stored number.
  const uint32_t stored = GetAttr(P_GENDER);
  return stored != 0 ? stored : kMale;
}

uint32_t Property::sexIndex() const {
  const uint32_t own = sex();
  // Turns 1 and 2 into the indices 0 and 1. Anything else is logged and gives 0, so the result can
  // always index a pair.
  if (own == kMale || own == kFemale) return own - kMale;
  Log::Error("Sex {0} is not valid and is taken as a valid one", own);
  return 0;
}

bool Property::canRoate() const { return true; }

float Property::movePitch(const Ref<Actor>&) const { return 1; }

uint32_t Property::campID() const { return isOutSet ? campId : GetAttr(P_CAMP_ID); }

void Property::set_campID(uint32_t camp) {
  isOutSet = true;
  campId = camp;
}

uint32_t Property::unionID() const { return mUnionID != 0 ? mUnionID : GetAttr(P_UNION_ID); }

void Property::set_unionID(uint32_t guild) {
  if (guild == mUnionID) return;
  // Stored first, since the plates that are refreshed here read it.
  mUnionID = guild;
  // The title list and the pk state of the players are refreshed only when the main player's own
  // guild changes.
  if (GameData::playerProperty().Get() == this) {
    TitleMgr::Inst().GetListFromServer();
    UIPkMgr::Inst().UpdateAllPlayerPk();
  }
  // Only a guild of 0 takes the badge away at once. For a new guild, CheckGuildBadge decides.
  if (guild != 0) return;
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(id, true)) {
    actor->ShowGuildBadge = false;
    actor->GetTopInfo()->UpdateUnion();
  }
}

void Property::CheckGuildBadge() {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(id, true);
  if (!actor) return;
  const uint32_t holder = LostCityHolder(campID());
  // Without the test for 0, a creature with no guild would match a city that nobody holds.
  actor->ShowGuildBadge = holder != 0 && holder == unionID();
}

int Property::audioAttacked() const { return 0; }
int Property::audioDead() const { return 0; }
int Property::audioRelive() const { return 0; }
int Property::walkAudioInterval() const { return kUsualStepMilliseconds; }
int Property::modelScale() const { return 0; }
int Property::modelOffsetsX() const { return 0; }
int Property::modelOffsetsY() const { return 0; }
int Property::dlgModelOffsetX() const { return 0; }
int Property::dlgModelOffsetY() const { return 0; }
int Property::dlgModelScale() const { return 0; }

}  // namespace kelm
