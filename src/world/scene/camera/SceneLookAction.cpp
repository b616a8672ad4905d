#include "world/scene/camera/SceneLookAction.h"

#include "base/Format.h"
#include "config/tables/Monster.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/CtrolMove.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr uint32_t kClickable = Layer::Mask(Layer::kGround) | Layer::Mask(Layer::kActor);
constexpr float kClickReach = 500;
constexpr float kDoubleTapSeconds = 0.25f;
constexpr float kDoubleClickSeconds = 0.5f;
constexpr float kAndroidTouchGain = 7;

// The scene may be drawn at a lower resolution than the screen has.
Vec2 PointerInPicture() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!camera || !camera->targetTexture) return Input::MousePosition();
  return Input::MousePosition() * static_cast<float>(camera->targetTexture->Width()) /
         static_cast<float>(Screen::Width());
}

}  // namespace

COMPONENT(SceneLookAction, SceneLookData, OPTIONAL(m_box));

void SceneLookAction::OnCreated() {
  oladtargetY = targetY;
  maxDistance = kUsualMaxDistance;
}

void SceneLookAction::OnUpdteLogic() {
  const SceneMgr& scene = SceneMgr::Inst();
  if (!m_box || !CanLogic() || scene.isInLoginScene() || !scene.IsLoadComplete()) return;
  if (!locked_user && canAction()) {
    if (Application::IsMobile()) {
      ReadTouches(getsp2dPressList());
    } else {
      ReadDesktop(getsp2dPressList());
    }
  }
  onFollow();
}

bool SceneLookAction::canAction() const {
  const UIMgr& windows = UIMgr::Inst();
  return windows.IsCanMoveByUI() || windows.GetWinShow(WinID::Share);
}

SceneLookAction::Buttons SceneLookAction::getsp2dPressList() {
  Buttons pressed;
  for (const Ref<Button>& button : InputManager::PressedButtons()) {
    if (button && !pressed.Contains(button)) pressed.Add(button);
  }
  return pressed;
}

void SceneLookAction::_onmousewheel(const Buttons& pressed) {
  if (pressed.IsEmpty()) ReadMouse();
}

// The right button turns the camera, the left one clicks, and both together run.
void SceneLookAction::ReadDesktop(const Buttons& pressed) {
  if (!_isdown && !pressed.IsEmpty()) _isdown = pressed.First() == m_box;
  if ((pressed.IsEmpty() || _isdown) && Input::MouseHeld(MouseButton::Right)) {
    setTweenFollow(false, false);
    onRotationByMouseMove(1);
    _isdown = false;
  }
  if (_isdown && !Input::MouseHeld(MouseButton::Left)) {
    _isdown = false;
    // Measured between the clicks as they happened: in slow frames a quick second click is read a frame or two late.
    if (Input::MouseUp(MouseButton::Left)) {
      clickSceneObject(IsSecondClick(kDoubleClickSeconds, Input::MouseChangedAt(MouseButton::Left)), true);
    }
  }
  _onmousewheel(pressed);
  RunWithBothButtons();
}

void SceneLookAction::RunWithBothButtons() {
  const bool both = Input::MouseHeld(MouseButton::Left) && Input::MouseHeld(MouseButton::Right);
  const bool wasRunning = std::exchange(ismouse2move, both);
  if (!both && !wasRunning) return;
  if (both) {
    CtrolMove::UpMove();
  } else {
    CtrolMove::RemoveMove();
  }
}

void SceneLookAction::ReadTouches(const Buttons& pressed) {
  if (!pressed.Contains(m_box)) {
    _onmousewheel(pressed);
    return;
  }
  setTweenFollow(false, false);
  if (Input::TouchCount() > pressed.Count()) {
    _mouse.Clear();
    onTouches(Input::TouchAt(0).position, Input::TouchAt(1).position);
    return;
  }
  _canTouchMult = false;
  if (Input::TouchCount() <= 1) {
    _mouse.onUpdate(mouseMoveSqr);
  } else if (!locked_rotation) {
    TurnByFinger();
  }
}

// The other fingers are busy with the interface, so the one on the scene may not be the one that acts as the mouse.
void SceneLookAction::TurnByFinger() {
  for (const auto& touch : Input::Touches()) {
    if (touch.fingerId != m_box->Touch().fingerId) continue;
    onRotation(_execRotation(touch.delta.y), _execRotation(touch.delta.x));
  }
}

float SceneLookAction::_execRotation(float v) {
  return Application::Platform() == PlatformKind::Android ? v * kAndroidTouchGain : v;
}

void SceneLookAction::onMouseClick(const SceneMouse&) {
  clickSceneObject(IsSecondClick(kDoubleTapSeconds, Clock::RealTime()), false);
}

bool SceneLookAction::IsSecondClick(float within, double at) { return at - std::exchange(_lastdown, at) < within; }

std::optional<RayHit> SceneLookAction::Pick(Vec2 screenPoint) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!camera) return std::nullopt;
  List<RayHit> hits = Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), kClickReach, kClickable);
  if (hits.IsEmpty()) return std::nullopt;
  // The hero's own body does not take a click meant for someone standing behind her, as seen from the camera.
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (player && hits[0].node->Parent() == player->GetTransform()) {
    for (int i = 1; i < hits.Count(); ++i) {
      if (ActorMgr::Inst().FindSelected(hits[i].node->Parent(), hits[i].collider)) return hits[i];
    }
  }
  return hits[0];
}

bool SceneLookAction::clickSceneObject(bool canMove, bool pclogic) {
  const std::optional<RayHit> hit = Pick(PointerInPicture());
  if (!hit) return false;
  const Ref<Node> owner = hit->node->Parent();
  if (const Ref<Actor> actor = ActorMgr::Inst().FindSelected(owner, hit->collider)) return ClickActor(actor, canMove);

  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (!player || owner == player->GetTransform()) return true;
  if (!player->CanRockerMove(false) || !(canMove || pclogic)) return false;
  PlayerAction::Reset(true);
  MainTrackerMgr::Inst().clearSelectData(true);
  MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, hit->point, enumCallModule::None);
  return true;
}

bool SceneLookAction::ClickActor(const Ref<Actor>& actor, bool act) {
  if (!actor->GetProperty()) return false;
  const auto monster = As<MonsterProperty>(actor->GetProperty());
  if (monster && (actor->IsDead() || monster->config()->isNotChoose == 1)) return false;
  // A second click acts on the creature that the first selected, however long the player took to see its ring: on a
  // busy machine the ring alone may take longer to show than a double click lasts.
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  if (player && player->CurrentSelectedActorId == actor->GetActorId()) act = true;
  if (act) {
    MainTrackerMgr::Inst().clearSelectData(true);
    actor->Selected(true);
  } else {
    actor->SelectedEvent();
  }
  return true;
}

std::string SceneLookAction::OnGUIself() const {
  std::string names;
  for (const Ref<Button>& button : getsp2dPressList()) names += button->GetNode()->Name() + " ";
  return Format(" touchCount={0} press:{1} ratioTween_use={2}\n dpi:{3} {4}", Input::TouchCount(), names,
                ratioTween_use, Screen::PixelDensity(), Input::MouseAxis().y);
}

}  // namespace kelm
