// UIUtility's ways to put a picture on a sprite, and its tables of sprite names. An empty name means no picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ptr.h"
#include "base/Ref.h"

namespace ProtoBuf {
enum class EEquipPos : int32_t;
}

namespace kelm {

class Sprite;
class SpriteCollection;
class sp2dUILabel;
enum class RoleVocation;
enum class enumSceneSpriteType;

namespace UIUtility {

// With neither name in the collection, these log an error, leave the sprite as it is and give false.
bool SetSprite(const Ref<Sprite>& sprite, std::string_view name, std::string_view defaultName = {});
bool SetSprite(const Ref<Sprite>& sprite, const Ptr<SpriteCollection>& collection, std::string_view name,
               std::string_view defaultName = {});
void SetSpriteName(const Ref<Sprite>& sprite, std::string_view name, bool isGray = false,
                   std::string_view defaultName = {});
void SetSpriteGray(const Ref<Sprite>& sprite, bool isGray);
// These search the shared collections, and show a question mark for a name that none has.
void SetItemIcon(const Ref<Sprite>& sprite, std::string_view name, bool isGray = false);
void SetCommonIcon(const Ref<Sprite>& sprite, std::string_view name, bool isGray = false);

std::string GetQuilityBorder(int quality);
std::string GetQualityBg(int quality);
std::string SetBorderIcon(int quality);

std::string GetCampIconName(uint32_t campId);
// Hides the sprite for no camp.
void SetCampIcon(const Ref<Sprite>& sprite, uint32_t campId);

std::string GetVocationIconByType(RoleVocation vocation);
std::string GetVocationIconByType(int vocation);
std::string GetIconByRoleVocation(int vocation);
std::string GetIconByProf(uint32_t profession);

std::string GetMonsterTypeIcon(int monsterType, bool inScene);
std::string GetBgByActorType(enumSceneSpriteType kind, bool isFriend);
// What an empty equipment slot shows.
std::string GetDefultIcon(ProtoBuf::EEquipPos position);
std::string GetLevUpSkillBackgroundName(bool canLevelUp);

// Ranks count from 1.
std::string GetRankingIconByRank(int rank);
std::string GetRankingBgByRank(int rank);
// Shows a medal for the first three and the number for the rest.
void SetRank(const Ref<Sprite>& medal, const Ref<sp2dUILabel>& number, int rank);

}  // namespace UIUtility
}  // namespace kelm
