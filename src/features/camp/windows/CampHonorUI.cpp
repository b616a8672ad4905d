/*
 * Shows the player's camp honours and opens the panels that explain them: the tables of offices
 * and peerages, the medal table and the dividend. Each of these reads CampMgr and the
 * configuration anew when it is bound, and keeps no copy of the figures. The page binds itself on
 * showing and again on every update of the player's info. Tables go through a container that takes
 * a list of row objects, while the dividend manages its own cells, which it copies from a
 * template, reuses and hides when they are left over.
 */
#include "features/camp/windows/CampHonorUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Camp.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/ranking/RankingIWinParam.h"
#include "features/trade/CurrencyWinParam.h"
#include "protocol/Enums.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgDividendOf = 100831;
constexpr int kMsgDividendTaken = 101009;
constexpr int kErrorNoDividend = 1112;  // "Your peerage earns no dividend."
constexpr int kCampShopType = 3;
constexpr const char* kBrightBanner = "UI/Texture/zhenying_guangmqz";
constexpr const char* kDarkBanner = "UI/Texture/zhenying_heiaqz";

constexpr const char* kNone = "None";

std::string Grouped(int number) { return Format("{0:N0}", number); }

void Toggle(const Ref<Node>& node) { node->SetActive(!node->IsActiveSelf()); }

// Each ranking exists once per camp; any camp id other than 1 opens the dark one.
void OpenRanking(enRankingListType bright, enRankingListType dark) {
  const auto param = New<RankingIWinParam>();
  param->rankingType = static_cast<int>(CampMgr::Inst().CampID() == 1 ? bright : dark);
  UIMgr::Inst().Open(WinID::Ranking, param);
}

// The next cell of a reused list: the one at `index`, or a new copy of the template under `parent`.
template <class Cell>
Ref<Cell> CellAt(List<Ref<Cell>>& cells, int index, const Ref<Cell>& cellTemplate, const Ref<Node>& parent) {
  // Callers must ask for indexes in sequence from 0, because a new cell is added at the end of the
  // list. With two cells present, index 1 returns the second, and index 2 makes a third that lands
  // at position 2.
  if (const Ref<Cell> cell = cells.GetOr(index)) return cell;
  const Ref<Cell> cell = cellTemplate->GetNode()->Instantiate(parent)->template GetComponent<Cell>();
  cells.Add(cell);
  return cell;
}

// Cells beyond the count are hidden rather than destroyed, ready for a later, longer list. With
// five cells and a count of 3, the first three are shown and the last two hidden.
template <class Cell>
void ShowFirst(const List<Ref<Cell>>& cells, int shown) {
  for (int i = 0; i < cells.Count(); ++i) cells[i]->SetActive(i < shown);
}

}  // namespace

COMPONENT(HonorLevelItemUI, BaseItem, FIELDS(name, value, bgSel));
COMPONENT(HonorLevelUI, Component, FIELDS(container, isOfficer), HANDLERS(Close));
COMPONENT(CampHonorHelperItemUI, BaseItem, FIELDS(labelList));
COMPONENT(CampHonorHelper, Component, FIELDS(container), HANDLERS(CloseBtn));
COMPONENT(BaseCurrencyItemUi, Component, FIELDS(currencyNum), OPTIONAL(currencyIcon));
COMPONENT(HonorBonusUI, Component,
          FIELDS(contentTxt, emptyContentTxt, itemTable, goldTable, item, currencyItem, reward, empty),
          HANDLERS(GetHonorBonus, CloseBtn));
COMPONENT(CampHonorUI, Component,
          FIELDS(pic, killNum, militaryHonor, militaryCoin, polularity, militaryHonorHelp, militaryCoinHelp,
                 polularityHelp, officer, peerage, officerLevel, peerageLevel, bonus),
          HANDLERS(MilitaryHonorHelpClick, MilitaryCoinHelpClick, PolularityHelpClick, OfficerClick, PeerageClick,
                   BonusClick, CampShopClick, CampPopularityRankingClick, CampMilitaryRankingClick));

// --- The tables of offices and peerages.

void HonorLevelItemUI::BindData(const Any& data) {
  const auto row = As<HonorLevelItem>(data);
  if (!row) return;
  BaseItem::BindData(data);
  name->SetText(row->name);
  value->SetText(row->value);
  bgSel->SetActive(row->sel);
}

// A last value of -1 means an open end: 5 and 5 give "5", 1000 and -1 give "1000+", 100 and 199
// give "100~199".
std::string HonorLevelUI::SpanText(int first, int last) {
  if (first == last) return std::to_string(first);
  if (last == -1) return std::to_string(first) + "+";
  return std::to_string(first) + "~" + std::to_string(last);
}

