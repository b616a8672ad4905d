#include "features/welfare/festival/FestivalSell.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guild/GuildData.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Festivals.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(FestivalSell, FestivalPage,
          FIELDS(Step1, Step2, BOpen, Step2Des, LTime, LDiamondNum, LDiamondOff, BBuy, BRefresh, LOver, rotateActor,
                 BItems, LPrice, LPriceOff, LRefreshCount, BoxPanel, Step2DesBg));

namespace {

enum PrizeKind { kBox = 1, kCostume = 8, kWeaponLook = 9, kMount = 10 };
constexpr int kTextBuy = 28;
constexpr int kTextBought = 29;
constexpr int kMsgConfirmRedraw = 100914;
constexpr float kEffectSeconds = 5;
constexpr int kSecondsPerHour = 3600;
constexpr uint32_t kKeepLook = 1;  // a look that setFashion leaves as it is
constexpr int kFullPercent = 100;

const ProtoBuf::FestivalPurchaseProto* Sale() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  if (!info || !info->has_festival() || !info->festival().has_festival_purchase()) return nullptr;
  const auto& page = info->festival().festival_purchase();
  return page.has_purchase() ? &page.purchase() : nullptr;
}

}  // namespace

// The layout writes the window's length for a day; each "24" in it is where the sale's hours go.
void FestivalSell::Initialize() {
  OperatePages::KeepText(offStr, LDiamondOff);
  OperatePages::KeepText(priceStr, LPrice);
  OperatePages::KeepText(priceOffStr, LPriceOff);
  OperatePages::KeepText(refreshCountStr, LRefreshCount);
  step2DesStr = ReplaceAll(Step2Des->GetText(), "24", "{0}");
}

// The page in four parts: the prize, and then either the offer still to open, or its buying window and its price.
void FestivalSell::InitComponent() {
  const ProtoBuf::FestivalPurchaseProto sale = Sale() ? *Sale() : ProtoBuf::FestivalPurchaseProto();
  const auto row = ConfigMgr::GetFestivalMuban_saleCfg(static_cast<int>(sale.operate_id()));
  refreshNeedDiamond = row ? row->refreshPrice : 0;
  if (row) ShowPrize(*row);

  BOpen->clicked -= {this, &FestivalSell::OpenEvent};
  BBuy->clicked -= {this, &FestivalSell::BuyEvent};
  BRefresh->clicked -= {this, &FestivalSell::RefreshOffEvent};
  const int price = row ? row->price : 0;
  if (sale.open_time() == 0) return ShowUnopened(price);
  ShowBuyingWindow(sale, row ? row->XiangouTime : 0);
  ShowPriceAndRedraws(sale, price, row ? row->refreshTimes : 0);
}

// The prize: reward slots for a box, the player's model for a costume or a weapon look, a mount's model for a mount.
void FestivalSell::ShowPrize(const FestivalMuban_saleConfig& row) {
  switch (row.prizeType) {
    case kBox:
      RemoveModel();
      FestivalMgr::Inst().BuildItems(row.prizeId, BItems);
      rotateActor->SetActive(false);
      BoxPanel->SetActive(true);
      break;
    case kCostume:
    case kWeaponLook: {
      const auto self = GameData::playerProperty();
      modelLooks = New<PlayerProperty>();
      modelLooks->copyPropPS(*self);
      if (row.prizeType == kCostume) {
        modelLooks->setFashion(static_cast<uint32_t>(row.prizeId), kKeepLook);
      } else {
        modelLooks->setFashion(kKeepLook, static_cast<uint32_t>(row.prizeId) + self->prof());
      }
      ShowPlayerModel(modelLooks);
      rotateActor->SetActive(true);
      BoxPanel->SetActive(false);
      break;
    }
    case kMount: {
      const auto item = ConfigMgr::GetItemItemCfg(row.prizeId);
      const auto parts = item ? Split(item->functionValue, ',') : std::vector<std::string>();
      ShowRideModel(parts.empty() ? 0 : ParseInt(Trim(parts[0])).value_or(0));
      rotateActor->SetActive(true);
      BoxPanel->SetActive(false);
      break;
    }
    default:
      break;
  }
}

