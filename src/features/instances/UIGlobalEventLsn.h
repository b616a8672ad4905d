// Opens the windows that must appear over whatever screen shows: the instance invitation, the instance result and
// the instance window on a room the player was let into. It also turns a tapped room link into the walk that joins
// that room, reports finished plots to the instance, and remembers whether the scene's interface shows. It lives
// below the Game, once.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class UIGlobalEventLsn : public Component {
 public:
  static inline Ref<UIGlobalEventLsn> Instance;
  static inline bool uiSceneShow = true;  // The last value of UI_Scene.

  // At each new login.
  static void Clear();

  // The parameter of a room link: the instance, the room and the password digits. False when it is not that.
  static bool ParseRoomLink(std::string_view param, int32_t& duplicateId, uint32_t& roomId, List<int32_t>& digits);

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void InstanceResultCallback(const Any& change);
  void InstanceRoomInviteCallback(const Any& change);
  void RichTextCallback(const Any& link);
  void PlotCallback(const Any& plot);
  void UISceneCallback(const Any& shown);

  List<int32_t> list;
};

}  // namespace kelm
