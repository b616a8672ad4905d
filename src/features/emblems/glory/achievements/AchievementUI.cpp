/*
 * Drives the achievement page: a chosen tab becomes a kind, which is recorded in UIAchievementMgr
 * and handed to the BindAchievementData that fills the list. While shown, the page rebuilds its
 * list when the achievement data change. The tabs' red dots listen to the same event on their own
 * and ask the manager again.
 */
#include "features/emblems/glory/achievements/AchievementUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/achievements/BindAchievementData.h"
#include "hud/RedpointMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

using RetnType = UIAchievementMgr::AchievementRetnType;

Ptr<UIAchievementMgr::AchievementRetnObj> News(const Any& change) {
  return As<UIAchievementMgr::AchievementRetnObj>(change);
}

}  // namespace

COMPONENT(AchievementUI, Component, FIELDS(group, info), HANDLERS(OnSelectTab));
COMPONENT(AchievementTypeRedControl, Component, FIELDS(type), OPTIONAL(redObject));

// Tabs count from 0 and kinds from 1, so kind 1 is tab 0; OnSelectTab adds the 1 back. m_Type is
// stored early, so a call that comes back through the tab group ends at the first test.
void AchievementUI::SetModuleType(AchievementModuleType type) {
  if (type == m_Type) return;
  m_Type = type;
  // BindAchievementItemData reads this kind when it asks for a reward, so it must follow the open
  // tab.
  UIAchievementMgr::Inst().AchievementType = type;
  RedpointMgr::Inst().RemoveAchvNotice(static_cast<int>(type));
  if (info->container) info->container->selIndex = 0;
  info->BindData(type);
  group->SetSelectedIndex(static_cast<int>(type) - 1);
}

void AchievementUI::OnSelectTab() { SetModuleType(static_cast<AchievementModuleType>(group->SelectedIndex() + 1)); }

void AchievementUI::OnShown() {
  Component::OnShown();
  if (m_Type != AchievementModuleType::None) {
    const AchievementModuleType kind = m_Type;
    // Cleared so that SetModuleType does not take the kind for the one already shown and return
    // without filling the list.
    m_Type = AchievementModuleType::None;
    SetModuleType(kind);
  }
  WhileShown::Of(this).Listen(enumGameEvent::UI_Achievement_Event, {this, &AchievementUI::OnAchievementEvent});
}

void AchievementUI::OnAchievementEvent(const Any& change) {
  const auto news = News(change);
  // News of a taken reward or box is left to BindAchievementData, which listens for it itself.
  if (news && news->type == RetnType::AchievementDataChange) info->BindData(m_Type);
}

void AchievementTypeRedControl::OnShown() {
  Component::OnShown();
  Evaluate();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Achievement_Event,
                              {this, &AchievementTypeRedControl::OnAchievementEvent});
}

void AchievementTypeRedControl::OnAchievementEvent(const Any& change) {
  const auto news = News(change);
  // A taken reward can put the dot out, so it counts here as well as changed data.
  if (news && (news->type == RetnType::AchievementDataChange || news->type == RetnType::AchievementReward)) Evaluate();
}

void AchievementTypeRedControl::Evaluate() {
  if (!redObject) return;
  redObject->SetActive(
      UIAchievementMgr::Inst().CanCollectAchievementToSingle(static_cast<AchievementModuleType>(type)));
}

}  // namespace kelm
