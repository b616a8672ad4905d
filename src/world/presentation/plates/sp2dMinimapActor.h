// The marker by which the minimap shows a scene sprite, or a point of the player's route.
#pragma once

#include "world/presentation/plates/sp2dActor.h"

namespace kelm {

class Actor;
class SceneSprite;
class Sprite;

class sp2dMinimapActor : public sp2dActor {
 public:
  sp2dMinimapActor();

  // Chooses the picture anew.
  void Update(const Ref<SceneSprite>& owner);
  void ShowMiniPoint(bool dest);
  void UpdateGuildSign();
  void ReSet() override;

  const Ref<Sprite>& sprite() const { return m_sprite; }

 private:
  // The step of every frame, which is easily called in mistake for the other.
  using sp2dActor::Update;

  void Show(const std::string& icon);
  std::string IconOfTarget() const;

  Ref<Sprite> m_sprite;
  Ref<Actor> target;
};

}  // namespace kelm
