/*
 * Draws one quality's row from the IntellReward that the list container binds to it. The quality
 * picks the item's name and colour and is compared with the task's present quality for the mark.
 * Each bound row then adds itself to the window's uiitems, which the window empties before it
 * builds the rows anew.
 */
#include "features/tasks/intelligence/EmergencyInfoListUIItem.h"

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/intelligence/EmergencyInformationUIMgr.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/windows/IconAndText.h"
#include "protocol/GuildWar.h"
#include "protocol/Missions.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(EmergencyInfoListUIItem, BaseItem, FIELDS(m_name, rewards, m_selectBg, m_refreshEffect), OPTIONAL(m_UIMgr));

void EmergencyInfoListUIItem::OnCreated() {
  BaseItem::OnCreated();
  // A window assigned beforehand is kept; otherwise the nearest one up the node tree is taken.
  if (!m_UIMgr) m_UIMgr = GetNode()->GetComponentInParent<EmergencyInformationUIMgr>();
  HideRefreshEffect();
}

void EmergencyInfoListUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto reward = As<ProtoBuf::IntellReward>(data);
  // Data of another type leaves the row undrawn and out of uiitems.
  if (!reward) return;
  const int quality = reward->quality();
  const int initInfoItemId = m_UIMgr ? m_UIMgr->initInfoItemId : 180121208;
  // Item ids run on from the one of quality 1: quality 3 gives 180121208 + 3 - 1 = 180121210.
  if (const auto item = ConfigMgr::GetItemItemCfg(initInfoItemId + quality - 1)) {
    m_name->SetText(UIUtility::HandlerQuilityTxt(quality, item->name));
    // Slots beyond the rewards keep what they showed.
    const List<ProtoBuf::MissionAttrProto>& entries = reward->reward();
    // Bounded by both lists, so with five rewards and three slots the last two rewards are not
    // shown.
    for (int i = 0; i < entries.Count() && i < rewards.Count(); ++i) {
      rewards[i]->SetData(TaskTypeInfo::GetAwardType(entries[i].attrid()), std::to_string(entries[i].attrval()));
    }
    const auto intelligence = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
    // Without the intelligence data the mark is hidden.
    m_selectBg->GetNode()->SetActive(intelligence && quality == intelligence->curQuality);
  }
  if (m_UIMgr) m_UIMgr->uiitems.Add(this);
}

void EmergencyInfoListUIItem::HideRefreshEffect() { m_refreshEffect->SetActive(false); }

// The rows show no refresh of their own; the window's item does.
void EmergencyInfoListUIItem::ShowRefreshEffect() {}

}  // namespace kelm
