/*
 * Shows the festival's errands, the one reward for finishing them all, and its claim button.
 * InitComponent binds the list, opens the panel that fits the configured reward kind and sets the
 * button; Refresh sets the button alone. Each row joins the server's progress to a config row by
 * operate id and builds its text from that row's pattern. Page is the common source for the list
 * and the button, and gives null while the festival has no errand data.
 */
#include "features/welfare/festival/FestivalMission.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Festival.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/emblems/TitleMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Festivals.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(FestivalMission, FestivalPage,
          FIELDS(Li, BGet, BoxPanel, BItem, TitlePanel, DiamondPanel, BindDiamondPanel, GoldPanel, LTitle, LDiamond,
                 LBindDiamond, LGold, LSilver, LCopper));
COMPONENT(FestivalMissionItem, BaseItem, FIELDS(LName, LDes, LState));

namespace {

// Compared with the reward type in the festival template table, so the numbers must match the
// table's values. Types not listed here open no panel.
enum RewardKind { kBox = 1, kDiamonds = 4, kBoundDiamonds = 5, kCoins = 6, kTitle = 7 };
constexpr int kMoneyMission = 14;
enum NamedThing { kMonster = 1, kItem = 2 };

// The pointer leads into FestivalMgr's current info and is good only while that info stays in
// place. Callers fetch it anew each time and do not store it.
const ProtoBuf::FestivalMissionPb* Page() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  if (!info || !info->has_festival() || !info->festival().has_festival_mission()) return nullptr;
  return &info->festival().festival_mission();
}

}  // namespace

void FestivalMission::InitComponent() {
  const ProtoBuf::FestivalMissionPb* page = Page();
  Li->selIndex = 0;
  Li->BindData(page ? page->mission_list() : List<ProtoBuf::FestivalMissionProto>());
  Li->Show();
  // All panels are closed first, so that at most the one chosen below is open.
  HideAll();
  // Without a page the id is 0; if no row is found, the switch gets 0 and falls to the default,
  // which leaves all panels closed.
  const auto row = ConfigMgr::GetFestivalTemplateCfg(page ? static_cast<int>(page->item_id()) : 0);
  switch (row ? row->JiangLiTpye : 0) {
    case kBox:
      InitBox(row->jiangLi);
      break;
    case kDiamonds:
      LDiamond->SetText(ToText(row->JiangLiNum));
      DiamondPanel->SetActive(true);
      break;
    case kBoundDiamonds:
      LBindDiamond->SetText(ToText(row->JiangLiNum));
      BindDiamondPanel->SetActive(true);
      break;
    case kCoins: {
      // A negative amount is raised to 0 before the cast, because as an unsigned 64-bit number -1
      // would become an enormous sum.
      const UIUtility::Coin coin = UIUtility::CoinTransform(static_cast<uint64_t>(std::max(row->JiangLiNum, 0)));
      LGold->SetText(ToText(coin.Gold));
      LSilver->SetText(ToText(coin.Silver));
      LCopper->SetText(ToText(coin.Copper));
      GoldPanel->SetActive(true);
      break;
    }
    case kTitle:
      // Here jiangLi is the title's id, as it is the box's id above; the money kinds read their
      // amount from JiangLiNum instead.
      LTitle->SetText(TitleMgr::Inst().GetTitleName(row->jiangLi, GameData::playerProperty(), false));
      TitlePanel->SetActive(true);
      break;
    default:
      break;
  }
  InitBtn();
}

void FestivalMission::Refresh() { InitBtn(); }

void FestivalMission::HideAll() {
  for (const Ref<Node>& panel : {BoxPanel, TitlePanel, DiamondPanel, BindDiamondPanel, GoldPanel}) {
    panel->SetActive(false);
  }
}

void FestivalMission::InitBox(int boxId) {
  FestivalMgr::Inst().BuildItems(boxId, BItem);
  BoxPanel->SetActive(true);
}

// An empty list of errands has nothing done.
void FestivalMission::InitBtn() {
  const ProtoBuf::FestivalMissionPb* page = Page();
  // Looks for an unfinished errand: with two of three finished one is found, so done is false. In
  // an empty list none would be found either, hence the separate check.
  const bool done = page && !page->mission_list().IsEmpty() &&
                    !page->mission_list().Exists([](const auto& mission) { return !mission.finish(); });
  // InitBtn runs again on every Refresh, so the old handler goes first; otherwise a single click
  // would claim several times.
  BGet->clicked -= {this, &FestivalMission::GetEvent};
  const Ref<sp2dUILabel> label = LabelOf(BGet);
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Reading page needs no null check of its own, since done is true only when there is a page.
  if (done && page->is_get()) {
    festivals.BtnIsGot(BGet, label, true);
  } else if (done) {
    festivals.BtnCanGet(BGet, label, true);
    BGet->clicked += {this, &FestivalMission::GetEvent};
  } else {
    festivals.BtnCannotGet(BGet, label, true);
  }
}

void FestivalMission::GetEvent() { FestivalMgr::Inst().GetFestivalReward(); }

void FestivalMissionItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto mission = As<ProtoBuf::FestivalMissionProto>(data);
  if (!mission) return;
  GetNode()->SetName(Format("errand{0}", mission->operate_id()));
  const auto row = ConfigMgr::GetFestivalMuban_renwuCfg(static_cast<int>(mission->operate_id()));
  // Rows can be reused, so the texts are blanked to keep an earlier errand's words from staying.
  if (!row) {
    LName->SetText("");
    LDes->SetText("");
    LState->SetText("");
    return;
  }
  const WelfareData& welfare = WelfareData::Instance();
  // For money errands both the progress and the target go through ConvertPrice, so that the two
  // are shown in the same form; other errands show plain numbers.
  const bool money = row->type == kMoneyMission;
  const std::string progress =
      money ? welfare.ConvertPrice(static_cast<int>(mission->count())) : ToText(mission->count());
  const std::string target = money ? welfare.ConvertPrice(row->canShu) : ToText(row->canShu);
  LName->SetText(row->renwu);
  switch (row->teShuType) {
    case kItem: {
      // The id may belong to an item or to a piece of equipment. The item table is asked first,
      // the equipment table only when that finds nothing, and an id in neither gives an empty
      // name.
      const auto item = ConfigMgr::GetItemItemCfg(row->teShuID);
      const auto equipment = item ? nullptr : ConfigMgr::GetEquipEquipCfg(row->teShuID);
      const std::string name = item ? item->name : equipment ? equipment->name : std::string();
      LDes->SetText(OperatePages::Fill(row->shuoMing, name, target));
      break;
    }
    case kMonster: {
      const auto monster = ConfigMgr::GetMonsterMonsterCfg(row->teShuID);
      LDes->SetText(OperatePages::Fill(row->shuoMing, monster ? monster->monsterName : std::string(), target));
      break;
    }
    default:
      // Without a named thing the target is the first value filled in; in the cases above the name
      // comes first and the target second.
      LDes->SetText(OperatePages::Fill(row->shuoMing, target));
      break;
  }
  // The colour follows the server's finish flag, not a comparison of the two numbers. An
  // unfinished errand at 3 of 10 reads 3/10 in red.
  LState->SetText(Format(mission->finish() ? "[00FF00]{0}/{1}[-]" : "[FF0000]{0}/{1}[-]", progress, target));
}

}  // namespace kelm
