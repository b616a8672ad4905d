/*
 * Searches the worn equipment for a limited weapon, both when shown and at each equipment update,
 * and switches the anchor, the countdown and the profession's picture to match. The countdown's
 * own callback sends the deletion request.
 */
#include "features/equipment/windows/LimitGodEquipUI.h"

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(LimitGodEquipUI, Component, FIELDS(anchor, warrior, master, assassin, shooter, countDown));

namespace {

constexpr int kWeaponSlot = 1;
constexpr int kWornPiece = 3;  // the place of a piece in a deletion request
constexpr int kShownMinutes = 30;

// These values are compared with the player's prof, so their order must follow it.
enum Profession { kWarrior = 1, kMaster, kAssassin, kShooter };

}  // namespace

void LimitGodEquipUI::OnShown() {
  BindData();
  WhileShown::Of(this).Listen(enumGameEvent::Player_Equip_Update, {this, &LimitGodEquipUI::RefreshData});
}

void LimitGodEquipUI::RefreshData(const Any&) { BindData(); }

void LimitGodEquipUI::BindData() {
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  for (const Ptr<BagItem>& entry : player->GEquipLib->mList) {
    const auto piece = As<EquipItem>(entry);
    // The first limited piece in the weapon slot decides alone; the loop ends with it whether or
    // not it is shown.
    if (!piece || !piece->limitGod || piece->equipSlotPos() != kWeaponSlot) continue;
    // With 2 hours 10 minutes left the minutes part is just 10, so days and hours have to be
    // tested as well.
    const TimeSpan left =
        UIUtility::getDateTimeFromTime(static_cast<uint32_t>(piece->limitGodTime)) - GameData::Inst().CurDateTime();
    // Shown from 30 minutes 59 seconds before the end, and also once it has passed.
    if (left.Days() > 0 || left.Hours() > 0 || left.Minutes() > kShownMinutes) break;
    anchor->SetActive(true);
    // The gid is copied into the callback, which may run after the piece has left the list.
    const uint32_t gid = piece->gid;
    countDown->Init(static_cast<uint32_t>(piece->limitGodTime),
                    [gid] { BagMgr::Inst().RequestDeleteGodEquip(kWornPiece, static_cast<int>(gid)); });
    ShowByVocation(static_cast<int>(player->prof()));
    return;
  }
  anchor->SetActive(false);
}

// At most one picture is on; an unknown profession shows none.
void LimitGodEquipUI::ShowByVocation(int profession) {
  warrior->SetActive(profession == kWarrior);
  master->SetActive(profession == kMaster);
  assassin->SetActive(profession == kAssassin);
  shooter->SetActive(profession == kShooter);
}

}  // namespace kelm
