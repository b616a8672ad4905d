/*
 * Keeps a loader component on the interface camera for each screen-wide state in force. enter,
 * exit and reset only change the mutex stack, which reports each phase of a state to OnPhase, and
 * that adds or destroys the loader. The state stored in a loader is what ties it to its row in the
 * stack.
 */
#include "ui/framework/effects/UIeffectState.h"

#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/effects/UIEffectDefine.h"

namespace kelm {

namespace {

// Holds the effect of one state, on the interface's camera.
class UIeffectLoader : public CommonLoaderScript {
 public:
  UIeffectLoader() {
    autoload = false;
    unloadDestroy = true;
    layer = Layer::kUI;
  }

  enumUIeffect state = enumUIeffect::plane;
};

// Running and gathering end each other.
MutexStack::Table MutexTable() {
  constexpr int kBoth = MutexStack::kCoexist;
  constexpr int kEnds = MutexStack::kReplace;
  // Rows and columns follow enumUIeffect: plane, automove, collect. Row 1, column 2 and row 2,
  // column 1 hold kEnds, so those two replace each other while plane goes with either.
  return {{kBoth, kBoth, kBoth}, {kBoth, kBoth, kEnds}, {kBoth, kEnds, kBoth}};
}

}  // namespace

UIeffectState::UIeffectState() : m_stack(MutexTable(), {this, &UIeffectState::OnPhase}) {}

void UIeffectState::enter(enumUIeffect etype) { m_stack.Set(static_cast<int>(etype)); }

void UIeffectState::exit(enumUIeffect etype) { m_stack.Exit(static_cast<int>(etype)); }

void UIeffectState::reset() {
  while (m_stack.count() > 0) m_stack.Pop();
}

void UIeffectState::OnPhase(int row, enumPhase phase) {
  const Ref<Camera> camera = InterfaceRoot::GetCamera();
  if (!camera) return;
  const auto state = static_cast<enumUIeffect>(row);
  const auto isForState = [state](const Ref<UIeffectLoader>& loader) { return loader->state == state; };
  // Looking it up by state keeps one loader per state: an Enter that finds one adds no second, and
  // an Exit that finds none does nothing.
  Ref<UIeffectLoader> loader = camera->GetNode()->GetComponents<UIeffectLoader>().Find(isForState);
  if (phase == enumPhase::Exit && loader) {
    loader->DestroyComponent();
  } else if (phase == enumPhase::Enter && !loader) {
    loader = camera->GetNode()->AddComponent<UIeffectLoader>();
    loader->state = state;
    if (state == enumUIeffect::plane) loader->Load(UIEffectDefine::planeOverlayPath);
  }
}

}  // namespace kelm
