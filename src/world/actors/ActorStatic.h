// What all actors share: the names and families of the states, the lookups that fill an appearance's slots, and the
// conversions of the wire's vectors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/List.h"
#include "base/Math.h"
#include "protocol/Forward.h"
#include "world/actors/enumActorState.h"

namespace kelm {

struct EquipFashionConfig;
struct FacadePropItem;

namespace ActorStatic {

inline bool showRide = true;
inline bool showPlayerModel = true;
inline bool showBuff = true;
void onShowRide(bool shown);
void onShowPlayerModle(bool shown);
void onShowBuff(bool shown);

// Names. What is not found is kNoState, -1 or empty.

const std::string& getStateStr(enumActorState state);
enumActorState getState(std::string_view name, std::string_view fallback);
// The number of a variant, such as "leisure02".
int getStateExtend(std::string_view name, std::string_view fallback);
// The state that a variant belongs to.
enumActorState getStateExtend(std::string_view name);

// Families.

bool CanMapMove(enumActorState state);
bool inNonAttack(enumActorState state);
// The actor goes idle when this state's clip ends.
bool needIdle(enumActorState state);
bool canRide(enumActorState state);
bool noSendRide(enumActorState state);
// The plain form of a fighting or riding state, or kNoState.
enumActorState getState(enumActorState state);
// The form that a state takes on mounting, or on dismounting, or kNoState.
enumActorState getRideState(enumActorState state, bool mounting);

// Appearance. A missing row is logged and leaves the path empty.

void GetClothLogin(uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetCloth(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetWeapon(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetFashion(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetRide(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
// For these two the id is an effect's level.
void getEftWeapon(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void getEftCloth(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
// Wings and runes have no models, so these leave the slot as it is.
void GetWing(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetDW(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
void GetYK(uint32_t id, uint32_t prof, uint32_t sex, FacadePropItem& slot);
// The row's model at `index`, which for clothes is the profession less one. Logged and empty if there is none.
std::string FashionModel(const EquipFashionConfig& row, uint32_t index, uint32_t sex);

// Vectors.

Vec3 ToVector3(const Vector3PB& vector);
Vector3PB ToVector3PB(Vec3 vector);
List<Vec3> ToVector3List(const List<Vector3PB>& vectors);

}  // namespace ActorStatic
}  // namespace kelm
