// Downloads the login screen's tables. It stands on the root of the start scene, "UI/Start".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class wwwLoad : public Component {
 public:
  using LoadRetn = Delegate<void(bool loaded)>;

  static inline Ref<wwwLoad> msInst;

  void LoadLoginVer(LoadRetn loadRetn);
  void LoadNoticeText(LoadRetn loadRetn);

 private:
  void OnCreated() override;
};

}  // namespace kelm
