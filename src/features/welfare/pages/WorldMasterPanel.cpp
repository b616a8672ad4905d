/*
 * Shows the weekly challenge held in WelfareData: each slot takes one target by index and shows it
 * as unfinished, claimable or claimed, while the panel fills the title, the texts, the picture and
 * the bar. The week number selects the text, the progress value and the picture together.
 * Initialize must run before InitComponent, because it saves the label templates that
 * InitComponent fills.
 */
#include "features/welfare/pages/WorldMasterPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Welfare.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(WorldMasterItem, Component, FIELDS(BItem, BGet, BGo, LValue, LGet, LGot, Flag));
COMPONENT(WorldMasterPanel, SBasePanel, FIELDS(ProgressBar, LProgress, LTime, LDes, LDownTime, LTitle, Items, PicLoad));

namespace {

constexpr int kTargets = 4;

// The pointer leads into WelfareData's own list, so use it at once and do not keep it; null means
// that there is no such target.
const ProtoBuf::WelfareItemInfo* TargetOf(int index) {
  const auto& targets = WelfareData::Instance().WorldMasterLi;
  return targets.HasIndex(index) ? &targets[index] : nullptr;
}

}  // namespace

void WorldMasterItem::Init(int index) {
  mIndex = index;
  const auto* target = TargetOf(index);
  GetNode()->SetActive(target != nullptr);
  if (!target) return;
  ConditionId = static_cast<int>(target->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  WelfareData::Instance().BuildBaseItem(row ? row->jiangLi : 0, BItem);
  LValue->SetText(ToText(row ? row->upNu : 0));

  BGet->clicked -= {this, &WorldMasterItem::GetEvent};
  UIUtility::SetPressable(BGet, false);
  BGo->clicked -= {this, &WorldMasterItem::GoEvent};
  BGo->clicked += {this, &WorldMasterItem::GoEvent};
  // Everything is hidden first, so each exit below only turns on what its state needs: the go
  // button if unfinished, the flag and a dead claim button with LGot if claimed, or the flag and a
  // live button with LGet.
  for (const auto& node : {LGet, LGot, Flag, BGet->GetNode(), BGo->GetNode()}) node->SetActive(false);

  if (!target->is_finish()) return BGo->GetNode()->SetActive(true);
  Flag->SetActive(true);
  BGet->GetNode()->SetActive(true);
  if (target->is_receive_reward()) return LGot->SetActive(true);
  UIUtility::SetPressable(BGet, true);
  BGet->clicked += {this, &WorldMasterItem::GetEvent};
  LGet->SetActive(true);
}

void WorldMasterItem::GetEvent() {
  const auto& data = WelfareData::Instance().WorldMasterData;
  WelfareData::Instance().GetOperateWelfareGiftReq(data ? data->act_info().act_info().act_id() : 0, ConditionId);
}

void WorldMasterItem::GoEvent() {
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  if (row) NpcMultiFunction::OpenLink(row->linkId);
}

void WorldMasterPanel::Initialize() {
  // Saved before the first fill: InitComponent overwrites these labels, and a filled text has no
  // placeholder left for the next refresh.
  LTimeStr = LTime->GetText();
  LDesStr = LDes->GetText();
  LDownTimeStr = LDownTime->GetText();
}

void WorldMasterPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  for (int i = 0; i < kTargets && i < Items.Count(); ++i) Items[i]->Init(i);
  const auto& data = welfare.WorldMasterData;
  // The slots are already refreshed by now; without data the title, texts and bar keep what they
  // show.
  if (!data || welfare.WorldMasterLi.IsEmpty()) return;
  const auto& info = data->act_info();

  // The last target sets the title and the full length of the bar.
  const auto last = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(welfare.WorldMasterLi.Last().item_id()));
  const int target = last ? last->upNu : 0;
  LTitle->SetText(last ? last->tiaoJian : std::string());

  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.WorldMasterId);
  const std::vector<std::string> weeks = Split(page ? page->miaoSu : std::string(), ';');
  const int week = static_cast<int>(info.week());
  std::vector<std::string> texts;
  // For week 2, "a|b;c|d" yields "c" for LTime and "d" for LDes. A week outside the list leaves
  // both fills empty.
  if (week >= 1 && static_cast<size_t>(week) <= weeks.size()) texts = Split(weeks[week - 1], '|');
  LTime->SetText(Format(LTimeStr, texts.size() > 0 ? texts[0] : std::string()));
  LDes->SetText(Format(LDesStr, texts.size() > 1 ? texts[1] : std::string()));
  LDownTime->SetText(Format(LDownTimeStr, info.day()));

  int current = 0;
  switch (week) {
    case 1:
      current = static_cast<int>(info.stone_inlays_max_level());
      PicLoad->set_iconPath("UI/Texture/hd_dbj");
      break;
    case 2:
      current = static_cast<int>(info.equip_refine_max_level());
      PicLoad->set_iconPath("UI/Texture/hd_dbj_1");
      break;
    case 3:
      current = static_cast<int>(info.union_fight_max_level());
      PicLoad->set_iconPath("UI/Texture/hd_dbj_2");
      break;
    default:
      break;
  }
  // Progress is capped at the target: 12 of 10 reads "10/10" with a full bar, 4 of 10 gives 0.4. A
  // target of 0 gives an empty bar instead of a division by zero.
  const int shown = std::min(current, target);
  LProgress->SetText(Format("{0}/{1}", shown, target));
  ProgressBar->SetValue(target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 0.0f);
}

}  // namespace kelm
