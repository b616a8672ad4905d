// The red flash over the screen while the player is badly hurt, and once when another player strikes while a window is
// open. It rides on the overlay PlayerHitEffect.
#pragma once

#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class Sprite;

class PlayerHitEffectUI : public UIPrefabScript {
 public:
  void Show();
  bool IsFlashing() const { return isShow; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Callback(const Any& notice);
  void UICallback(const Any& mainShows);
  void CloseAction();
  void OnUpdateTween(float value);
  void Hide();

  Ref<Sprite> sprite;
  float fadeTime = 1;
  bool isShow = false;
  float fLast = 0;
  int index = 0;
};

// The overlay that carries the flash. It stays up in every map.
class PlayerHitEffect : public UIprefabData<PlayerHitEffect, PlayerHitEffectUI> {
 public:
  static void TryClose() {}
};

}  // namespace kelm