// An offer not opened yet: its full price and the button that draws the discount.
void FestivalSell::ShowUnopened(int price) {
  CancelCountDown();
  BOpen->clicked += {this, &FestivalSell::OpenEvent};
  LPrice->SetText(OperatePages::Fill(priceStr, price));
  Step1->SetActive(true);
  Step2->SetActive(false);
}

// An opened offer's time to buy: a count-down while a limited window runs, then bought or over; with no limit, only
// whether it was bought.
void FestivalSell::ShowBuyingWindow(const ProtoBuf::FestivalPurchaseProto& sale, int hours) {
  Step2DesBg->SetActive(true);
  Step2Des->SetActive(true);
  Step2Des->SetText(OperatePages::Fill(step2DesStr, hours));
  if (hours != 0) {
    const FestivalPage::OfferTime offer =
        Offer(sale.open_time(), static_cast<uint32_t>(std::max(hours, 0)) * kSecondsPerHour);
    if (offer.open && sale.finish()) {
      CancelCountDown();
      BoughtLook();
    } else if (offer.open) {
      BuyLook(true);
      mInitLeftTime = offer.left;
      mInitTime = offer.now;
      LTime->SetText("");
      LTime->SetActive(true);
      LOver->SetActive(false);
      CountDownTime();
      StartCountDown();
    } else {
      CancelCountDown();
      if (sale.finish()) {
        BoughtLook();
      } else {
        BuyLook(false);
        LTime->SetActive(false);
        LOver->SetActive(true);
      }
    }
  } else {
    for (const Ref<Component>& part : {Ref<Component>(Step2Des), Ref<Component>(LTime), Ref<Component>(LOver)}) {
      part->SetActive(false);
    }
    Step2DesBg->SetActive(false);
    CancelCountDown();
    if (sale.finish()) {
      if (const auto label = LabelOf(BBuy)) label->SetText(ActivityText(kTextBought));
      FestivalMgr::Inst().BtnIsGot(BBuy, LabelOf(BBuy), false);
    } else {
      BuyLook(true);
    }
  }
}

// The drawn discount and what it leaves to pay, and the re-draws: their price in diamonds and how many are left.
void FestivalSell::ShowPriceAndRedraws(const ProtoBuf::FestivalPurchaseProto& sale, int price, int allowed) {
  int toPay = 0;
  FestivalMgr::Inst().GetPriceOff(price, static_cast<int>(sale.discount()), toPay);
  LDiamondOff->SetText(OperatePages::Fill(offStr, Format("{0}%", kFullPercent - static_cast<int>(sale.discount()))));
  LDiamondNum->SetText(ToText(refreshNeedDiamond));
  LPriceOff->SetText(OperatePages::Fill(priceOffStr, toPay));
  const int used = static_cast<int>(std::min<uint32_t>(sale.refrsh_times(), static_cast<uint32_t>(INT32_MAX)));
  LRefreshCount->SetText(OperatePages::Fill(refreshCountStr, Format("{0}/{1}", std::max(allowed - used, 0), allowed)));
  if (used >= allowed) BRefresh->clicked -= {this, &FestivalSell::RefreshOffEvent};
  ShowRedraw();
  Step1->SetActive(false);
  Step2->SetActive(true);
}

// The re-draw looks pressable only while it draws: once the prize is bought, the window is over or the re-draws are
// used, it is grey, not a lit button that does nothing.
void FestivalSell::ShowRedraw() {
  const bool draws = BRefresh->clicked.Contains({this, &FestivalSell::RefreshOffEvent});
  UIUtility::SetPressable(BRefresh, draws);
  // Its words too: a grey button whose caption stays lit still reads as one to press.
  UIUtility::SetObjState(BRefresh->GetNode(), !draws);
}

