// The red points of the social window's tab buttons: friends, recent contacts, applications and gifts.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class SocialButtonControl : public Component {
 public:
  void RefreshRedShow(const Any& change = {});
  void VoiceRedShow(const Any& change);

  int currentIndex = 0;  // the tab last set by the window

 private:
  void OnShown() override;

  List<Ref<Sprite>> redShowArray;
};

}  // namespace kelm
