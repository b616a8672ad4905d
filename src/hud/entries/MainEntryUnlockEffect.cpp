/*
 * Queues menu entries and lets them arrive one at a time: Update starts a flight, waits for the
 * entry's effectDone, and takes the next. Hiding the grid cuts this short. FestivalMgr also gets
 * two callbacks here, which clone a festival's entry from the template and destroy it again.
 */
#include "hud/entries/MainEntryUnlockEffect.h"

#include "engine/scene/Registration.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "hud/entries/MainDynamicEntry.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {

COMPONENT(MainEntryUnlockEffect, Component, FIELDS(m_template));

void MainEntryUnlockEffect::OnCreated() {
  FestivalMgr& festivals = FestivalMgr::Inst();
  festivals.AddFestivalAction = {this, &MainEntryUnlockEffect::AddMenu};
  festivals.DeleteFestivalAction = {this, &MainEntryUnlockEffect::RemoveMenu};
  // Comes after both assignments, so the handlers are in place by the time of this call.
  festivals.MainInitialized();
  WelfareData::Instance().RequestLegendInfo(true);
}

void MainEntryUnlockEffect::OnShown() { Reposition(); }

void MainEntryUnlockEffect::OnHidden() { Stop(); }

void MainEntryUnlockEffect::Reposition() { GetComponent<UIGrid>()->Reposition(); }

void MainEntryUnlockEffect::AddEffect(const Ref<MainDynamicEntry>& entry) { effects.Add(entry); }

void MainEntryUnlockEffect::Update() {
  if (curEffect) {
    // This frame just frees the place; the next flight starts on a later one.
    if (curEffect->effectDone) curEffect = nullptr;
  } else if (!effects.IsEmpty()) {
    curEffect = effects.RemoveAt(0);
    curEffect->PlayEffect();
  }
}

void MainEntryUnlockEffect::Stop() {
  if (curEffect) std::exchange(curEffect, nullptr)->StopEffect();
  for (const Ref<MainDynamicEntry>& entry : std::exchange(effects, {})) {
    if (entry) entry->SetActive(true);
  }
}

Ref<Node> MainEntryUnlockEffect::AddMenu() {
  const Ref<Node> menu = m_template->Instantiate(GetNode());
  menu->SetActive(true);
  Reposition();
  newMenus.Add(menu);
  return menu;
}

void MainEntryUnlockEffect::RemoveMenu(const Ref<Node>& menu) {
  // Remove fails for a node that AddMenu did not make or that is already gone, so neither is
  // destroyed here.
  if (!menu || !newMenus.Remove(menu)) return;
  menu->Destroy();
  Reposition();  // the entries after it close ranks
}

}  // namespace kelm
