// The ice on a frozen actor. It stops the animation, rises from the feet, and fades shortly before the time is up.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Animator;
class Material;

class SEIce : public Component {
 public:
  // Asks for the ice's texture.
  static void Init();
  static void Add(const Ref<Node>& actor, float duration);
  // Starts the thaw.
  static void Rmv(const Ref<Node>& actor);
  // Ends the look at once.
  static void End(const Ref<Node>& actor);
  // The actor's body is about to go: it leaves as it came, and the ice keeps its time for the next body.
  static void Release(const Ref<Node>& actor);
  // Puts the ice that lasts on the body that the actor has now.
  static void Cover(const Ref<Node>& actor);

 private:
  void Begin(float duration);
  void Freeze();
  void Thaw();
  void Update() override;
  void Publish();
  void onTimeRmv();
  void Revert();

  // The materials, not their renderers, which may be given others in the meantime.
  List<Ptr<Material>> m_frozen;
  List<Ref<Animator>> anis;
  float rtH = 0;  // The height in the world that the ice has reached.
  float iceAlpha = 1;
  bool brmv = false;    // Thawing.
  double m_thawAt = 0;  // The game time at which the thaw starts.
};

}  // namespace kelm
