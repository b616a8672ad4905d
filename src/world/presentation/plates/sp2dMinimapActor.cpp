/*
 * Picks the picture that stands for a scene sprite on the minimap. Update stores the target, and
 * IconOfTarget passes it by kind to one of the icon functions; an empty name means no marker, and
 * Show then disables the sprite. ShowMiniPoint uses the same sprite for route points without
 * looking at the target. The marker of a guild building also listens to GuildCombatMgr, so that
 * UpdateGuildSign can change it between updates, until ReSet ends the subscription.
 */
#include "world/presentation/plates/sp2dMinimapActor.h"

#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Thing.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "ui/widgets/UIUtility.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/things/Things.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

using Kind = enumSceneSpriteType;

// A mark of 32 pixels is then 3.2 metres across, a twelfth of what the minimap films.
constexpr Vec3 gscale{0.1f, 0.1f, 0.1f};
constexpr int kPrizeItem = 701;
constexpr int kTaskCollectable = 2;
constexpr int kDepotSign = 13;

enum MonsterParentType { kTower = 2, kCart = 9, kGuildCart = 11, kGuildBuilding = 18 };
// Compared with monsterType, a separate column from the parentType above: 2 is a tower there and
// an elite here.
enum MonsterType { kElite = 2, kBoss = 3 };

std::string DropIcon(int itemId) {
  const Row<ItemItemConfig> item = ConfigMgr::GetItemItemCfg(itemId);
  return item && item->subType == kPrizeItem ? "ditu_biaos16" : "";
}

// The row's type is the index into kByType, so 2 gives the ore icon and 0 the empty name, which
// means no marker. Collectables of tasks get none either.
std::string CollectableIcon(int collectId) {
  static const List<std::string> kByType{"", "icon_radar_grass_01", "icon_radar_ore_01", "icon_radar_fish_01"};
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(collectId);
  return row && row->masterType != kTaskCollectable ? kByType.GetOr(row->type) : "";
}

// The first match wins, so a team member with a killing time shows ditu_biaos16 and not the team's
// mark. Camps count only when both are set: 1 against 2 gives ditu_guaiwtb, but 0 against 2 gives
// ditu_biaos14.
std::string PlayerIcon(const Ref<Actor>& player) {
  const Property& record = *player->GetProperty();
  if (record.GetAttr(PlayerAttr::P_SONOFKILLING_TIME) != 0) return "ditu_biaos16";
  if (UITeamMgr::Inst().isTeamMember(player)) return "ditu_duiytb";
  if (SocialMgr::Inst().trackEnemyID == player->GetActorId()) return "ditu_chourtb";
  const uint32_t ownCamp = GameData::playerProperty()->campID();
  return ownCamp != 0 && record.campID() != 0 && record.campID() != ownCamp ? "ditu_guaiwtb" : "ditu_biaos14";
}

// The parent type is tested before the monster type, so a tower that is also a boss shows as a
// tower.
std::string MonsterIcon(const Ptr<MonsterProperty>& monster) {
  const Row<MonsterMonsterConfig>& row = monster->config();
  if (!row || row->isMinimapHide == 1) return {};
  if (row->parentType == kGuildBuilding) return GuildCombatMgr::Inst().GetMapIcon(monster);
  if (row->parentType == kTower) return "icon_map_tower";
  if (row->monsterType == kBoss) return "icon_map_boss";
  return row->monsterType == kElite ? "icon_map_elite" : "ditu_biaos11";
}

std::string EscortIcon(const Ptr<MonsterProperty>& escort) {
  const Row<MonsterMonsterConfig>& row = escort->config();
  if (!row || (row->parentType != kCart && row->parentType != kGuildCart)) return {};
  if (escort->masterid == GameData::playerProperty()->id) return "ditu_biaos7";
  const Ptr<Union_SyncInfoRsp> guild = GuildData::Instance().UnionSyncData();
  // Without the test for 0, an escort of no guild would match a guild record whose id is 0.
  return guild && escort->unionID() != 0 && escort->unionID() == guild->union_id() ? "ditu_biaos6" : "";
}

// A sign of 13 leaves the choice to the guild war, any other number but 0 names its icon directly,
// as 5 gives icon_radar_kongjian_5, and 0 falls back to the mark of the trade road.
std::string NpcIcon(const Ptr<NPCProperty>& npc) {
  if (!npc->config()) return {};
  const int sign = npc->config()->sign;
  if (sign == kDepotSign) return GuildCombatMgr::Inst().GetNPCSign(npc);
  if (sign != 0) return fmt::format("icon_radar_kongjian_{}", sign);
  return std::string(TradeRoadMgr::Inst().NpcMapMark(npc->configId));
}

