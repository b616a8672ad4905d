/*
 * Fills the exchange page and its recipe rows, and sends an exchange once the player has confirmed
 * it. The page has FestivalMgr count the bag and then binds the list, and each row joins the
 * server's entry to its configured recipe by operate id. A click leads from GetEvent through the
 * alert to ConfirmEvent, which hands the id to FestivalMgr and asks for the reward.
 */
#include "features/welfare/festival/FestivalExchange.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Festivals.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FestivalExchange, FestivalPage, FIELDS(Li));
COMPONENT(FestivalExchangeItem, BaseItem, FIELDS(LHave, BGet, BItems, LSymbol));

namespace {

constexpr int kMsgConfirmExchange = 100711;

}  // namespace

void FestivalExchange::InitComponent() {
  // Counted before Bind, because the rows read the held amounts from FestivalMgr while they are
  // bound.
  FestivalMgr::Inst().GetBagItemsCount();
  Li->selIndex = 0;
  Bind();
}

void FestivalExchange::Refresh() {
  FestivalMgr::Inst().GetBagItemsCount();
  Bind();
}

void FestivalExchange::Bind() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  const bool present = info && info->has_festival() && info->festival().has_festival_exchange();
  // Without exchange data an empty list is bound, which leaves no rows of an earlier festival.
  Li->BindData(present ? info->festival().festival_exchange().exchange_list()
                       : List<ProtoBuf::FestivalExchangeProto>());
  Li->Show();
}

void FestivalExchangeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Keeps the label's pattern before the SetText below replaces it with filled-in numbers; later
  // binds fill the same pattern.
  OperatePages::KeepText(LHaveStr, LHave);
  const auto entry = As<ProtoBuf::FestivalExchangeProto>(data);
  if (!entry) return;
  mOperateId = entry->operate_id();
  GetNode()->SetName(Format("recipe{0}", mOperateId));
  const auto recipe = ConfigMgr::GetFestivalMuban_duihuanCfg(static_cast<int>(mOperateId));
  FestivalMgr& festivals = FestivalMgr::Inst();
  // The ingredients that fit, then the prize in the slot after them.
  int shown = 0;
  if (recipe) {
    for (const auto& part : recipe->prop) {
      // An id below 1 ends the ingredients. The last slot stays free for the prize: with four
      // slots at most three ingredients are shown.
      if (part.Id < 1 || shown + 1 >= BItems.Count()) break;
      const Ref<BaseItemUi>& slot = BItems[shown++];
      festivals.BuildBaseItemByItemId(part.Id, 0, slot);
      const int* held = festivals.ItemCountDict.Find(part.Id);
      const int have = held ? *held : 0;
      if (const auto& count = slot->numObj) {
        // Red while too few are held, green from the needed amount on: 3 held of 5 gives a red 3,
        // 5 of 5 a green 5.
        count->SetText(Format(have < part.Num ? "[FF0000]{0}[-]/{1}" : "[00FF00]{0}[-]/{1}", have, part.Num));
        count->SetActive(true);
      }
    }
    if (shown < BItems.Count()) festivals.BuildBaseItemByItemId(recipe->prizeId, recipe->prizeNum, BItems[shown]);
  }
  // The index equal to shown is the prize slot, hence the <=. Without a recipe every slot is
  // hidden.
  for (int i = 0; i < BItems.Count(); ++i) BItems[i]->SetActive(recipe && i <= shown);
  // A sign stands after each ingredient, the last being the equals sign. Two ingredients give "+",
  // "=" and then blanks; with none, shown - 1 is -1 and all signs are blank.
  for (int j = 0; j < LSymbol.Count(); ++j) LSymbol[j]->SetText(j < shown - 1 ? "+" : j == shown - 1 ? "=" : "");

  // A row can be bound many times. Removing the handler first keeps one click from calling
  // GetEvent twice, and leaves a disabled button with no handler.
  BGet->clicked -= {this, &FestivalExchangeItem::GetEvent};
  LHave->SetText(OperatePages::Fill(LHaveStr, entry->count(), recipe ? recipe->times : 0));
  // The server's flag alone decides; the counts above are only for display.
  if (entry->can_get()) {
    BGet->clicked += {this, &FestivalExchangeItem::GetEvent};
    festivals.BtnCanGet(BGet, FestivalPage::LabelOf(BGet), false);
  } else {
    festivals.BtnCannotGet(BGet, FestivalPage::LabelOf(BGet), false);
  }
}

void FestivalExchangeItem::GetEvent() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmExchange, {this, &FestivalExchangeItem::ConfirmEvent});
}

void FestivalExchangeItem::ConfirmEvent(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Must be set before the call, which takes no argument and so depends on this id for which
  // recipe is meant.
  festivals.FestivalOperateId = mOperateId;
  festivals.GetFestivalReward();
}

}  // namespace kelm
