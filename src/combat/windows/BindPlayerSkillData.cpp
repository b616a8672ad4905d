/*
 * Hands the container the manager's skills, padded to a fixed number of cells, and passes each
 * selection on to whoever set `callback`. InitData prepares the selection and then binds, while an
 * upgrade event only binds again, so the remembered index survives it.
 */
#include "combat/windows/BindPlayerSkillData.h"

#include "combat/skills/SkillItemData.h"
#include "combat/skills/UISkillMgr.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

// Six of the profession and two of equipment. The places that are left show a lock.
constexpr int kPlaces = 8;

List<Any> Cells() {
  List<Any> cells = Boxed(UISkillMgr::Inst().RangeSkillItemDataList());
  // Only ever lengthens the list: six skills gain two empty cells, while nine would all stay.
  if (cells.Count() < kPlaces) cells.Resize(kPlaces);
  return cells;
}

}  // namespace

COMPONENT(BindPlayerSkillData, Component, FIELDS(container));

void BindPlayerSkillData::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Skill_Event, {this, &BindPlayerSkillData::LevUpSkill});
}

void BindPlayerSkillData::InitData() {
  container->clickSelIndex = 0;
  // Must come before BindData, because a PlayerSkillItem ignores being selected while this event
  // has no listeners.
  container->m_selIndexRes += {this, &BindPlayerSkillData::SkillSelIndexRes};
  BindData();
}

void BindPlayerSkillData::BindData() {
  container->BindData(Cells());
  container->Show();
}

void BindPlayerSkillData::LevUpSkill(const Any& argument) {
  if (UISkillMgr::EventOf(UISkillMgr::SkillReturnType::SkillLevUp, argument)) BindData();
}

void BindPlayerSkillData::SkillSelIndexRes(int, const Any& item) {
  if (callback) callback(As<SkillItemData>(item));
}

}  // namespace kelm
