/*
 * Shows the current festival from the state that FestivalMgr holds. Open takes the festival's id,
 * sets its background picture and leaves InitView to build the tabs, either when the picture has
 * come or at once if there is nothing to wait for. Choosing a tab goes through ListEvent to
 * ShowPanel, which hides all the pages and then starts the one whose part is present in the
 * server's data. FestivalMgr's FestivalItemId and CurJumpItemId are shared state: the first names
 * the page being shown, the second asks for a starting tab and is used up by InitView.
 */
#include "features/welfare/festival/UIFestival.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Festivals.h"
#include "ui/framework/SBasePanel.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIFestival, IWin,
          FIELDS(BClose, MainBg, InnerBg2, LTitle, LDes, Li, PLogin, PExchange, PMission, PRushBuy, PSell, PRank,
                 PRecharge),
          HANDLERS(CloseUI));
COMPONENT(FestivalItem, BaseItem, FIELDS(LName, Nor, Hl, Point));

namespace {

// The values that a tab row's muBan takes, counted up from 1, so kSell is 5 and kRecharge is 7. A
// new kind put in the middle would shift the later ones and lead their tabs to the wrong pages.
enum Kind { kLogin = 1, kMission, kExchange, kRushBuy, kSell, kGhost, kRecharge };

constexpr Vec3 kEffectAt{0, 0, -10};

}  // namespace

bool UIFestival::Init() { return true; }
bool UIFestival::UnInit() { return true; }
void UIFestival::ReSet() {}
void UIFestival::Register() {}
void UIFestival::UnRegister() { DestroyEffect(); }

void UIFestival::Open(const Ptr<IWinParam>& winParam) {
  FestivalMgr& festivals = FestivalMgr::Inst();
  const auto& info = festivals.CurFestivalInfo;
  // Stays 0 when the manager has no festival, so the lookups below must cope with a missing row.
  festivalId = info && info->has_festival() ? static_cast<int>(info->festival().festival_id()) : 0;
  const auto row = ConfigMgr::GetFestivalFestivalCfg(festivalId);
  const std::string picture = row && !row->beiJing.empty() ? Format("UI/Texture/{0}", row->beiJing) : std::string();
  // The tabs wait for the background; with none to wait for, or the same one still on screen, they come at once.
  const bool waits = !picture.empty() && !(IsShown() && MainBg->loadPath == picture);
  // Set before the path, so that the callback is in place however soon the picture comes. Null
  // also clears a callback left by an earlier opening.
  MainBg->ExtCallBack = waits ? Delegate<void()>{this, &UIFestival::InitView} : nullptr;
  MainBg->set_iconPath(picture);
  IWin::Open(winParam);
  if (!waits) InitView();
  // Played once per festival id. The id is recorded even when the row names no effect, so a later
  // opening does not try again.
  if (!festivals.GetEffectState(festivalId)) {
    if (row && !row->efx.empty()) PlayEffect(row->efx);
    festivals.EffectState.Add(festivalId);
  }
}

void UIFestival::Close() { IWin::Close(); }

// Goes through ShowPanel, so the page is built again from the manager's present state and not just
// uncovered.
void UIFestival::ReShow() {
  ShowPanel(CurId);
  IWin::ReShow();
}

void UIFestival::CloseUI() { UIMgr::Inst().Close(WinID::Festival); }

void UIFestival::PlayEffect(const std::string& path) {
  DestroyEffect();
  m_effect = UIEffectMgr::Inst().CreateEffect(path, GetNode());
  // An effect without a base transform is still kept in m_effect, so DestroyEffect can remove it
  // later.
  if (!m_effect || !m_effect->effectBaseTran) return;
  m_effect->effectBaseTran->SetLocalPosition(kEffectAt);
  m_effect->effectBaseTran->SetLocalScale(Vec3(1));
}

void UIFestival::DestroyEffect() {
  if (m_effect) UIEffectMgr::Inst().RemoveEffect(m_effect);
  m_effect = nullptr;
}

