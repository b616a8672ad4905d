/*
 * Runs the button and light of two main-screen offers, each by the same path. On creation a badge
 * finds its light, puts it out, hides its button, registers itself with WelfareData and sends a
 * request. InitView then switches the button, and Notify sets the light from the flag that
 * WelfareData holds for that offer.
 */
#include "features/welfare/badges/EntryNotifications.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/welfare/WelfareData.h"
#include "hud/tracker/PathMove.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {

COMPONENT(UIFirstRechargeNotification, Component);
COMPONENT(UITodayLimitNotification, Component);

namespace {

// Shows or hides the button, and closes the gap in its grid when that changed anything.
void ShowButton(const Ref<Node>& button, bool show) {
  // Read before SetActive, which would otherwise make the comparison below always find no change.
  const bool was = button->IsActiveSelf();
  button->SetActive(show);
  if (was == show || !button->Parent()) return;
  if (const auto grid = button->Parent()->GetComponent<UIGrid>()) grid->Reposition();
}

}  // namespace

// --- The first top-up.

void UIFirstRechargeNotification::OnCreated() {
  // The light may be inactive in the scene, and a search of active children alone would miss it.
  effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  if (effect) effect->SetActive(false);
  Init();
}

void UIFirstRechargeNotification::Init() {
  // Hidden and registered before the request goes out, so the answer finds the badge in place and
  // is not undone by this hide.
  InitView(false);
  WelfareData::Instance().FirstRechargeNotification = this;
  WelfareData::Instance().FirstRechargeReq(true);
}

void UIFirstRechargeNotification::InitView(bool show) {
  isopen = show;
  if (show) {
    // The light is read from WelfareData here, so the flag must be up to date before
    // InitView(true) is called.
    Notify();
  } else if (effect) {
    effect->SetActive(false);
  }
  ShowButton(GetNode(), show);
}

void UIFirstRechargeNotification::Notify() {
  if (effect) effect->SetActive(WelfareData::Instance().FirstRechargeNotify);
}

// --- Today's gift.

void UITodayLimitNotification::OnCreated() {
  effect = GetNode()->GetComponentInChildren<PathMove>(Inactive::Include);
  if (effect) effect->SetActive(false);
  Init();
}

void UITodayLimitNotification::Init() {
  InitView(false);
  WelfareData::Instance().TodayLimitNotification = this;
  WelfareData::Instance().TodayLimitReq();
}

void UITodayLimitNotification::InitView(bool show) {
  isopen = show;
  if (show) {
    Notify();
  } else if (effect) {
    effect->SetActive(false);
  }
  ShowButton(GetNode(), show);
}

void UITodayLimitNotification::Notify() {
  if (effect) effect->SetActive(WelfareData::Instance().TodayLimitNotify);
}

}  // namespace kelm
