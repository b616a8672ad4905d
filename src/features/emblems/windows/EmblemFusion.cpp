/*
 * Lets the player choose emblems and melt them for essence. The list datalist holds one entry per
 * single emblem with its chosen flag; cells and the quality filter change the flags, and the
 * totals are counted from them. Fusion sends the chosen emblems and prepares the flying icons, but
 * the rest waits for the manager's events: Refresh starts the animation, rebuilds the list and
 * plays the effect as each step arrives. Hiding the panel closes the animation and removes the
 * effect.
 */
#include "features/emblems/windows/EmblemFusion.h"

#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/AnimationItemInst.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/TitleCurrencyUI.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemFusion, Component,
          FIELDS(fusionContainer, allMsg, white, green, blue, purple, selTxt, getTxt, empty, goldIcon),
          HANDLERS(OnShowAllMsg, CancelShowAllMsg, ComfirmShowAllMsg, Fusion));

namespace {

using Step = EmblemMgr::EmblemRetnType;

constexpr int kTextChosen = 3;
constexpr int kTextGain = 4;
constexpr int kMsgNothingChosen = 100933;
constexpr char kEffectFusion[] = "efx290007";
// The path of the essence's icon in a cell of the currency bar.
constexpr char kEssenceIcon[] = "currencyItem/Other/Amount/Icon";

std::string EmblemText(int id) {
  const auto row = ConfigMgr::GetUiEmblemUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

// Subscribed once at creation; doing it in OnShown would add the handler again each time the panel
// opens.
void EmblemFusion::OnCreated() { fusionContainer->m_selIndexRes += {this, &EmblemFusion::OnSelected}; }

void EmblemFusion::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EmblemFusion::Refresh});
  BindData();
}

void EmblemFusion::OnHidden() {
  AnimationItemInst::TryClose();
  UIEffectMgr::Inst().RemoveEffect(effect);
}

// Finds the place in the window's currency bar where the icons fly, and keeps it for later calls.
// The essence cell's icon is preferred, then the cell itself. With no bar or no essence cell the
// answer is null, nothing is kept, and the next call searches again.
Ref<Node> EmblemFusion::FusionAnimationDestPos() {
  if (fusionAnimationDestPos) return fusionAnimationDestPos;
  const Ref<Node> window = Parent();
  const Ref<TitleCurrencyUI> bar = window ? window->GetComponentInChildren<TitleCurrencyUI>() : nullptr;
  if (!bar || !bar->container) return nullptr;
  for (int i = 0; i < bar->dataCount; ++i) {
    const Ref<BaseItem> cell = bar->container->getBaseItem(i);
    const Ptr<TitleCurrencyItem> held = cell ? As<TitleCurrencyItem>(cell->m_Data) : nullptr;
    if (!held || held->currencyType != CurrencyType::Emblem) continue;
    const Ref<Node> icon = cell->FindChild(kEssenceIcon);
    fusionAnimationDestPos = icon ? icon : cell->GetNode();
  }
  return fusionAnimationDestPos;
}

void EmblemFusion::ShowCounts(int count, int gain) {
  selTxt->SetText(Utility::changeEnterString(Utility::getContentFromString(EmblemText(kTextChosen), count)));
  getTxt->SetText(Utility::changeEnterString(Utility::getContentFromString(EmblemText(kTextGain), std::string())));
  // The amount itself is shown by the currency cell, not by the text beside it.
  goldIcon->BindData(CurrencyType::Emblem, gain, true);
}

void EmblemFusion::ShowEmptyFusionMaterial() { ShowCounts(0, 0); }

// Recounts from the flags instead of adjusting running totals. Three chosen emblems worth 10, 10
// and 30 give a count of 3 and a gain of 50; one without a row is counted but adds no gain.
void EmblemFusion::ShowFusionMaterial() {
  int count = 0;
  int gain = 0;
  for (const Ptr<EmblemSelectItemData>& entry : datalist) {
    if (!entry->sel) continue;
    ++count;
    if (const auto row = ConfigMgr::GetEmblemEmblemCfg(entry->itemdata->emblemID)) gain += row->resoveReturnWZJH;
  }
  ShowCounts(count, gain);
}

