/*
 * Chooses sprite names from qualities, camps, professions, monster kinds and ranks, and puts
 * pictures on sprites. The setters for shared icons first move the sprite to a collection that has
 * the name, then go through SetSpriteName, which sets the picture and the grey state. The name
 * tables are mostly lists indexed by the game's own number, so the order of their entries carries
 * meaning. A number outside a list falls back to the empty name, or to white for a quality.
 */
#include "ui/widgets/utility/Icons.h"

#include "base/Dict.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "protocol/Enums.h"
#include "ui/widgets/ShareObj.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {
namespace {

constexpr std::string_view kUnknownIcon = "icon_que";
constexpr int kMedalCount = 3;

enum MonsterType { kNoMonster, kCommonMonster, kEliteMonster, kBossMonster };

using Names = List<std::string>;

void SetSharedIcon(const Ref<Sprite>& sprite, const List<Ptr<SpriteCollection>>& collections, std::string_view name,
                   bool isGray) {
  // The first collection that has the name wins, and null entries are passed over. If none has it,
  // the sprite keeps its own collection, and the question mark is looked up there.
  const auto holder = collections.Find([&](const auto& collection) { return collection && collection->Has(name); });
  if (holder) sprite->SetCollection(holder);
  UIUtility::SetSpriteName(sprite, name, isGray, kUnknownIcon);
}

std::string QualityName(int quality) {
  // Qualities 0 and 1 are both white, so green is 2 and red is 6.
  static const Names names{"white", "white", "green", "blue", "purple", "gold", "red"};
  return names.GetOr(quality, "white");
}

bool WinsMedal(int rank) { return rank >= 1 && rank <= kMedalCount; }

}  // namespace

bool UIUtility::SetSprite(const Ref<Sprite>& sprite, std::string_view name, std::string_view defaultName) {
  return SetSprite(sprite, sprite->Collection(), name, defaultName);
}

bool UIUtility::SetSprite(const Ref<Sprite>& sprite, const Ptr<SpriteCollection>& collection, std::string_view name,
                          std::string_view defaultName) {
  // The collection must not be null here. The default is tried only when the first name is
  // missing, and the sprite is not touched when both are.
  if (collection->Has(name)) return sprite->SetSprite(collection, name);
  if (collection->Has(defaultName)) return sprite->SetSprite(collection, defaultName);
  Log::Error("SetSprite - Sprite not found in collection: {0} and {1}", name, defaultName);
  return false;
}

void UIUtility::SetSpriteName(const Ref<Sprite>& sprite, std::string_view name, bool isGray,
                              std::string_view defaultName) {
  SetSprite(sprite, name, defaultName);
  // The grey state is set even if no picture was found, so it always follows the latest call.
  SetSpriteGray(sprite, isGray);
}

void UIUtility::SetSpriteGray(const Ref<Sprite>& sprite, bool isGray) { sprite->SetGrey(isGray); }

void UIUtility::SetItemIcon(const Ref<Sprite>& sprite, std::string_view name, bool isGray) {
  SetSharedIcon(sprite, ShareObj::Current()->itemCollectionData, name, isGray);
}

void UIUtility::SetCommonIcon(const Ref<Sprite>& sprite, std::string_view name, bool isGray) {
  SetSharedIcon(sprite, ShareObj::Current()->commonCollectionData, name, isGray);
}

std::string UIUtility::GetQuilityBorder(int quality) { return "icon_" + QualityName(quality) + "BG"; }

std::string UIUtility::GetQualityBg(int quality) { return "beibao_PZ_" + QualityName(quality) + "BG"; }

std::string UIUtility::SetBorderIcon(int quality) {
  const auto named = static_cast<EQuality>(quality);
  if (named == EQuality::EQuality_red) return "";
  // Green to gold have a frame numbered by their quality. Red has none at all, and whatever else
  // comes in shares frame 1.
  const bool hasOwn = named >= EQuality::EQuality_green && named <= EQuality::EQuality_gold;
  return Format("beibao_zhuangbk{0}", hasOwn ? quality : 1);
}

std::string UIUtility::GetCampIconName(uint32_t campId) {
  static const Names names{"", "icon_pk_head_06", "icon_pk_head_05"};
  return names.GetOr(campId);
}

