/*
 * Names a rare item in a prompt and runs the caller's callback if the player agrees; closing the
 * prompt switches the t_noShow toggle off and runs nothing.
 */
#include "features/emblems/windows/SelEmbelmItemTips.h"

#include <utility>

#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(SelEmbelmItemTips, Component, FIELDS(t_tips, t_showTipsCont, t_noShow),
          HANDLERS(t_closeBtn_OnClick, t_selBtn_OnClick));

namespace {

constexpr int kMsgRare = 100932;

}  // namespace

void SelEmbelmItemTips::InitDate(const Row<ItemItemConfig>& config) {
  curItemconfig = config;
  t_tips->SetActive(true);
  const std::string name = config ? UIUtility::HandlerQuilityTxt(config->itemQuality, config->name) : std::string();
  t_showTipsCont->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgRare, name)));
}

void SelEmbelmItemTips::t_closeBtn_OnClick() {
  t_noShow->SetOn(false);
  t_tips->SetActive(false);
}

void SelEmbelmItemTips::t_selBtn_OnClick() {
  // The callback is taken out of the member before it runs, so it runs once, and a new one that it
  // sets meanwhile is kept.
  if (const Delegate<void()> chosen = std::exchange(SelOkRetn, nullptr)) chosen();
  t_tips->SetActive(false);
}

}  // namespace kelm
