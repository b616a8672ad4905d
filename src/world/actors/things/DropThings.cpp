/*
 * Turns the server's notice of a drop into a thing on the ground with a name, a model, a glow and
 * perhaps a mark on the minimap, and decides whether automatic pickup wants it. The object is
 * reused: ReSet clears it, SetNetDataThings fills it, and OnLoadComplete settles the model once it
 * has arrived. configID and quality, set from the notice, drive the later choices.
 */
#include "world/actors/things/DropThings.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/plates/sp2dMinimapActor.h"

namespace kelm {
namespace {

constexpr int kFirstPreciousQuality = 4;
// From that quality up.
const List<std::string> effectArray{"efx140003", "efx140004", "efx140005"};

constexpr int kShownOnMinimap = 701;  // An item's `subType`.
constexpr int kLostByPlayer = 1;      // A drop's `pk_flag`.
constexpr float kLift = 0.1f;

struct Look {
  std::string name;
  int quality;
  std::string model;
};

// An id is sought among the items first and then among the equipment. If neither has it, there is
// no look, and the drop is refused.
std::optional<Look> LookOf(int itemId) {
  if (const auto item = ConfigMgr::GetItemItemCfg(itemId)) return Look{item->name, item->itemQuality, item->dropPath};
  if (const auto equip = ConfigMgr::GetEquipEquipCfg(itemId))
    return Look{equip->name, equip->quality, equip->dropModel};
  return std::nullopt;
}

}  // namespace

void DropThings::Assemble() {
  Things::Assemble();
  // Created once and kept for each later use, since ReSet and ShowGlow rely on it without a test.
  effect = New<DisplayObject>();
  effect->unloadDestroyRes = true;
  AddChild(effect);
}

void DropThings::ReSet() {
  // A drop whose data turns out bad must not pass for the one before.
  configID = 0;
  hasSend = false;
  effect->ClearLoadData();
  Things::ReSet();
}

void DropThings::SetNetDataThings(const CreaturesCreateData::Drop& drop) {
  if (drop.gold() == 0 && !drop.has_item()) return Log::Error("No drop {0}", drop.dropCid());
  // Gold takes precedence: a notice with both gold and an item becomes gold. Both refusals come
  // before any field is written, so a refused drop keeps the configID of 0 from ReSet.
  const int itemId = drop.gold() != 0 ? ThingsResourceMgr::GoldID : static_cast<int>(drop.item().item_id());
  const std::optional<Look> look = LookOf(itemId);
  if (!look) return Log::Error("No drop {0}", itemId);

  dropType = static_cast<DropType>(drop.dropType());
  dropTypeList = drop.typeval_lst();
  dropTime = static_cast<int>(drop.dropTime());
  protectedTime = static_cast<int>(drop.init_protect());
  // Set before SetThingsPath and IsPrecious, which read these two for the minimap mark, the glow
  // and the top info.
  configID = itemId;
  quality = look->quality;
  set_ThingName(UIUtility::HandlerQuilityTxt(quality, look->name));
  // Before the model, which stands itself on the ground as it arrives.
  SetPositionMapAuto(drop.posX(), drop.posY() + kLift, drop.posZ(), true);
  // A player's loss changes only the model; the name and glow still come from the item.
  SetThingsPath(drop.pk_flag() == kLostByPlayer ? "drop/drop_player" : look->model);
  ShowTopInfo(IsPrecious());
  UpdateData();
}

void DropThings::SetThingsPath(const std::string& path) {
  // An empty path loads no model, but the mark and the glow are still brought up to date.
  if (!path.empty()) SetPath(resBase + path);
  const Row<ItemItemConfig> item = ConfigMgr::GetItemItemCfg(configID);
  if (item && item->subType == kShownOnMinimap) m_minimap->Update(this);
  ShowGlow();
}

void DropThings::ShowGlow() {
  // Quality 4 gives index 0, efx140003, and quality 6 gives index 2, efx140005. Quality 3 gives
  // -1, outside the list, and shows no glow.
  const std::string glow = effectArray.GetOr(quality - kFirstPreciousQuality);
  if (glow.empty()) {
    effect->ClearLoadData();
  } else {
    effect->ReloadPath("Effect/UI/New/" + glow);
  }
}

bool DropThings::OnLoadComplete(const Ref<Node>& model) {
  const bool loaded = Things::OnLoadComplete(model);
  // Only the height is taken from the model. If none arrived, the size stays as it was and the
  // drop is settled all the same.
  if (model) colliderSize = {0, UIUtility::GetRendererBoundsInChildren(model).size.y, 0};
  Settle();
  return loaded;
}

bool DropThings::IsPrecious() const { return quality >= kFirstPreciousQuality; }

bool DropThings::VerifyPickUp() const {
  if (configID == ThingsResourceMgr::GoldID) return true;
  const int lowestWanted = AutoFightSetMgr::Inst().itemPickupQuality();
  if (const auto equip = ConfigMgr::GetEquipEquipCfg(configID)) return equip->quality >= lowestWanted;
  const Row<ItemItemConfig> item = ConfigMgr::GetItemItemCfg(configID);
  // With a lowest wanted quality of 3, an item of quality 2 is left lying unless it is a task
  // item. An id in neither table is not picked up.
  return item && (ThingsResourceMgr::IsTaskItem(configID) || item->itemQuality >= lowestWanted);
}

std::string DropThings::Icon() const {
  if (const auto item = ConfigMgr::GetItemItemCfg(configID)) return item->icon;
  const Row<EquipEquipConfig> equip = ConfigMgr::GetEquipEquipCfg(configID);
  return equip ? equip->icon : "";
}

}  // namespace kelm
