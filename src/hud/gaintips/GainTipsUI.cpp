/*
 * Turns queued gain notices into pop-ups, one at a time. When the pause in time has run out,
 * Update looks at the library's front entry, copies it into a notice of its own, and ShowItem
 * binds that to a clone of the template; only then is the manager told to remove the current item.
 */
#include "hud/gaintips/GainTipsUI.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "hud/GainTipsMgr.h"
#include "hud/gaintips/GainTipsLibrary.h"
#include "hud/gaintips/GainTipsShowUI.h"

namespace kelm {

COMPONENT(GainTipsUI, IWin, FIELDS(showItem));

constexpr float kInterval = 0.1f;

void GainTipsUI::Update() {
  if (time > 0) {
    time -= Clock::DeltaTime();
    return;
  }
  const auto first = GainTipsMgr::Inst().GetGainTipsLibrary()->GetItemAtIndex(0);
  if (!first) return;
  const auto notice = New<GainTipsItem>();
  notice->name = first->name;
  notice->num = first->num;
  notice->type = first->type;
  ShowItem(*notice);
  time = kInterval;
  GainTipsMgr::Inst().RemoveCurrentItem();
}

void GainTipsUI::ShowItem(GainTipsItem& notice) {
  const Ref<Node> copy = showItem->GetNode()->Instantiate(GetNode());
  copy->SetActive(true);
  copy->GetComponent<GainTipsShowUI>()->BindData(notice);
}

}  // namespace kelm
