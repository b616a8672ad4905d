// The role view of the login window: it switches between choosing and creating, and shows the figure of either.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class CreateRoleCamera;
class RoleCreateUI;
class RoleData;
class RoleSelUI;
class RotateActor;

class RoleCreateMainUI : public Component {
 public:
  using RoleCreateMainRes = Delegate<void()>;

  // Whether a drag turns the figure.
  bool canRotate() const { return mCanRotate; }
  void SetCanRotate(bool value);

  RoleCreateMainRes m_roleCreateRes;  // The player has left the role view.

 private:
  void OnCreated() override;
  void OnShown() override;
  void FixedStep() override;
  void OnHidden() override;
  void OnDestroyed() override;

  void ShowFittingPanel();
  void roleCreateShow();
  void RoleCreateRes();
  void RoleSelRes();
  void DelRoleRes(const Any& roleId);

  void ShowActor1(const Ptr<RoleData>& role);
  void ShowActor2(const Ptr<RoleData>& role);
  void execActor(const Ptr<RoleData>& role, bool iscreate);
  void DressOffered(const RoleData& role);
  void DressExisting(const RoleData& role);
  void loadComplete();
  void PutDragAreaOnFigure();

  Ref<RoleSelUI> m_selUI;
  Ref<RoleCreateUI> m_createObj;
  Ref<RotateActor> rotateActor;

  Ref<CreateRoleCamera> roleCamerScript;
  Ref<Actor> actor;
  bool mCanRotate = false;
};

}  // namespace kelm
