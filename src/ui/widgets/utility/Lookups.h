// UIUtility's small look-ups in the tables. What has no row gives the empty text or 0.
#pragma once

#include <cstdint>
#include <string>

namespace ProtoBuf {
enum class EPackageLabel : int32_t;
enum class PlayerAttr : int32_t;
enum class enRankingListType : int32_t;
}  // namespace ProtoBuf

namespace kelm {

enum class EItemSpecialId;
enum class RoleVocation;
enum class enumTipsType;

namespace UIUtility {

// The sprite name of a portrait. Sex 1 is male.
std::string GetHeadStringByVocation(RoleVocation vocation, int sex, bool isSquare = false);
std::string GetHeadStringByVocation(RoleVocation vocation, bool isMale, bool isSquare = false);
std::string GetProfName(uint32_t profession);
int GetCurLevelFullExp(uint32_t level);

std::string GetEquipPartNameByType(int position);
std::string GetAttrNameById(ProtoBuf::PlayerAttr attribute);
std::string GetNameBySpecialID(EItemSpecialId id);
enumTipsType GetTipsTypeByItemType(ProtoBuf::EPackageLabel label);
// Never 0, so it can divide. Throws if there is no such constant.
int GetMallConstantConfig(int id);

std::string GetPetQualityName(int quality);
// The share of its strength, in per cent, that a pet has when it is that well fed.
int GetPetConstant(int petEat);

int GetRankingTypeID(ProtoBuf::enRankingListType type);
// Whether the ranking is one profession's, and whether a player of that profession can be in it.
bool RankingContainProf(ProtoBuf::enRankingListType type);
bool isShowRankingByMyData(ProtoBuf::enRankingListType type, uint32_t profession);

}  // namespace UIUtility
}  // namespace kelm
