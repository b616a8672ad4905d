/*
 * Shows the mounts as a list with a preview, a bonus, prices and the buttons for giving, buying or
 * getting the chosen one. ShowRideUI sorts and binds the list, SelRide keeps the choice, and
 * ShowSelectRideInfo redraws the details and sets mallId, which the price labels and the give and
 * buy buttons then rely on. The preview actor and its model view live from ShowModel to
 * DeleteModel, which runs before each new model and on hiding. The list cells find their own price
 * through the mount's first card.
 */
#include "features/trade/mall/MallRideUI.h"

#include "base/Text.h"
#include "config/tables/Attribute.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "config/tables/Mount.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/RideMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {
namespace {

constexpr int kMallRoute = 540100033;  // the mount is sold in the mall
constexpr int kMsgOwnedForGood = 101040;
constexpr int kFirstQuality = 1;
// Giving and buying use the outer places 0 and 2, and the get button, which appears alone, takes
// the middle one, 1.
constexpr float kButtonX[] = {-280, -195, -110};
// The preview: the figure's own scale and facing, and how the model view frames it.
constexpr float kFigureScale = 500;
constexpr float kFigureFacing = 120;
constexpr float kViewFacing = 150;
constexpr float kUnscaledModel = 1.2f;
const Vec3 kViewTopRight{580, 288, 0};
const Vec3 kViewBottomLeft{-580, -288, 0};

// The number at `index` of an item's "mount id,duration".
std::optional<int> CardNumber(const Row<ItemItemConfig>& item, size_t index) {
  // A missing row gives nothing, so callers may pass a lookup's result unchecked. For "12,7" index
  // 0 gives 12, index 1 gives 7 and index 2 gives nothing.
  if (!item) return {};
  const auto parts = Split(item->functionValue, ',');
  if (index >= parts.size()) return {};
  return ParseInt(Trim(parts[index]));
}

// The offer of the mount's first card on the mount page, or nothing.
Ptr<MallInfoItem> FirstCardOffer(const MountMountConfig& mount) {
  // Only the first card counts. A mount with no cards asks for item 0, and a mall id of 0 means
  // that no offer was found.
  const int mallId = UIMallMgr::Inst().GetMallIDByItemIDWithRide(mount.needItem.GetOr(0));
  return mallId != 0 ? UIMallMgr::Inst().GetMallInfoByID(mallId) : nullptr;
}

}  // namespace

COMPONENT(MallRideUI, SBasePanel,
          FIELDS(m_listItemContainer, m_modelPictureNode, m_rotateActor, m_rideAttr, m_lockDesc, m_getPath, m_getButton,
                 m_presentButtion, m_presentPrice, m_buyButton, m_buyPrice),
          HANDLERS(OnGetButton, OnPresentButton, OnBuyButton));
COMPONENT(MallRideItemUI, BaseItem, FIELDS(m_selectedCircle, m_name, m_rideIcon, m_rideIconBg, diamondIcon, getPath));

void MallRideUI::OnShown() {
  ShowRideUI();
  if (selectedRideInfo) ShowSelectRideInfo();
}

void MallRideUI::OnHidden() {
  // Forgetting the wanted item lets the next showing start at the first mount unless a new item is
  // set.
  selRideItemID = 0;
  DeleteModel();
}

void MallRideUI::ShowRideUI() {
  // This is a reference, so the sort below reorders RideMgr's own list and not a copy.
  List<Ptr<RideItemData>>& rides = RideMgr::Inst().GetRideList();
  rides.Sort([](const Ptr<RideItemData>& a, const Ptr<RideItemData>& b) { return a->shopSort < b->shopSort; });
  int chosen = 0;
  if (selRideItemID != 0) {
    // Any of a mount's cards finds it; an item that belongs to no mount leaves the first mount
    // chosen.
    const int found =
        rides.FindIndex([this](const Ptr<RideItemData>& ride) { return ride->cfg->needItem.Contains(selRideItemID); });
    if (found >= 0) chosen = found;
  }
  m_listItemContainer->selIndex = chosen;
  m_listItemContainer->clickSelIndex = chosen;
  m_listItemContainer->m_selIndexRes += {this, &MallRideUI::SelRide};
  m_listItemContainer->BindData(rides);
  m_listItemContainer->Show();
  // While the page is not visible no model is built here; OnShown draws the details later.
  if (GetNode()->IsActiveInHierarchy()) ShowSelectRideInfo();
}

void MallRideUI::SelRide(int, const Any& data) {
  selectedRideInfo = As<RideItemData>(data);
  if (selectedRideInfo) ShowSelectRideInfo();
}