void UIFestival::InitView() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  const List<Row<FestivalTemplateConfig>> tabs = festivals.GetFestivalTabs(festivalId);
  int first = 0;
  if (festivals.CurJumpItemId >= 1) {
    // The wanted page is matched by the tab's list number, not by its position: with tabs 11, 12
    // and 13, a jump to 12 gives index 1, while a jump to 99 finds -1 and falls back to the first
    // tab.
    first = tabs.FindIndex([&](const auto& tab) { return tab->list == festivals.CurJumpItemId; });
    if (first < 0) first = 0;
  }
  HideAll();
  // Removing before adding keeps a single subscription however often the tabs are rebuilt; a
  // second one would run ListEvent twice for each choice.
  Li->m_selIndexRes -= {this, &UIFestival::ListEvent};
  Li->m_selIndexRes += {this, &UIFestival::ListEvent};
  Li->selIndex = 0;
  Li->clickSelIndex = first;
  Li->BindData(tabs);
  Li->Show();
  // The jump counts for one build only; the next one starts at the first tab unless a new jump is
  // set.
  festivals.CurJumpItemId = 0;
}

void UIFestival::ListEvent(int, const Any& data) {
  const auto row = As<FestivalTemplateConfig>(data);
  if (row) ShowPanel(row->muBan);
}

// Also brings back InnerBg2, which the kGhost page turns off, so that no other page inherits its
// missing background.
void UIFestival::HideAll() {
  for (const Ref<SBasePanel>& panel : {PLogin, PExchange, PMission, PRushBuy, PSell, PRank, PRecharge}) panel->Hide();
  InnerBg2->SetActive(true);
}

void UIFestival::ShowPanel(int kind) {
  // Kept even if the page turns out to be absent, since ReShow passes it back here.
  CurId = kind;
  HideAll();
  FestivalMgr& festivals = FestivalMgr::Inst();
  const auto& info = festivals.CurFestivalInfo;
  if (!info || !info->has_festival()) return SetTitleDes(static_cast<int>(festivals.FestivalItemId));
  const ProtoBuf::FestivalInfo& festival = info->festival();
  // The item id is stored before the page starts, so the page and SetTitleDes below can both read
  // it. The callers read item_id even from an absent part, which protobuf answers with a default
  // message, and the check on present drops that value.
  const auto show = [&](bool present, uint32_t itemId, const Ref<SBasePanel>& panel) {
    if (!present) return;
    festivals.FestivalItemId = itemId;
    panel->InitView();
  };
  switch (kind) {
    case kLogin:
      show(festival.has_festival_login(), festival.festival_login().item_id(), PLogin);
      break;
    case kMission:
      show(festival.has_festival_mission(), festival.festival_mission().item_id(), PMission);
      break;
    case kExchange:
      show(festival.has_festival_exchange(), festival.festival_exchange().item_id(), PExchange);
      break;
    case kRushBuy:
      show(festival.has_festival_snatch(), festival.festival_snatch().item_id(), PRushBuy);
      break;
    case kSell:
      show(festival.has_festival_purchase(), festival.festival_purchase().item_id(), PSell);
      break;
    case kGhost:
      InnerBg2->SetActive(false);
      show(festival.has_festival_ghost(), festival.festival_ghost().item_id(), PRank);
      break;
    case kRecharge:
      InnerBg2->SetActive(true);
      show(festival.has_festival_recharge(), festival.festival_recharge().item_id(), PRecharge);
      break;
    default:
      break;
  }
  SetTitleDes(static_cast<int>(festivals.FestivalItemId));
}

// The title's time span belongs to the whole festival, the description to the single page. A
// missing row empties its label, so no text from an earlier festival or page stays.
void UIFestival::SetTitleDes(int templateId) {
  const auto festival = ConfigMgr::GetFestivalFestivalCfg(festivalId);
  LTitle->SetText(festival ? WelfareData::PeriodText(festival->timeA, festival->timeB) : std::string());
  const auto page = ConfigMgr::GetFestivalTemplateCfg(templateId);
  LDes->SetText(page ? page->MiaoShu : std::string());
}

void FestivalItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto row = As<FestivalTemplateConfig>(data);
  // The same number that CurJumpItemId is compared with, and the key of the red point in
  // FestivalMgr.
  id = row ? row->list : 0;
  LName->SetText(row ? row->Name : std::string());
  Point->SetActive(FestivalMgr::Inst().GetRedPointState(id));
  GetNode()->SetName(Format("tab{0}", id));
}

void FestivalItem::SetSelected() {
  Point->SetActive(false);
  // Cleared in the manager too, because BindData asks it for the state and would light the point
  // again on the next build.
  FestivalMgr::Inst().SetRedPointFalse(id);
  Nor->SetActive(false);
  Hl->SetActive(true);
  BaseItem::SetSelected();
}

void FestivalItem::SetUnSelected() {
  Nor->SetActive(true);
  Hl->SetActive(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
