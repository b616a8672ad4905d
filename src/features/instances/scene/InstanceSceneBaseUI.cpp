/*
 * Fills the goal panel that the scene panel has chosen, from the current InstanceData and, where
 * the goal needs it, the instance's row. Each subclass's Show writes its own labels, bar or list
 * first and then calls the base Show, which prepares the InstanceItem and lays out the table. The
 * time and wave parts are not filled here, because they listen for instance changes themselves.
 */
#include "features/instances/scene/InstanceSceneBaseUI.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Duplicate.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/scene/InstanceSceneTimeParts.h"
#include "features/instances/scene/InstnaceBossKillLib.h"
#include "protocol/Instances.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// Falls back to a fresh InstanceData while there is no current one, so the Show methods can read
// its fields without a null check.
Ptr<InstanceData> Current() {
  const Ptr<InstanceData> data = InstanceMgr::Inst().CurInstanceData();
  return data ? data : New<InstanceData>();
}

Row<DuplicateDuplicateConfig> CurrentRow() {
  return ConfigMgr::GetDuplicateDuplicateCfg(InstanceMgr::Inst().curInstanceId);
}

}  // namespace

COMPONENT(InstanceSceneBaseUI, Component, FIELDS(uiTableObj));
COMPONENT(InstanceSceneBossKillUI, InstanceSceneBaseUI, FIELDS(timeObj, bossItemContainer));
COMPONENT(InstanceSceneAllKillUI, InstanceSceneBaseUI, FIELDS(timeObj, killMonsterObj));
COMPONENT(InstanceSceneAllBossKillUI, InstanceSceneBaseUI, FIELDS(timeObj, killMonsterObj));
COMPONENT(InstanceSceneDefendUI, InstanceSceneBaseUI, FIELDS(waveObj, hpObj, txtObj));
COMPONENT(InstanceSceneTowerDefendUI, InstanceSceneBaseUI, FIELDS(waveObj, skipMonsterObj));

void InstanceSceneBaseUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceSceneBaseUI::InstanceRetn});
}

void InstanceSceneBaseUI::InstanceRetn(const Any&) {}

// Runs last in each override, so that the table is laid out around content that is already filled
// in. The item is made once and set again for the current instance on each call.
void InstanceSceneBaseUI::Show(int) {
  if (!item) item = New<InstanceItem>();
  item->InitToNew(InstanceMgr::Inst().curInstanceId, false);
  uiTableObj->repositionNow();
  uiTableObj->Reposition();
}

InstanceSceneBossKillUI::InstanceSceneBossKillUI() : lib(New<InstnaceBossKillLib>()) {}

void InstanceSceneBossKillUI::Show(int type) {
  // The container is handed lib's own list, so lib has to be refilled before the rows are shown.
  lib->Init(Current()->bossStateList);
  bossItemContainer->ShowNewItems(lib->mList);
  InstanceSceneBaseUI::Show(type);
}

void InstanceSceneAllKillUI::Show(int type) {
  killMonsterObj->SetText(ToText(Current()->leftMonster));
  InstanceSceneBaseUI::Show(type);
}

void InstanceSceneAllBossKillUI::Show(int type) {
  const Ptr<InstanceData> data = Current();
  // Only the first entry of each list counts. The kill count comes from bossStateList, and
  // bossNumList supplies the total and also the count when the former gave 0. With no state entry
  // and a bossNumList entry of 2 dead out of 5, the text is built from 2 and 5.
  int killed = data->bossStateList.IsEmpty() ? 0 : data->bossStateList[0].die_num();
  int total = 0;
  if (!data->bossNumList.IsEmpty()) {
    total = data->bossNumList[0].total_num();
    if (killed == 0) killed = data->bossNumList[0].die_num();
  }
  const auto row = CurrentRow();
  const auto sample = row ? ConfigMgr::GetDuplicateCondshowCfg(row->condShowType) : nullptr;
  killMonsterObj->SetText(sample ? Utility::getContentFromString(sample->condShowSample, killed, total) : "");
  InstanceSceneBaseUI::Show(type);
}

void InstanceSceneDefendUI::Show(int type) {
  const auto row = CurrentRow();
  const std::vector<std::string> parts = row ? Split(row->duplicateConditionType, ',') : std::vector<std::string>();
  // The second field is only checked to be a number and its value is not used: "3,100" passes,
  // while "3" is logged and leaves the bar and percentage as they were.
  if (parts.size() < 2 || !ParseInt(Trim(parts[1]))) {
    Log::Error("Bad instance row {0}", InstanceMgr::Inst().curInstanceId);
  } else {
    const Ptr<InstanceData> data = Current();
    // An object of no health yet is shown whole rather than as a fraction of nothing.
    const float value =
        data->towerMaxHp > 0
            ? static_cast<float>(static_cast<double>(data->towerHp) / static_cast<double>(data->towerMaxHp))
            : 1.0f;
    hpObj->SetValue(value);
    // Taken back from the bar so that both show the same value, and cut rather than rounded: 2
    // health of 3 reads 66%.
    txtObj->SetText(ToText(TruncateToInt(hpObj->Value() * 100)) + "%");
  }
  InstanceSceneBaseUI::Show(type);
}

void InstanceSceneTowerDefendUI::Show(int type) {
  skipMonsterObj->SetText(ToText(Current()->monsterSkip));
  InstanceSceneBaseUI::Show(type);
}

}  // namespace kelm