void MallRideUI::ShowSelectRideInfo() {
  DeleteModel();
  if (!selectedRideInfo) return;
  const MountMountConfig& mount = *selectedRideInfo->cfg;
  std::string bonus;
  if (!mount.attribute.IsEmpty()) {
    const auto& first = mount.attribute.First();
    if (ConfigMgr::GetAttributeAttributeCfg(first.type)) bonus = RideMgr::BonusText(first.type, first.value);
  }
  m_rideAttr->SetText(bonus);
  // The buttons are switched off first, because the branches below only switch on. A mall mount
  // with an offer gets give at -280 and buy at -110, a mount from elsewhere gets the get button at
  // -195, and a mall mount without an offer gets none.
  m_getButton->GetNode()->SetActive(false);
  m_presentButtion->GetNode()->SetActive(false);
  m_buyButton->GetNode()->SetActive(false);
  m_lockDesc->SetActive(false);
  // ShowPrice, OnPresentButton and OnBuyButton treat a mallId of 0 as no offer, so it has to be
  // set anew for each choice, also for mounts from elsewhere.
  if (mount.sourceLink == kMallRoute) {
    mallId = UIMallMgr::Inst().GetMallIDByItemIDWithRide(mount.needItem.GetOr(0));
  } else {
    mallId = 0;
  }
  if (mallId != 0) {
    SetButtonPosition(0, m_presentButtion->GetNode());
    m_presentButtion->GetNode()->SetActive(true);
    SetButtonPosition(2, m_buyButton->GetNode());
    m_buyButton->GetNode()->SetActive(true);
  } else if (mount.sourceLink != kMallRoute) {
    SetButtonPosition(1, m_getButton->GetNode());
    m_getButton->GetNode()->SetActive(true);
  }
  // A mount of the mall whose card no page sells offers nothing to give or buy: its way to get it says why.
  ShowPrice();
  if (selectedRideInfo->unlockState == 0) {
    m_lockDesc->SetActive(true);
    m_getPath->SetText(Utility::changeEnterString(mount.source));
  }
  ShowModel();
}

void MallRideUI::SetButtonPosition(int position, const Ref<Node>& button) {
  if (position < 0 || position >= static_cast<int>(std::size(kButtonX))) return;
  button->SetLocalX(kButtonX[position]);
}

void MallRideUI::ShowPrice() {
  CurrencyType currency = CurrencyType::Diamond;
  uint64_t price = 0;
  if (mallId != 0) {
    if (const auto offer = UIMallMgr::Inst().GetMallInfoByID(mallId)) {
      currency = static_cast<CurrencyType>(offer->moneyType());
      // A negative total is raised to 0 before the cast, since -1 would become
      // 18446744073709551615.
      price = static_cast<uint64_t>(std::max(offer->totalPrice(), 0));
    }
  }
  m_presentPrice->BindData(currency, price, true);
  m_buyPrice->BindData(currency, price, true);
}

void MallRideUI::ShowModel() {
  const std::string ride = selectedRideInfo ? selectedRideInfo->cfg->resource : "";
  DeleteModel();
  actor = ActorMgr::Inst().CreatActorUI<RemotePlayer>(enumSceneSpriteType::REMOTEPLAYER, ActorMgr::kInterfaceLayer,
                                                      enumActorShowType::UI);
  ActorMgr::Inst().SetUI(actor, m_modelPictureNode, kFigureScale, kFigureFacing, ActorMgr::kInterfaceLayer,
                         enumActorShowType::UI);
  actor->SetRide(true);
  ModelPlacement placement;
  placement.parent = m_modelPictureNode;
  // A scalle of 1000 gives 1000 / 1000 * 1.5 * 0.8 = 1.2, the same size as kUnscaledModel; 500
  // gives 0.6.
  placement.modelScale =
      selectedRideInfo ? static_cast<float>(selectedRideInfo->cfg->scalle) / 1000 * 1.5f * 0.8f : kUnscaledModel;
  placement.rotationy = kViewFacing;
  placement.topRightVector = kViewTopRight;
  placement.bottomLeftVector = kViewBottomLeft;
  placement.isShowPlatform = true;
  modelIndex = SheetModel::Show(actor, placement);
  SheetModel::OnPlatformLoaded(modelIndex, {this, &MallRideUI::LoadPlatform});
  m_rotateActor->set_actor(actor);
  // The platform may be there already, so its turning is set up here as well as in the callback;
  // modelIndex and the actor must be set by now.
  LoadPlatform();
  // The figure takes the player's looks, on the mount.
  actor->prevRide(ride, Ref<Property>(GameData::playerProperty()));
}