void UIUtility::SetCampIcon(const Ref<Sprite>& sprite, uint32_t campId) {
  const std::string name = GetCampIconName(campId);
  // A hidden sprite keeps its last picture. It is switched on again as soon as a camp with an icon
  // is set, so one sprite can be reused for different camps.
  sprite->SetActive(!name.empty());
  if (!name.empty()) sprite->SetSprite(name);
}

std::string UIUtility::GetVocationIconByType(RoleVocation vocation) {
  return GetIconByRoleVocation(static_cast<int>(vocation));
}

std::string UIUtility::GetVocationIconByType(int vocation) { return GetIconByRoleVocation(vocation); }

std::string UIUtility::GetIconByRoleVocation(int vocation) {
  static const Names names{"", "common_zhanstb", "common_fastb", "common_ciktb", "common_shestb", "common_mustb"};
  return names.GetOr(vocation);
}

std::string UIUtility::GetIconByProf(uint32_t profession) {
  // The numbers in the names do not follow the professions: profession 1 has tub4 and profession 3
  // has tub1. Sorting this list would mix up the icons.
  static const Names names{"", "xianshi_tub4", "xianshi_tub2", "xianshi_tub1", "xianshi_tub3"};
  return names.GetOr(profession);
}

std::string UIUtility::GetMonsterTypeIcon(int monsterType, bool inScene) {
  // In the scene a common monster goes unmarked, while elsewhere it has its own icon. An elite
  // gives icon_jingytx, and icon_jingytx_xt in the scene.
  if (monsterType == kNoMonster || (monsterType == kCommonMonster && inScene)) return "";
  std::string name = "icon_puttx";
  if (monsterType == kEliteMonster) name = "icon_jingytx";
  if (monsterType == kBossMonster) name = "icon_bosstx";
  return inScene ? name + "_xt" : name;
}

std::string UIUtility::GetBgByActorType(enumSceneSpriteType kind, bool isFriend) {
  // Friend or foe matters for remote players only; a monster has one background either way.
  if (kind == enumSceneSpriteType::REMOTEPLAYER) return isFriend ? "xianshi_tubd2" : "xianshi_tubd1";
  return kind == enumSceneSpriteType::MONSTER ? "xianshi_tubd" : "";
}

std::string UIUtility::GetDefultIcon(EEquipPos position) {
  using enum EEquipPos;
  // Both rings share a picture, and so do both bracers. A position that is not listed gives the
  // empty name.
  static const Dict<EEquipPos, std::string> names{
      {EEquipPos_weapon, "beibao_wuqd"},      {EEquipPos_clothes, "beibao_yifud"},
      {EEquipPos_cloak, "beibao_pifd"},       {EEquipPos_boot, "beibao_xiezd"},
      {EEquipPos_necklace, "beibao_diangld"}, {EEquipPos_talisman, "beibao_shenysd"},
      {EEquipPos_ring, "beibao_jiezd"},       {EEquipPos_ring_ex, "beibao_jiezd"},
      {EEquipPos_bracer, "beibao_shouwd"},    {EEquipPos_bracer_ex, "beibao_shouwd"},
  };
  return names.GetOr(position);
}

std::string UIUtility::GetLevUpSkillBackgroundName(bool canLevelUp) {
  return canLevelUp ? "common_btn30" : "common_btn36";
}

std::string UIUtility::GetRankingIconByRank(int rank) { return WinsMedal(rank) ? Format("common_paih{0}", rank) : ""; }

std::string UIUtility::GetRankingBgByRank(int rank) {
  if (WinsMedal(rank)) return Format("common_paihang{0}", rank);
  // Below the medals the backgrounds alternate from row to row: rank 4 takes common_paihang5, rank
  // 5 takes common_paihang4.
  return rank % 2 != 0 ? "common_paihang4" : "common_paihang5";
}

void UIUtility::SetRank(const Ref<Sprite>& medal, const Ref<sp2dUILabel>& number, int rank) {
  // Without a rank both parts stay as they were, so a caller that reuses a row has to hide them
  // itself. From rank 1 on, exactly one of the two is switched on.
  if (rank < 1) return;
  _tools::SetActive(medal, WinsMedal(rank));
  _tools::SetActive(number, !WinsMedal(rank));
  if (WinsMedal(rank)) {
    medal->SetSprite(GetRankingIconByRank(rank));
  } else {
    number->SetText(ToText(rank));
  }
}

}  // namespace kelm
