/*
 * Ties the two panels, the figure and the scene camera together. The panels report back through
 * the delegates set in OnCreated(), and both ways of showing a role end in execActor(), which
 * reuses one actor until the window is hidden. A role offered for creation first plays its
 * entrance: loadComplete() hangs the camera on the figure, and FixedStep() sends it home and then
 * allows turning. An existing role stands idle and may be turned at once.
 */
#include "login/windows/roles/RoleCreateMainUI.h"

#include "app/Game.h"
#include "config/tables/Role.h"
#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "login/LoginMgr.h"
#include "login/windows/roles/CreateRoleCamera.h"
#include "login/windows/roles/RoleCreateUI.h"
#include "login/windows/roles/RoleSelUI.h"
#include "protocol/Attributes.h"
#include "protocol/Login.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/RotateActor.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

constexpr int kMsgMarkedForDeletion = 100007;  // The role's name.
constexpr int kMsgDeletionCancelled = 100746;

constexpr Vec3 kFacingTheCamera{0, 180, 0};
constexpr float kFirstPose = 0.001f;  // Seconds into the entrance.

// Shares of an animation.
constexpr float kEntranceOver = 0.99f;
constexpr float kSettledInIdle = 0.5f;

bool HasRoles() { return LoginMgr::Inst().RoleLibrary()->GetItemCount() > 0; }

}  // namespace

COMPONENT(RoleCreateMainUI, Component, FIELDS(m_selUI, m_createObj, rotateActor));

void RoleCreateMainUI::OnCreated() {
  m_selUI->m_roleCreateRes = {this, &RoleCreateMainUI::roleCreateShow};
  m_selUI->m_roleCreateRtn = {this, &RoleCreateMainUI::RoleSelRes};
  m_selUI->m_showActor = {this, &RoleCreateMainUI::ShowActor1};
  m_createObj->m_roleCreateRes = {this, &RoleCreateMainUI::RoleCreateRes};
  m_createObj->m_showActor = {this, &RoleCreateMainUI::ShowActor2};
  roleCamerScript = CreateRoleCamera::get();
  // This reads the scenes that are loaded now, so they must be there before this window is
  // created.
  roleCamerScript->InitData();
}

void RoleCreateMainUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Role_Del, {this, &RoleCreateMainUI::DelRoleRes});
  ShowFittingPanel();
}

void RoleCreateMainUI::OnHidden() {
  // First, because the camera may hang on the figure.
  if (roleCamerScript) {
    roleCamerScript->SetCameraAnchor(nullptr, false);
    roleCamerScript->clearEffects();
  }
  if (actor) ActorMgr::Inst().RemoveActorUI(actor);
  actor = nullptr;
  rotateActor->Reset();

  // Neither panel may come back with the window before it has been asked for.
  m_selUI->SetActive(false);
  m_createObj->SetActive(false);
}

void RoleCreateMainUI::OnDestroyed() { CreateRoleCamera::destroyInst(); }

void RoleCreateMainUI::ShowFittingPanel() {
  // This comes first, because both panels go by the number of roles that it leaves.
  LoginMgr::Inst().RoleLibrary()->ClearOutTime();
  m_selUI->SetActive(HasRoles());
  m_createObj->SetActive(!HasRoles());
}

void RoleCreateMainUI::roleCreateShow() { m_createObj->SetActive(true); }

// The way back from creating. With no roles there is nothing to select, so the whole view is left
// instead.
void RoleCreateMainUI::RoleCreateRes() {
  if (HasRoles()) {
    m_selUI->SetActive(true);
  } else {
    RoleSelRes();
  }
}

void RoleCreateMainUI::RoleSelRes() {
  SetActive(false);
  m_roleCreateRes();
}

// An id in the event means that the role was marked for deletion, an empty value that this was
// called off. The panels change only when no role is left.
void RoleCreateMainUI::DelRoleRes(const Any& roleId) {
  if (roleId) {
    AlertMgr::Inst().ShowMsg(kMsgMarkedForDeletion, LoginMgr::Inst().LastRoleName);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgDeletionCancelled);
  }
  if (!HasRoles()) ShowFittingPanel();
}

void RoleCreateMainUI::ShowActor1(const Ptr<RoleData>& role) { execActor(role, false); }

void RoleCreateMainUI::ShowActor2(const Ptr<RoleData>& role) { execActor(role, true); }

