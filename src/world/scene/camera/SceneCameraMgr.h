// The game's handle on the scene camera and on the controller that orbits it round the player. Whatever needs the
// controller does nothing in a scene without one.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;
class Camera;
class SceneLookAction;

class SceneCameraMgr : public ISingleton<SceneCameraMgr> {
 public:
  // Empty between loads.
  Ref<Camera> camera() const { return _camrea; }
  void SetCamera(const Ref<Camera>& camera);
  // The controller.
  Ref<SceneLookAction> action();
  // Points the controller at the camera and the main player, or at nothing outside a map.
  void onActionData();
  void setEnabled(bool enabled);

  void LoadSceneStart();
  void LoadSceneFinished();

  void saveCameraDistance();
  void resetCameraDistance();
  void saveCameraRotate();
  void resetCameraRotate();
  // Draws back by `disH` to take in a big boss. With 0 it comes back.
  void setBoss(const Ref<Actor>& boss, int disH);

  // After a pause, the camera swings behind the moving player.
  void setCameraFollow(bool follow);
  void checkCameraFollow();
  void clearCameraFollow();
  // 0 is fixed at the map's start rotation, and anything else is free.
  void setCameraType(int v);
  // The first only ignores the player's input; the second stops the controller altogether.
  void SetLockUser(bool locked);
  void SetLock(bool locked);
  // Jumps to where the player is.
  void renderNow();

  // The limits of the pitch.
  void SetRotationX(float minx, float maxx);
  void FixedVDir();
  void FreeVDir();

 private:
  void cameraUpdateComplete();
  void UpdateTrees(const Ref<Actor>& boss, bool hasBoss);
  void FaceAsBorn();

  Ref<Camera> _camrea;
  Ref<SceneLookAction> _action;
  bool noBoss = true;
  float _tmpdistance = 10;
  bool _status = false;  // A saved distance waits to be restored.
  Vec3 _tmprotate{0};
  Vec3 _gv{0};  // The rotation at which the map starts.
};

}  // namespace kelm
