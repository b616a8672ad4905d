/*
 * Shows the emblem of the slot chosen in EmblemUI and asks for it to be strengthened. BindData
 * draws the page and leaves in goldnotEnough and othernotEnough whether the player can pay;
 * Strenth relies on these flags, so the page must be bound again when the choice changes. The
 * answer arrives as an emblem event of type Strenth, which plays effect and sound and binds the
 * new values. Where no emblem can be found, ClearData empties the page.
 */
#include "features/emblems/windows/EIntensityUI.h"

#include "base/Format.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(EIntensityUI, Component,
          FIELDS(empty, otherInfo, m_name, level, nextNeedlevel, curEmblemType, attriContainer, nextAttriContainer,
                 gold, other, conditionObj, expendObj, fullObj, effectTrans),
          HANDLERS(Strenth));

namespace {

constexpr int kMsgGoldShort = 100222;
constexpr int kMsgEssenceShort = 100935;
constexpr int kSoundStrengthened = 580140023;
constexpr char kEffectStrengthened[] = "efx150012";
constexpr char kSignet[] = "Signet";
constexpr Color kPureRed{1, 0, 0, 1};

std::string AttributeName(int id) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(id);
  return row ? row->name : std::string();
}

}  // namespace

void EIntensityUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EIntensityUI::OnEmblem});
  BindData();
}

void EIntensityUI::OnHidden() { UIEffectMgr::Inst().RemoveEffect(effect); }

void EIntensityUI::OnEmblem(const Any& change) {
  if (Cast<EmblemMgr::EmblemRetnObj>(change)->type != EmblemMgr::EmblemRetnType::Strenth) return;
  // The old effect goes first: the member keeps one handle, and overwriting it would leave the
  // earlier effect with nothing to remove it by.
  UIEffectMgr::Inst().RemoveEffect(effect);
  effect = UIEffectMgr::Inst().CreateEffect(kEffectStrengthened, effectTrans);
  AudioMgr::Inst().PlayAudioUI(kSoundStrengthened);
  BindData();
}

void EIntensityUI::BindData() {
  const Ref<EmblemUI> window = GetNode()->GetComponentInParent<EmblemUI>();
  if (!window) return ClearData();
  EmblemMgr& emblems = EmblemMgr::Inst();
  // The window's index is the grade, EmblemComposeList gives the grade's slot group, and EmblemLib
  // gives that group's slots. The chosen slot is then found by its id, not by its place in the
  // list.
  const List<Ptr<EmblemSlot>>* slots = emblems.EmblemLib().Find(emblems.EmblemComposeList().GetOr(window->index()));
  const Ptr<EmblemSlot> slot =
      slots ? slots->Find([&](const Ptr<EmblemSlot>& each) { return each->slotID == window->selSlotID; }) : nullptr;
  // The bag item is required as well because the name below is read from it.
  if (!slot || !slot->item || slot->item->emblemID == 0 || !slot->item->bagItem) return ClearData();
  const auto row = ConfigMgr::GetEmblemEmblemCfg(slot->item->emblemID);
  if (!row) return ClearData();
  empty->SetActive(false);
  otherInfo->SetActive(true);
  // A nextID of 0 means that there is no further level. next then stays null and the second list
  // shows 0 for each attribute.
  const auto next = row->nextID != 0 ? ConfigMgr::GetEmblemEmblemCfg(row->nextID) : nullptr;
  const int playerLevel = static_cast<int>(GameData::playerProperty()->level());

  m_name->SetText(slot->item->bagItem->name());
  curEmblemType->SetText(emblems.GetEmblemTypeStrById(slot->item->emblemType) + kSignet);
  level->SetText(ToText(row->level));
  const std::string needed = ToText(row->needLv);
  // The needed level turns red while the player is below it: with needLv 40, level 39 shows it red
  // and level 40 plain.
  nextNeedlevel->SetText(playerLevel < row->needLv ? UIUtility::setTextColor(needed, kPureRed) : needed);

  List<std::string> now;
  List<std::string> after;
  for (int j = 0; j < row->attribute.Count(); ++j) {
    const auto& attribute = row->attribute[j];
    if (attribute.ID == 0) continue;
    const std::string name = AttributeName(attribute.ID);
    now.Add(name + "  " + ToText(attribute.Value));
    // The next value is matched by position and counts only if the same attribute stands there. If
    // place 1 holds attribute 5 with 120 now and 150 in the next row, the lists show 120 and 150;
    // if the next row has another attribute at that place, the second shows 0. Both lists get a
    // line for each attribute, so they stay aligned.
    const bool same = next && next->attribute.HasIndex(j) && next->attribute[j].ID == attribute.ID;
    after.Add(name + "  " + ToText(same ? next->attribute[j].Value : 0));
  }
  attriContainer->SetActive(true);
  nextAttriContainer->SetActive(true);
  attriContainer->ShowNewItems(now);
  nextAttriContainer->ShowNewItems(after);

  // One cost above zero is enough to show the condition and the price; with both at zero the page
  // shows fullObj instead.
  const bool costs = row->intensifyCostCoin != 0 || row->intensifyCostWZJH != 0;
  conditionObj->SetActive(costs);
  expendObj->SetActive(costs);
  fullObj->SetActive(!costs);
  // An emblem at the top costs nothing, so what an emblem shown before could not pay for no longer counts.
  goldnotEnough = costs && gold->BindData(CurrencyType::Gold, row->intensifyCostCoin);
  // The result of BindData is kept as "cannot pay". Without costs the && stops before the call, so
  // the flag is false and the widget keeps its last amount while expendObj is switched off.
  othernotEnough = costs && other->BindData(CurrencyType::Emblem, row->intensifyCostWZJH);
}

void EIntensityUI::ClearData() {
  m_name->SetText("");
  level->SetText("");
  attriContainer->SetActive(false);
  gold->BindData(CurrencyType::Gold, 0);
  other->BindData(CurrencyType::Emblem, 0);
  empty->SetActive(true);
  otherInfo->SetActive(false);
  // The flags are lowered too, or a shortage found for an earlier emblem would still decide which
  // message Strenth shows.
  goldnotEnough = false;
  othernotEnough = false;
}

void EIntensityUI::Strenth() {
  // Gold is tested first, so a player short of both sees just the message about gold.
  if (goldnotEnough) return AlertMgr::Inst().Show(AlertType::MSG, kMsgGoldShort);
  if (othernotEnough) return AlertMgr::Inst().Show(AlertType::MSG, kMsgEssenceShort);
  const Ref<EmblemUI> window = GetNode()->GetComponentInParent<EmblemUI>();
  if (!window) return;
  // Keeps the slot of this request, since the player may choose another before the answer comes.
  // ESlotUI looks for its effect's cell by lastSlotID.
  window->lastSlotID = window->selSlotID;
  EmblemMgr::Inst().RequestEmblemStrenth(window->selSlotID);
}

}  // namespace kelm