void RoleCreateMainUI::execActor(const Ptr<RoleData>& role, bool iscreate) {
  // This has to come first: it takes the camera off the old figure, and FitRoleStand() below reads
  // the stand of the part that is chosen here.
  roleCamerScript->SetType(role->bornConfig()->professionID);
  if (!actor) {
    actor = ActorMgr::Inst().CreatActorUI(enumSceneSpriteType::REMOTEPLAYER, Layer::kActor, enumActorShowType::UI);
    actor->isLoadNow = true;
  }
  rotateActor->Reset();
  rotateActor->set_actor(actor);

  actor->GetProperty()->SetAttr(PlayerAttr::P_PROF, role->m_vocation);
  actor->GetProperty()->SetAttr(PlayerAttr::P_GENDER, role->m_gender);
  roleCamerScript->FitRoleStand(actor);
  if (iscreate) {
    DressOffered(*role);
  } else {
    DressExisting(*role);
  }
  actor->UpdateData();
  // The actor is reused, so a turn left over from a drag or from the close-up is undone here.
  actor->SetRotationNow(kFacingTheCamera);
  // False starts the watch in FixedStep(), which does nothing while turning is allowed.
  SetCanRotate(!iscreate);
}

void RoleCreateMainUI::DressOffered(const RoleData& role) {
  actor->EnforceChangeState(enumActorState::BORN, 0, true);
  actor->loadCompleteAnimator = {this, &RoleCreateMainUI::loadComplete};
  actor->GetProperty()->SetCharFaceLogin(role.m_vocation, role.m_gender);
}

void RoleCreateMainUI::DressExisting(const RoleData& role) {
  const CharFacadeProto look = role.m_Info->has_facade() ? role.m_Info->facade() : CharFacadeProto();
  actor->GetProperty()->SetCharFacadeProto(look, role.m_vocation, role.m_gender, false);
  // The callback may still be set from an offered role shown earlier on the same actor, and it
  // would start an entrance for this one.
  actor->loadCompleteAnimator = nullptr;
  actor->EnforceChangeState(enumActorState::IDLE, 0, true);
  roleCamerScript->clearEffects();
}

void RoleCreateMainUI::loadComplete() {
  if (!actor) return;
  // The effects and the sound start even if the "born" animation is missing; only the camera's
  // ride is skipped then.
  roleCamerScript->execEffect(actor);

  const Ref<Animator> animator = actor->GetAnimator();
  if (!animator || !animator->HasState("born")) {
    Log::Error("{0} has no born animation", GetNode()->Name());
    return;
  }
  animator->Evaluate(kFirstPose);
  roleCamerScript->SetCameraAnchor(actor, false);
}

void RoleCreateMainUI::FixedStep() {
  if (!actor || mCanRotate) return;
  const float played = actor->GetAnimatorNormalizeTime();
  const enumActorState state = actor->GetCurrentState();
  // The entrance may end and give way to idling between two steps.
  if (state == enumActorState::IDLE || (state == enumActorState::BORN && played >= kEntranceOver)) {
    roleCamerScript->SetCameraAnchor(nullptr, true);
  }
  // If the call above has just started the glide, needtween is already true. Turning therefore
  // waits for the camera to be home, even when idling is past its half.
  if (state == enumActorState::IDLE && played >= kSettledInIdle && !roleCamerScript->needtween) SetCanRotate(true);
}

void RoleCreateMainUI::SetCanRotate(bool value) {
  mCanRotate = value;
  rotateActor->canRotate = value;
  if (value && actor && roleCamerScript->uCamera) PutDragAreaOnFigure();
}

// The camera should be home by now, as the place is worked out once and does not follow it. The
// figure's position goes to the screen through the scene camera and back into the world through
// the UI camera, and the drag area keeps its own depth.
void RoleCreateMainUI::PutDragAreaOnFigure() {
  const Vec3 onScreen = roleCamerScript->uCamera->GetComponent<Camera>()->WorldToScreenPoint(actor->GetPosition());
  const Vec3 place = Utility::getUiCamera()->ScreenToWorldPoint(onScreen);
  const Ref<Node> dragArea = rotateActor->roateBgBtn->GetNode();
  dragArea->SetPosition({place.x, place.y, dragArea->Position().z});
}

}  // namespace kelm