// Must agree with the cases in which NpcIcon and MonsterIcon ask GuildCombatMgr, or a marker
// chosen there would not be told of later changes.
bool IsGuildBuilding(const Ref<Actor>& actor) {
  if (const auto npc = actor->GetProperty<NPCProperty>()) return npc->config() && npc->config()->sign == kDepotSign;
  const auto monster = actor->GetProperty<MonsterProperty>();
  return monster && monster->config() && monster->config()->parentType == kGuildBuilding;
}

}  // namespace

sp2dMinimapActor::sp2dMinimapActor() : m_sprite(gameObject()->AddComponent<PlainSprite>()) {
  gameObject()->SetName("minimapsign");
  m_sprite->SetEnabled(false);
  set_visible(false);
  isGlobalScale = true;
  isGlobalRotate = true;
  set_rotate(kLyingFlat);
  set_scale(gscale);
  set_layer(LayerStatic::minimap);
}

void sp2dMinimapActor::Update(const Ref<SceneSprite>& owner) {
  set_disable(false);
  target = As<Actor>(owner);
  if (target && target->IsMain()) {
    // The player's arrow turns with the player.
    if (std::exchange(isGlobalRotate, false)) _doRotate();
    set_pos(kForward);
    return Show("ditu_ditjs");
  }
  Show(IconOfTarget());
  if (!target || !IsGuildBuilding(target)) return;
  // Removed before it is added, so that repeated updates of one marker leave a single
  // subscription.
  GuildCombatMgr::Inst().OnRevBuildingSign -= {this, &sp2dMinimapActor::UpdateGuildSign};
  GuildCombatMgr::Inst().OnRevBuildingSign += {this, &sp2dMinimapActor::UpdateGuildSign};
}

std::string sp2dMinimapActor::IconOfTarget() const {
  if (!target) return {};
  const Kind kind = target->m_enumSceneType;
  if (kind == Kind::DROPTHINGS) return DropIcon(Cast<Things>(target)->configID);
  if (kind == Kind::NORMALTHINGS) return CollectableIcon(Cast<Things>(target)->configID);
  // Drops and collectables have returned above, so these tests apply only to the other kinds: they
  // must be of the scene map, alive and have a visible model.
  if (target->getShowType() != enumActorShowType::SceneMap || target->IsDead() || !target->GetRes()->GetVisible())
    return {};
  switch (kind) {
    case Kind::REMOTEPLAYER:
      return PlayerIcon(target);
    case Kind::MONSTER:
      return MonsterIcon(target->GetProperty<MonsterProperty>());
    case Kind::ESCORTActor:
      return EscortIcon(target->GetProperty<MonsterProperty>());
    case Kind::NPC:
      return NpcIcon(target->GetProperty<NPCProperty>());
    default:
      return {};
  }
}

void sp2dMinimapActor::Show(const std::string& icon) {
  m_sprite->SetEnabled(!icon.empty());
  if (!icon.empty()) UIUtility::SetCommonIcon(m_sprite, icon);
}

void sp2dMinimapActor::ShowMiniPoint(bool dest) {
  set_disable(false);
  Show(dest ? "ditu_muddbs" : "ditu_ludian");
}

// Runs on the event of GuildCombatMgr, which may come when there is no target. A target that is
// neither monster nor NPC loses its picture.
void sp2dMinimapActor::UpdateGuildSign() {
  if (!target) return;
  const auto monster = target->GetProperty<MonsterProperty>();
  const auto npc = target->GetProperty<NPCProperty>();
  if (monster) return Show(GuildCombatMgr::Inst().GetMapIcon(monster));
  Show(npc ? GuildCombatMgr::Inst().GetNPCSign(npc) : "");
}

// The subscription must end here, or a marker that is out of use would go on changing its picture.
// Update and ShowMiniPoint both enable the marker again.
void sp2dMinimapActor::ReSet() {
  GuildCombatMgr::Inst().OnRevBuildingSign -= {this, &sp2dMinimapActor::UpdateGuildSign};
  gameObject()->SetLayer(LayerStatic::minimap);
  set_disable(true);
}

}  // namespace kelm
