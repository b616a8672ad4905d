#include "ui/framework/tips/TipsClose.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "ui/framework/IWin.h"

namespace kelm {

namespace {

constexpr int kGraceFrames = 3;
// While a guide makes the player press something, that press must not close the tip that it is about.
constexpr std::string_view kGuideBlocker = "quillonbraskBoxBlock";

bool IsTouchUiItem(const Ref<Node>& tip, const Ref<Node>& widget) {
  if (widget->IsWithin(tip)) return true;
  // A tip that is built into a window lets its neighbours be pressed. Other windows are no such neighbours.
  const Ref<Node> parent = widget->Parent();
  return parent && tip->IsWithin(parent) && parent->GetComponentInParent<IWin>();
}

}  // namespace

void OutsidePress::StartGrace() { m_graceFrames = kGraceFrames; }

bool OutsidePress::Check(const Ref<Node>& tip) {
  if (m_graceFrames > 0) {
    --m_graceFrames;
    return false;
  }
  const auto isOutside = [&](const Ref<Button>& button) { return button && !IsTouchUiItem(tip, button->GetNode()); };
  return InputManager::NewlyPressedButtons().Exists(isOutside) && !Scene::FindNode(kGuideBlocker);
}

COMPONENT(TipsClose, Component);

void TipsClose::OnShown() { m_outsidePress.StartGrace(); }

void TipsClose::Update() {
  if (m_outsidePress.Check(GetNode())) CloseRetn();
}

}  // namespace kelm