// One component serves both tables, and isOfficer decides which configuration is read. Rows of the
// other camp are skipped, and the player's own row is found by comparing names, so two rows of one
// camp with the same name would both be marked.
void HonorLevelUI::BindData() {
  CampMgr& camps = CampMgr::Inst();
  const int camp = camps.CampConfigID();
  List<Ptr<HonorLevelItem>> rows;
  if (isOfficer) {
    const std::string own = camps.GetOfficerName();
    for (const auto& office : ConfigMgr::Inst().CampOfficial.configs()) {
      if (office->campPartition != camp) continue;
      const auto row = rows.Add(New<HonorLevelItem>());
      row->name = office->officialName;
      row->sel = row->name == own;
      // The highest rank comes first because a smaller number is the higher rank; for peerages
      // below, the span runs from the lowest reputation upwards.
      row->value = SpanText(office->highestOfficialRank, office->lowestOfficialRank);
    }
  } else {
    const std::string own = camps.GetPeerageName();
    for (const auto& peerage : ConfigMgr::Inst().CampKnighthood.configs()) {
      if (peerage->campPartition != camp) continue;
      const auto row = rows.Add(New<HonorLevelItem>());
      row->name = peerage->knighthoodName;
      row->sel = row->name == own;
      row->value = SpanText(peerage->lowestReputation, peerage->highestReputation);
    }
  }
  container->BindData(rows);
  container->Show();
}

void HonorLevelUI::Close() { SetActive(false); }

// --- The medal table.

void CampHonorHelperItemUI::BindData(const Any& data) {
  const auto row = As<CampHonorHelperItem>(data);
  if (!row) return;
  BaseItem::BindData(data);
  // Runs over the labels, not the items, so each label of a reused row is overwritten and a short
  // row is never read past its end.
  for (int i = 0; i < labelList.Count(); ++i) labelList[i]->SetText(row->items.GetOr(i));
}

void CampHonorHelper::OnShown() {
  const int camp = CampMgr::Inst().CampID() == 1 ? CampMgr::kBrightCampID : CampMgr::kDarkCampID;
  List<Ptr<CampHonorHelperItem>> rows;
  // Without offices configured for the camp the table is still bound, with no rows, which replaces
  // what it showed before.
  if (const auto offices = CampMgr::Inst().GetOfficerConfig(camp)) {
    for (const auto& office : *offices) {
      const auto row = rows.Add(New<CampHonorHelperItem>());
      row->items = {office->officialName, std::to_string(office->getMedals), std::to_string(office->lostMedals)};
    }
  }
  container->BindData(rows);
  container->Show();
}

void CampHonorHelper::CloseBtn() { SetActive(false); }

// --- The dividend.

void BaseCurrencyItemUi::BindData(int currencyType, int amount) {
  // Other currencies are plain numbers with grouped digits, 12000 reading as 12,000, and leave the
  // icon as it is.
  if (currencyType != static_cast<int>(CurrencyType::Gold)) return currencyNum->SetText(Grouped(amount));
  // Coins are counted in copper: they are named in the coin they pay, beside the largest coin that counts them.
  currencyNum->SetText(UIUtility::GetGoldName(amount));
  // The icon is optional in the layout, so a cell without one shows the text alone.
  if (!currencyIcon) return;
  const auto copper = static_cast<int64_t>(amount);
  // Gold needs a whole multiple of kCopperInGold, silver one of kCopperInSilver, and anything else
  // is shown as copper. Zero is ruled out first, since it divides evenly by both and would
  // otherwise appear as gold.
  const bool gold = copper != 0 && copper % static_cast<int64_t>(UIUtility::kCopperInGold) == 0;
  const bool silver = copper != 0 && copper % static_cast<int64_t>(UIUtility::kCopperInSilver) == 0;
  currencyIcon->SetSprite(gold ? "coin_gold" : silver ? "coin_silver" : "coin_copper");
}

// Shows either the reward or the empty note. BindData runs last, because it may still swap the two
// when the player has no peerage.
void HonorBonusUI::Show(bool nothingToTake) {
  reward->SetActive(!nothingToTake);
  empty->SetActive(nothingToTake);
  if (!nothingToTake) BindData();
}

