/*
 * Decides whether a monster's name and bar are on show, then fills them. The monster's row may
 * settle either one; otherwise a setting, damage, a task or the player's selection does. The row
 * is looked up anew at each use and may be missing, so ShouldShowName and ShouldShowHp test for it
 * before anything reads from it.
 */
#include "world/presentation/plates/sp2dTopInfoMonster.h"

#include "base/Text.h"
#include "combat/GameHelper.h"
#include "config/tables/Monster.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskMgr.h"
#include "protocol/Attributes.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// What a row may say of the name or the bar. Anything else leaves it to the circumstances.
constexpr int kNever = 1;
constexpr int kAlways = 2;
constexpr float kIconGap = 4;

// A summon has none, and so shows neither name nor bar.
Row<MonsterMonsterConfig> RowOf(const Ref<Actor>& monster) {
  const Ptr<MonsterProperty> record = monster->GetProperty<MonsterProperty>();
  if (!record) return {};
  return record->config();
}

bool IsWantedByTask(const Ref<Actor>& monster) {
  // Needs a monster that has a row, since the row is read unchecked. In a duplicate no monster
  // counts as wanted, whatever the tasks say.
  return RowOf(monster)->buttonId != 0 && !SceneMgr::Inst().IsDuplicate() &&
         TaskMgr::Inst().relationID(monster->GetProperty()->configId);
}

}  // namespace

void sp2dTopInfoMonster::OnInit() { SetPath("UI/Prefab/TopInfo/MonsterTopInfo"); }

float sp2dTopInfoMonster::GetHpPercent() const { return Fullness(MonsterAttr::M_HP, MonsterAttr::M_MAX_HP); }

bool sp2dTopInfoMonster::NormalCondition() const {
  // Exactly 1 means unhurt: 99 health of 100 gives 0.99, which is enough to show the plate.
  return SettingData::Inst().showTopNameMonster || GetHpPercent() != 1 || IsWantedByTask(actor()) ||
         actor()->IsSelectedByPlayer();
}

// Rule 1 gives false and rule 2 gives true without looking at the circumstances; another value,
// such as 0, leaves it to NormalCondition.
bool sp2dTopInfoMonster::Shows(int rule) const { return rule == kAlways || (rule != kNever && NormalCondition()); }

// The row's value is a rule for Shows and not a flag to hide: 2 shows the name, 1 hides it.
bool sp2dTopInfoMonster::ShouldShowName() const { return RowOf(actor()) && Shows(RowOf(actor())->isModelNameHide); }

bool sp2dTopInfoMonster::ShouldShowHp() const { return RowOf(actor()) && Shows(RowOf(actor())->isModelHpHide); }

bool sp2dTopInfoMonster::UpdateHp() {
  if (!CanFill()) return false;
  monoTop->monsterHpProgressBar->SetActive(ShouldShowHp());
  // The value is set for a hidden bar too, so that it is right once the bar is shown.
  monoTop->monsterHpProgressBar->SetValue(GetHpPercent());
  return true;
}

bool sp2dTopInfoMonster::UpdateName() {
  if (!CanFill()) return false;
  const bool shown = ShouldShowName();
  monoTop->nameObj->SetActive(shown);
  if (!shown || actor()->GetProperty()->level() == 0) return true;
  monoTop->ShowName(actor()->GetProperty()->name, NameColor());
  // Must follow ShowName, because the icon is placed by the length of the text now in the label.
  ShowTypeIcon();
  return true;
}

Color sp2dTopInfoMonster::NameColor() const {
  // Only a guild combat colours by the relation to the main player; elsewhere the monster's usual
  // colour holds.
  if (!InstanceMgr::Inst().IsGuildCombatInstance()) return UIUtility::GetMonsterNameColor(actor());
  const GameHelper::RelationType relation = GameHelper::Relation(GameData::player(), actor());
  if (relation == GameHelper::RelationType::Ignore) return kWhite;
  return relation == GameHelper::RelationType::Enemy ? UIUtility::kHostileName : UIUtility::kFriendlyName;
}

void sp2dTopInfoMonster::ShowTypeIcon() {
  const std::string picture = UIUtility::GetMonsterTypeIcon(RowOf(actor())->monsterType, true);
  const Ref<Sprite>& icon = monoTop->monsterIcon;
  icon->SetActive(!picture.empty());
  if (picture.empty()) return;
  UIUtility::SetSpriteName(icon, picture);
  const Ref<sp2dUILabel>& label = monoTop->nameObj;
  // The width is an estimate from the count of UTF-16 units, not a measurement. Four units at font
  // size 20 give 4 * 22 = 88; with an icon 24 wide, x becomes -((88 + 24) / 2 + 4) = -60.
  const int nameWidth = Utf16Length(label->GetText()) * (label->FontSize() + 2);
  icon->GetNode()->SetLocalX(-((nameWidth + icon->LocalRect().width) / 2 + kIconGap));
}

}  // namespace kelm