// Choosing a mount runs this twice, so both handles are reset: the second run finds no actor and
// passes Free a -1.
void MallRideUI::DeleteModel() {
  if (actor) {
    ActorMgr::Inst().RemoveActorUI(actor);
    actor = nullptr;
  }
  SheetModel::Free(modelIndex);
  modelIndex = -1;
}

void MallRideUI::LoadPlatform() { SheetModel::TurnPlatform(modelIndex, m_rotateActor); }

void MallRideUI::OnGetButton() {
  if (!selectedRideInfo) return;
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL)) return;
  NpcMultiFunction::OpenLink(selectedRideInfo->cfg->sourceLink);
}

// With no offer for the mount's card there is nothing to give or buy.
void MallRideUI::OnPresentButton() {
  if (mallId != 0) UIMallMgr::Inst().OpenGiftByMallID(mallId, 1);
}

void MallRideUI::OnBuyButton() {
  const auto offer = mallId != 0 ? UIMallMgr::Inst().GetMallInfoByID(mallId) : nullptr;
  if (!offer) return;
  // The mount to check is the one named in the offer's card, not selectedRideInfo.
  const auto mountId = CardNumber(offer->itemConfig(), 0);
  const auto ride = mountId ? RideMgr::Inst().GetRieInfo(*mountId) : nullptr;
  // Only a mount owned for good is refused; one held for a limited time can be bought again.
  if (ride && ride->unlockState == 1 && ride->isPermanent == 1) {
    AlertMgr::Inst().ShowMsg(kMsgOwnedForGood);
    return;
  }
  UIMallMgr::Inst().ImmediatelyBuyMall(mallId, 1);
}

// Searches the first mall page of ride cards for the offer that sells the item, and returns 0 when
// there is none. With a groupParam of "101; 205;x", 101 and 205 are tried in that order and x is
// skipped.
int MallRideUI::FindMallIdByType8(int itemId) {
  const auto page = ConfigMgr::Inst().MallMalltype.configs().FirstWhere(
      [](const MallMalltypeConfig& row) { return row.groupType == TradeRules::kRideCards; });
  if (!page || page->groupParam.empty()) return 0;
  for (const std::string& part : Split(page->groupParam, ';')) {
    const auto mallId = ParseInt(Trim(part));
    if (!mallId) continue;
    const auto offer = ConfigMgr::GetMallMallCfg(*mallId);
    if (offer && offer->itemID == itemId) return *mallId;
  }
  return 0;
}

void MallRideItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  rdata = As<RideItemData>(data);
  m_selectedCircle->SetActive(false);
  if (!rdata) return;
  const MountMountConfig& mount = *rdata->cfg;
  UIUtility::SetItemIcon(m_rideIcon, mount.icon);
  // The best permanent card sets the quality: a permanent card of quality 3 beside a timed one of
  // quality 5 gives 3. A mount with no permanent card keeps kFirstQuality.
  int quality = kFirstQuality;
  for (const int card : mount.needItem) {
    const auto item = card != 0 ? ConfigMgr::GetItemItemCfg(card) : nullptr;
    if (item && CardNumber(item, 1) == TradeRules::kPermanentCard) quality = std::max(quality, item->itemQuality);
  }
  // The price of a mount of the mall whose card no page sells would read 0: the cell says how it is got instead.
  const bool sold = mount.sourceLink == kMallRoute && FirstCardOffer(mount);
  diamondIcon->GetNode()->SetActive(sold);
  getPath->GetNode()->SetActive(!sold);
  if (sold) {
    ShowPrice();
  } else {
    getPath->SetText(mount.source);
  }
  m_name->SetText(UIUtility::HandlerQuilityTxt(quality, mount.mountName));
  UIUtility::SetCommonIcon(m_rideIconBg, UIUtility::GetQuilityBorder(quality));
}

// What the player holds changes with every purchase, while the list stays bound.
void MallRideItemUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &MallRideItemUI::OnPlayerInfo});
  // The price is drawn again here because changes of the purse are not followed while the cell is
  // hidden.
  ShowPrice();
}

void MallRideItemUI::ShowPrice() {
  // A shown cell may have no mount bound yet, and a mount from elsewhere has no price to draw.
  if (!rdata || rdata->cfg->sourceLink != kMallRoute) return;
  if (const auto offer = FirstCardOffer(*rdata->cfg)) {
    diamondIcon->BindData(static_cast<CurrencyType>(offer->moneyType()), std::max(offer->totalPrice(), 0));
  }
}

void MallRideItemUI::SetSelected() {
  BaseItem::SetSelected();
  m_selectedCircle->SetActive(true);
}

void MallRideItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  m_selectedCircle->SetActive(false);
}

}  // namespace kelm
