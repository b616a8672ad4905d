/*
 * Fills the wanted panel in two steps: Init switches it on and loads the level list and the fixed
 * texts, while OnShown writes the player's killing value. Closing only deactivates the node, and a
 * later Init builds the lists again.
 */
#include "features/instances/pk/windows/PkKillRankUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Pkmode.h"
#include "engine/scene/Registration.h"
#include "features/instances/pk/UIPkMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kTextKillValue = 1001016;
constexpr int kTextIntro = 1001018;
constexpr int kTextRules = 1001019;

}  // namespace

COMPONENT(PkKillRankUI, Component, FIELDS(wantedList, wantedRuleDesc, killValue, wantedLevelIntro),
          HANDLERS(OnclickClose));

void PkKillRankUI::Init() {
  SetEnable(true);
  // The rules are a single text, but the container takes a list, so they go in as a list of one.
  wantedRuleDesc->ShowNewItems(List<std::string>{UIPkMgr::GetUiPkUIContentFromId(kTextRules)});
  wantedLevelIntro->SetText(UIPkMgr::GetUiPkUIContentFromId(kTextIntro));
  // The first level of strike value 0 stands for none.
  List<Row<PkmodePkWantedConfig>> levels;
  bool skipped = false;
  for (const auto& row : ConfigMgr::Inst().PkmodePkWanted.configs()) {
    if (!skipped && row->strikeValue == 0) {
      skipped = true;
      continue;
    }
    // Levels keep the table's order: strike values 0, 10, 50 are listed as 10, 50.
    levels.Add(row);
  }
  wantedList->ShowNewItems(levels);
}

void PkKillRankUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void PkKillRankUI::OnclickClose() { SetEnable(false); }

void PkKillRankUI::OnShown() {
  killValue->SetText(
      UIPkMgr::GetUiPkUIContentFromId(kTextKillValue, {ToText(GameData::playerProperty()->pkKillingValue)}));
}

}  // namespace kelm