void FestivalSell::BoughtLook() {
  const std::string bought = ActivityText(kTextBought);
  LTime->SetText(bought);
  LTime->SetActive(true);
  LOver->SetActive(false);
  if (const auto label = LabelOf(BBuy)) label->SetText(bought);
  FestivalMgr::Inst().BtnIsGot(BBuy, LabelOf(BBuy), false);
}

// The buy button with its text; when it takes presses, the re-draw does too.
void FestivalSell::BuyLook(bool enabled) {
  if (const auto label = LabelOf(BBuy)) label->SetText(ActivityText(kTextBuy));
  FestivalMgr& festivals = FestivalMgr::Inst();
  if (!enabled) return festivals.BtnCannotGet(BBuy, LabelOf(BBuy), false);
  festivals.BtnCanGet(BBuy, LabelOf(BBuy), false);
  BBuy->clicked += {this, &FestivalSell::BuyEvent};
  BRefresh->clicked += {this, &FestivalSell::RefreshOffEvent};
}

void FestivalSell::CountDownTime() {
  uint32_t left = 0;
  const std::string text = GuildData::Inst().GetLeftTimeHMS(mInitLeftTime, mInitTime, left, true);
  LTime->SetText(Format("[FF0000]{0}[-]", text));
  if (left != 0) return;
  CancelCountDown();
  BBuy->clicked -= {this, &FestivalSell::BuyEvent};
  BRefresh->clicked -= {this, &FestivalSell::RefreshOffEvent};
  BuyLook(false);
  ShowRedraw();
  LTime->SetActive(false);
  LOver->SetActive(true);
}

void FestivalSell::StartCountDown() {
  CancelCountDown();
  CallRepeating(1, 1, {this, &FestivalSell::CountDownTime});
}

void FestivalSell::CancelCountDown() { CancelCall({this, &FestivalSell::CountDownTime}); }

void FestivalSell::OpenEvent() {
  PlayOffEffect();
  FestivalMgr::Inst().OnFestivalDiscountReq();
}

void FestivalSell::PlayOffEffect() {
  DestroyEffect();
  m_effect = UIEffectMgr::Inst().CreateEffect(offEffect, BRefresh->GetNode(), kEffectSeconds);
}

void FestivalSell::DestroyEffect() {
  if (m_effect) UIEffectMgr::Inst().RemoveEffect(m_effect);
  m_effect = nullptr;
}

void FestivalSell::BuyEvent() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  festivals.FestivalOperateId = Sale() ? Sale()->operate_id() : 0;
  festivals.GetFestivalReward();
}

void FestivalSell::RefreshOffEvent() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmRedraw, {this, &FestivalSell::ConfirmEvent},
                        refreshNeedDiamond);
}

void FestivalSell::ConfirmEvent(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  PlayOffEffect();
  FestivalMgr::Inst().OnFestivalDiscountReq();
}

void FestivalSell::ShowPlayerModel(const Ptr<PlayerProperty>& attributes) {
  RemoveModel();
  modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(
      Ref<Property>(attributes), {.parent = rotateActor->GetNode(), .modelScale = 1.4f, .rotationy = 180});
  rotateActor->set_actor(UIModelToTextureMgr::Inst().GetActorByIndex(modelIndex));
}

void FestivalSell::ShowRideModel(int rideId) {
  RemoveModel();
  const auto mount = ConfigMgr::GetMountMountCfg(rideId);
  if (!mount) return;
  modelIndex = UIModelToTextureMgr::Inst().ShowByPath(
      mount->resource, {.parent = rotateActor->GetNode(), .modelScale = 1.2f, .rotationy = 90}, 0);
  rotateActor->set_actor(UIModelToTextureMgr::Inst().GetActorByIndex(modelIndex));
}

void FestivalSell::RemoveModel() {
  if (modelIndex == -1) return;
  UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  modelIndex = -1;
}

void FestivalSell::OnHidden() {
  CancelCountDown();
  RemoveModel();
  DestroyEffect();
  FestivalPage::OnHidden();
}

}  // namespace kelm
