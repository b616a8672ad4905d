/*
 * Fills the two kinds of function button and gives both the same way of replacing their click
 * handler. Each button remembers the handler it last added, since that value is needed to remove
 * it again.
 */
#include "features/camp/windows/CampFuncButton.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// Removes the remembered handler before adding the new one; otherwise a reused button would run
// both. An empty click just detaches the old handler.
void Replace(const Ref<Button>& button, CampFuncClick& last, CampFuncClick click) {
  if (last) button->clicked -= last;
  last = std::move(click);
  if (last) button->clicked += last;
}

}  // namespace

COMPONENT(CampFuncButton, Component, FIELDS(funcName, item));
COMPONENT(CampFuncAndIconButton, Component, FIELDS(funcName, funcIcon, funcNum, item));

void CampFuncButton::BindData(const std::string& name) { funcName->SetText(name); }

void CampFuncButton::SetClick(CampFuncClick click) { Replace(item, lastClick, std::move(click)); }

void CampFuncAndIconButton::BindData(const CampFuncIconButtonData& data) {
  funcName->SetText(data.name);
  funcIcon->SetSprite(data.iconName);
  funcNum->SetText("X" + std::to_string(data.num));
}

void CampFuncAndIconButton::SetClick(CampFuncClick click) { Replace(item, lastClick, std::move(click)); }

}  // namespace kelm