void HonorBonusUI::BindData() {
  CampMgr& camps = CampMgr::Inst();
  const auto peerage = ConfigMgr::GetCampKnighthoodCfg(camps.MyselfItem()->peerage);
  if (!peerage) {
    // Without a peerage there is no dividend to show, only the word that it earns none.
    const auto none = ConfigMgr::GetMsgErrorCfg(kErrorNoDividend);
    emptyContentTxt->SetText(none ? none->content : std::string());
    reward->SetActive(false);
    empty->SetActive(true);
    return;
  }
  contentTxt->SetText(
      UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgDividendOf, peerage->knighthoodName)));
  emptyContentTxt->SetText(UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgDividendTaken)));
  // These two are the templates that CellAt copies. They stay hidden so that they don't appear as
  // extra entries, and ShowFirst later activates the copies.
  if (item->IsActiveSelf()) item->SetActive(false);
  if (currencyItem->IsActiveSelf()) currencyItem->SetActive(false);
  // Coins and goods are counted apart, as each kind has its own list and table. A dividend of
  // coins, an entry with id 0 and two items ends with golds at 1 and goods at 2: the empty entry
  // takes no cell.
  int golds = 0;
  int goods = 0;
  for (const auto& share : peerage->dividend) {
    if (share.Id == 0) continue;
    if (share.Id == kGoldID) {
      const auto cell = CellAt(currencyItems, golds++, currencyItem, goldTable->GetNode());
      cell->BindData(static_cast<int>(CurrencyType::Gold), share.Number);
    } else {
      const auto cell = CellAt(items, goods++, item, itemTable->GetNode());
      cell->BindData(BagMgr::Inst().NewBagItemFromId(share.Id, share.Number, ItemBindType::OutBind));
    }
  }
  // Cells left from a larger dividend are hidden before the tables are laid out again, so the
  // layout works on the final set.
  ShowFirst(currencyItems, golds);
  ShowFirst(items, goods);
  itemTable->Reposition();
  goldTable->Reposition();
}

// Sends the request and closes the panel at once, without waiting for the answer.
void HonorBonusUI::GetHonorBonus() {
  CampMgr::Inst().DividendRequest();
  SetActive(false);
}

void HonorBonusUI::CloseBtn() { SetActive(false); }

// --- The page.

void CampHonorUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &CampHonorUI::ShowPlayerAsset});
  BindData();
}

void CampHonorUI::ShowPlayerAsset(const Any&) { BindData(); }

// Safe to repeat at any time, as it only overwrites what is shown. Any camp id but 1 or 2 keeps
// the present banner, while the figures and names are still filled.
void CampHonorUI::BindData() {
  CampMgr& camps = CampMgr::Inst();
  if (camps.CampID() == 1 || camps.CampID() == 2) {
    pic->set_iconPath(camps.CampID() == 1 ? kBrightBanner : kDarkBanner);
    // A picture that is shown already has loaded its old path.
    if (pic->IsShown()) pic->ShowData();
  }
  const CampHonorInfo& honor = camps.HonorInfo();
  killNum->SetText(Grouped(honor.killNum));
  militaryHonor->SetText(Grouped(honor.militaryNum));
  militaryCoin->SetText(Grouped(honor.militaryCoin));
  polularity->SetText(Grouped(honor.popularity));
  // A member without an office or a peerage reads so, rather than a blank.
  const std::string office = camps.GetOfficerName();
  const std::string rank = camps.GetPeerageName();
  officer->SetText(office.empty() ? kNone : office);
  peerage->SetText(rank.empty() ? kNone : rank);
}

void CampHonorUI::MilitaryHonorHelpClick() { Toggle(militaryHonorHelp); }

void CampHonorUI::MilitaryCoinHelpClick() { Toggle(militaryCoinHelp); }

void CampHonorUI::PolularityHelpClick() { Toggle(polularityHelp); }

// The table is filled on each click, so the marked row follows a change of office since the last
// look; PeerageClick does the same for the peerage.
void CampHonorUI::OfficerClick() {
  officerLevel->SetActive(true);
  officerLevel->BindData();
}

void CampHonorUI::PeerageClick() {
  peerageLevel->SetActive(true);
  peerageLevel->BindData();
}

// A true BonusFlag is passed on as nothing to take. SetHasShowBonus is then cleared on every
// opening, whether or not the dividend is collected.
void CampHonorUI::BonusClick() {
  bonus->SetActive(true);
  bonus->Show(CampMgr::Inst().BonusFlag());
  CampMgr::Inst().SetHasShowBonus(false);
}

void CampHonorUI::CampShopClick() {
  const auto param = New<CurrencyWinParam>();
  param->shopType = kCampShopType;
  param->itemID = 0;
  UIMgr::Inst().Open(WinID::CampShop, param);
}

void CampHonorUI::CampPopularityRankingClick() {
  OpenRanking(enRankingListType::enRankingListType_LightKillPoint, enRankingListType::enRankingListType_BlackKillPoint);
}

void CampHonorUI::CampMilitaryRankingClick() {
  OpenRanking(enRankingListType::enRankingListType_LightPrestige, enRankingListType::enRankingListType_BlackPrestige);
}

}  // namespace kelm
