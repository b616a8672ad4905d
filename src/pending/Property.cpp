/*
 * Answers reads of actor attributes with zero, false or empty values and drops writes, for
 * Property, its role, player, monster, NPC and summon variants, and the game, fame and red-player
 * records. No setter here stores its argument, so SetAttr with 5 followed by GetAttr still gives
 * 0. The one object made is the PlayerProperty that GameData's constructor puts in
 * m_playerProperty. No method body calls another, so no order of calls is needed.
 */
#include "protocol/Records.h"
#include "world/actors/FameData.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/SummonProperty.h"

namespace kelm {

Property::Property() {}
Property::~Property() {}
void Property::UnInit() {}
void Property::Reset() {}
void Property::Update() {}
void Property::SetProperty(const Property&) {}
// Gives 0 for every key, so a caller cannot tell an unset attribute from one whose value is 0.
uint32_t Property::GetAttr(AttrKey) const { return {}; }
uint64_t Property::GetAttr64(AttrKey) const { return {}; }
void Property::SetAttr(AttrKey, uint64_t) {}
// Does not go through SetAttr or SetAttrComplete, so a batch of writes triggers neither.
void Property::SetAttrs(const List<Attr>&, const List<Attr64>&) {}
void Property::SetAttrComplete() {}
// False means the actor was not added; no reference is kept, so its lifetime does not depend on
// the property.
bool Property::AddActor(const Ref<Actor>&) { return {}; }
bool Property::removeActor(const Ref<Actor>&) { return {}; }
Any Property::getConfig() const { return {}; }
void Property::SetConfigId(int) {}
void Property::NetSetPlaneId(uint64_t) {}
void Property::ExecTitleName(const std::string&) {}
void Property::SetPosition(const Vec3&) {}
void Property::SetPosition(float, float, float) {}
// With a speed of 0, distance as speed times time stays 0, and a travel time found by division
// needs a check for zero.
float Property::mspeed() const { return {}; }
uint32_t Property::uspeed() const { return {}; }
uint32_t Property::level() const { return {}; }
uint32_t Property::prof() const { return {}; }
uint32_t Property::sex() const { return {}; }
uint32_t Property::sexIndex() const { return {}; }
bool Property::canRoate() const { return {}; }
float Property::movePitch(const Ref<Actor>&) const { return {}; }
uint32_t Property::campID() const { return {}; }
void Property::set_campID(uint32_t) {}
uint32_t Property::unionID() const { return {}; }
void Property::set_unionID(uint32_t) {}
void Property::CheckGuildBadge() {}
int Property::audioAttacked() const { return {}; }
int Property::audioDead() const { return {}; }
int Property::audioRelive() const { return {}; }
// A timer that compares elapsed time with an interval of 0 is due on every tick.
int Property::walkAudioInterval() const { return {}; }
// The scale is 0, not a neutral 1: a size of 180 multiplied by it becomes 0.
int Property::modelScale() const { return {}; }
int Property::modelOffsetsX() const { return {}; }
int Property::modelOffsetsY() const { return {}; }
int Property::dlgModelOffsetX() const { return {}; }
int Property::dlgModelOffsetY() const { return {}; }
int Property::dlgModelScale() const { return {}; }
void Property::StoreAttr(uint32_t, uint64_t) {}
// The RoleProperty bodies do not forward to Property, so a changed answer in the base does not
// show up here.
Any RoleProperty::getConfig() const { return {}; }
uint32_t RoleProperty::sex() const { return {}; }
int RoleProperty::audioAttacked() const { return {}; }
int RoleProperty::audioDead() const { return {}; }
int RoleProperty::audioRelive() const { return {}; }
int RoleProperty::walkAudioInterval() const { return {}; }
int RoleProperty::dlgModelOffsetX() const { return {}; }
int RoleProperty::dlgModelOffsetY() const { return {}; }
int RoleProperty::dlgModelScale() const { return {}; }
// False for any text, an empty view included; the view is not kept, so its buffer need only last
// for the call.
bool RoleProperty::BindBornRow(std::string_view) { return {}; }
PlayerProperty::PlayerProperty() {}
void PlayerProperty::Reset() {}
// Calls neither Property::SetAttrs, AnnounceGains nor LevelChanged, so a list with a new level
// raises no event.
void PlayerProperty::SetAttrs(const List<Attr>&, const List<Attr64>&) {}
void PlayerProperty::ExecFacadeUpdate() {}
void PlayerProperty::NetSetPlaneId(uint64_t) {}
float PlayerProperty::movePitch(const Ref<Actor>&) const { return {}; }
// A bonus computed as base times ratio adds nothing: 500 * 0 = 0.
float PlayerProperty::getRideRatio(uint32_t, AttrKey) { return {}; }
bool PlayerProperty::isNewPlayer() const { return {}; }
bool PlayerProperty::isTeamFollow() const { return {}; }
void PlayerProperty::AnnounceGains(const List<Attr>&) const {}
void PlayerProperty::LevelChanged(uint32_t) {}
void RemotePlayerProperty::SetAttrComplete() {}
void RemotePlayerProperty::ExecTitleName(const std::string&) {}
Any MonsterProperty::getConfig() const { return {}; }
void MonsterProperty::SetConfigId(int) {}
void MonsterProperty::SetAttrComplete() {}
float MonsterProperty::mspeed() const { return {}; }
uint32_t MonsterProperty::uspeed() const { return {}; }
bool MonsterProperty::canRoate() const { return {}; }
int MonsterProperty::audioAttacked() const { return {}; }
int MonsterProperty::audioDead() const { return {}; }
int MonsterProperty::dlgModelOffsetX() const { return {}; }
int MonsterProperty::dlgModelOffsetY() const { return {}; }
int MonsterProperty::dlgModelScale() const { return {}; }
bool MonsterProperty::SelectAble() const { return {}; }
bool MonsterProperty::BeatenAble() const { return {}; }
// The three canAtk overloads do not forward to one another, so a rule added to one has to be added
// to each.
bool MonsterProperty::canAtk(const Row<MonsterMonsterConfig>&) { return {}; }
bool MonsterProperty::canAtk(const Ref<Monster>&) { return {}; }
bool MonsterProperty::canAtk(const Ref<NPC>&) { return {}; }
bool MonsterProperty::isBOSS(const Ref<Actor>&) { return {}; }
// SetConfigId does not reach this, so setting an id does not bind a row.
bool MonsterProperty::OnSetConfig(const Row<MonsterMonsterConfig>&) { return {}; }
Any NPCProperty::getConfig() const { return {}; }
void NPCProperty::SetConfigId(int) {}
float NPCProperty::mspeed() const { return {}; }
uint32_t NPCProperty::uspeed() const { return {}; }
uint32_t NPCProperty::level() const { return {}; }
bool NPCProperty::canRoate() const { return {}; }
uint32_t NPCProperty::campID() const { return {}; }
int NPCProperty::audioAttacked() const { return {}; }
int NPCProperty::audioDead() const { return {}; }
int NPCProperty::dlgModelOffsetX() const { return {}; }
int NPCProperty::dlgModelOffsetY() const { return {}; }
int NPCProperty::dlgModelScale() const { return {}; }
float NPCProperty::near_pos(int, float) { return {}; }
// The placed NPC is not dereferenced, so it may be null; the answer is 0 either way.
float NPCProperty::near_pos(const Ptr<PlacedNpc>&, float) { return {}; }
bool NPCProperty::OnSetConfig(const Row<NpcNpcConfig>&) { return {}; }
Any SummonProperty::getConfig() const { return {}; }
void SummonProperty::SetConfigId(int) {}
float SummonProperty::mspeed() const { return {}; }
uint32_t SummonProperty::uspeed() const { return {}; }
bool SummonProperty::OnSetConfig(const Row<SkillSummonConfig>&) { return {}; }
// Made in the initialiser list, so m_playerProperty is already set when the constructor's body
// runs.
GameData::GameData() : m_playerProperty(New<PlayerProperty>()) {}
Ref<Player> GameData::player() { return {}; }
// Gives an empty pointer, so callers have to test it before use.
Ptr<PlayerProperty> GameData::playerProperty() { return {}; }
void GameData::StopAllAction() {}
void GameData::OnPlayerRelive() {}
bool GameData::needShowModel(uint64_t) { return {}; }
DateTime GameData::CurDateTime() const { return {}; }
// Each reading is 0, so the difference between two readings is 0 and a wait measured with them
// does not end.
uint32_t GameData::CurTime() const { return {}; }
uint64_t GameData::CurMilliTime() const { return {}; }
int GameData::CreatedDays() const { return {}; }
std::string GameData::GetZoneString(ZoneStringType) const { return {}; }
void GameData::updateArea(const Ref<Actor>&, bool) {}
// An empty list agrees with isInArea, which is false for every id.
List<int> GameData::GetPlayerOnAreaId() { return {}; }
bool GameData::isInArea(int) { return {}; }
void GameData::set_inSafe(bool) {}
bool GameData::HasAttPoint() const { return {}; }
// The list comes in by non-const reference but keeps its entries.
void GameData::RequestAttriPoint(uint32_t, List<Attr>&) {}
void GameData::RequestWashAttriPoint(uint32_t, List<Attr>&) {}
void GameData::RequestAutoAttriPoint(uint32_t, const List<Attr>&) {}
List<Ptr<FameRewardData>> GameData::FameRewards() const { return {}; }
uint32_t GameData::FamePoint() const { return {}; }
void GameData::InitFameData(const List<uint32_t>&) {}
void GameData::UpdateFameData() {}
void GameData::ReqFameReward(int) {}
void GameData::OnFameRewardRsp(const FetchMissionPrestigeRsp&) {}
void GameData::RevFuncUnlockInfo(const FunctionUnlockInfo&) {}
void GameData::RevFuncUnlock(const FunctionUnlockNotify&) {}
// SystemLock::isOpen asks this, so with false a function counts as open there only if it has no
// unlock row.
bool GameData::IsUnlocked(int) const { return {}; }
void GameData::EnterArea(const Ptr<PlacedArea>&, bool) {}
void GameData::LeaveArea(const Ptr<PlacedArea>&) {}
bool GameData::StandsSafe() { return {}; }
// Keeps no reference to the config row, so the row need not outlive this object.
FameRewardData::FameRewardData(const FameFameConfig&, bool) {}
void FameRewardData::set_state(FameRewardState) {}
FameData::FameData(const List<uint32_t>&) {}
void FameData::SetRewardState(uint32_t) {}
void RedPlayerData::Update(const PvpRedPlayer&) {}
void RedPlayerData::Update(const RedPlayerInfo&) {}
void RedPlayerData::Clear() {}
// False for every id, whether Update or Clear ran before.
bool RedPlayerData::Find(uint64_t) const { return {}; }

}  // namespace kelm