// Makes new entries for all single emblems, so choices made on the old ones are lost. Call
// RefreshData instead when the flags must survive.
void EmblemFusion::BindData() {
  ShowEmptyFusionMaterial();
  datalist.Clear();
  const Ptr<EmblemLibrary> singles = EmblemMgr::Inst().GetAllEmblemItemList();
  for (const Ptr<EmblemItemData>& single : *singles) {
    const auto entry = datalist.Add(New<EmblemSelectItemData>());
    entry->itemdata = single;
  }
  RefreshData();
}

void EmblemFusion::RefreshData() {
  ShowFusionMaterial();
  const bool any = !datalist.IsEmpty();
  // The list and the empty notice exclude each other, and an empty list is hidden rather than
  // filled with nothing.
  empty->SetActive(!any);
  fusionContainer->SetActive(any);
  if (any) fusionContainer->ShowNewItems(datalist, ItemContainer::kNone);
}

void EmblemFusion::OnSelected(int, const Any&) { ShowFusionMaterial(); }

void EmblemFusion::OnShowAllMsg() {
  for (const auto& toggle : {white, green, blue, purple}) toggle->SetOn(false);
  allMsg->SetActive(true);
}

void EmblemFusion::CancelShowAllMsg() { allMsg->SetActive(false); }

// Sets the flag of every emblem of quality 1 to 4 from its toggle, so a quality left off also
// clears choices made by hand. Quality 1 reads index 0, white, and quality 4 index 3, purple;
// other qualities keep their flags.
void EmblemFusion::ComfirmShowAllMsg() {
  allMsg->SetActive(false);
  const Ref<Toggle> byQuality[] = {white, green, blue, purple};
  for (const Ptr<EmblemSelectItemData>& entry : datalist) {
    const auto row = ConfigMgr::GetEmblemEmblemCfg(entry->itemdata->emblemID);
    if (row && row->quality >= 1 && row->quality <= 4) entry->sel = byQuality[row->quality - 1]->IsOn();
  }
  RefreshData();
}

void EmblemFusion::Fusion() {
  const List<Ptr<EmblemItemData>> request = MergeChosen(datalist);
  if (request.IsEmpty()) return AlertMgr::Inst().Show(AlertType::MSG, kMsgNothingChosen);
  const Ref<Node> destination = FusionAnimationDestPos();
  // Only cells now on show get a flying icon, while the request covers every chosen entry.
  // Positions are taken here, before a later MeltingDataRefresh rebuilds the list.
  for (const Ref<BaseItem>& cell : fusionContainer->GetAllShow()) {
    const Ptr<EmblemSelectItemData> entry = cell ? As<EmblemSelectItemData>(cell->m_Data) : nullptr;
    if (!entry || !entry->sel) continue;
    AnimationItemInst::addText({.icon = entry->itemdata->bagItem->icon(),
                                .trans = cell->GetNode()->Position(),
                                .destPos = destination ? destination->Position() : Vec3(0)});
  }
  EmblemMgr::Inst().RequestEmblemMelting(request);
}

void EmblemFusion::Refresh(const Any& param) {
  switch (Cast<EmblemMgr::EmblemRetnObj>(param)->type) {
    case Step::Melting:
      // Starts the icons that Fusion added, so nothing flies until the melting has been answered.
      AnimationItemInst::TryStart();
      break;
    case Step::MeltingDataRefresh:
      BindData();
      break;
    case Step::MeltingEffect:
      // The last effect is removed first, because the field holds only one and OnHidden could not
      // remove an earlier one.
      UIEffectMgr::Inst().RemoveEffect(effect);
      effect = UIEffectMgr::Inst().CreateEffect(kEffectFusion, FusionAnimationDestPos());
      break;
    default:
      break;
  }
}

}  // namespace kelm
