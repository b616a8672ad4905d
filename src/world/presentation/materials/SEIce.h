// The ice on a frozen actor. It stops the animation, rises from the feet, and fades shortly before the time is up.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Animator;
class Renderer;

class SEIce : public Component {
 public:
  // Asks for the ice's texture.
  static void Init();
  static void Add(const Ref<Node>& actor, float duration);
  // Starts the thaw.
  static void Rmv(const Ref<Node>& actor);

  // Ends the look at once.
  void Revert();

 private:
  void Begin(List<Ref<Renderer>> renderers, float duration);
  void Update() override;
  void OnHidden() override;
  void onTimeRmv();

  List<Ref<Renderer>> renders;
  List<Ref<Animator>> anis;
  float rtH = 0;  // The height in the world that the ice has reached.
  float iceAlpha = 1;
  bool brmv = false;  // Thawing.
};

}  // namespace kelm
