/*
 * Draws one button in a chosen and an unchosen look. Binding fills both looks at once, so
 * selecting, unselecting and showing only switch nodes, all through ShowChosen. For a practice
 * button, binding also looks up the player's record by kind and class to write the level.
 */
#include "features/lifeskills/windows/ManufacturingButtonItemUI.h"

#include "config/lookups/Texts.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgLevel = 100146;  // "Lv xxx"
constexpr int kPractice = static_cast<int>(ManufacturingType::Fight);

}  // namespace

COMPONENT(ManufacturingButtonItemUI, BaseItem, FIELDS(selItemIcon, unselItemIcon, selItemName, unselItemName, sel),
          OPTIONAL(currentLevel));

void ManufacturingButtonItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto button = Data<ManufacturingButtonItem>();
  m_mainType = button->mainType;
  m_sonType = button->childType;
  UIUtility::SetCommonIcon(selItemIcon, button->icon);
  UIUtility::SetCommonIcon(unselItemIcon, button->icon + "_1");
  selItemName->SetText(button->name);
  unselItemName->SetText(button->name);
  // Buttons of other main types end here: their level label is not touched and m_classify keeps
  // the value it had.
  if (m_mainType != kPractice) return;
  m_classify = button->isBase;
  const auto trained = LifeSkillMgr::Inst().GetGuildRefineInfo(m_sonType, m_classify);
  if (!trained) return Log::Error("No making row of kind {0} and class {1}", m_sonType, m_classify);
  if (currentLevel) currentLevel->SetText(Utility::getMsgContentFromId(kMsgLevel, trained->level));
}

void ManufacturingButtonItemUI::ShowChosen(bool chosen) {
  sel->GetNode()->SetActive(chosen);
  selItemIcon->GetNode()->SetActive(chosen);
  selItemName->GetNode()->SetActive(chosen);
  unselItemName->GetNode()->SetActive(!chosen);
}

void ManufacturingButtonItemUI::SetSelected() {
  // The chosen look needs a container; without one, only the base class's selection runs.
  if (m_Container) ShowChosen(true);
  BaseItem::SetSelected();
}

void ManufacturingButtonItemUI::SetUnSelected() {
  ShowChosen(false);
  BaseItem::SetUnSelected();
}

void ManufacturingButtonItemUI::OnShown() {
  BaseItem::OnShown();
  // Showing starts from the unchosen look, so a selection made earlier has to be applied again to
  // be seen.
  ShowChosen(false);
}

}  // namespace kelm
