// The root of the display tree. It outlasts scenes. What is not in use lies hidden under its cache.
#pragma once

#include "engine/scene/Component.h"
#include "world/presentation/SpriteL.h"

namespace kelm {

class FPSlogic;

class Stage : public SpriteL {
 public:
  Stage();

  static Ref<Stage> inst();
  static FPSlogic& fps();
  // Whether there is a main player yet.
  static bool isInit();

  const Ptr<SpriteL>& cache() const { return m_cache; }
  void Render();

  // The component of that class on the stage's node, or on another, added if there is none.
  template <class T>
  static Ref<T> debug() {
    return getScript<T>(inst()->gameObject());
  }
  template <class T>
  static Ref<T> getScript(const Ref<Node>& node) {
    return node->GetOrAddComponent<T>();
  }
  // Adds the component to the stage's node, or switches it over if it is there.
  template <class T>
  static void enableChange() {
    if (const Ref<T> script = inst()->gameObject()->GetComponent<T>()) {
      script->SetEnabled(!script->IsEnabled());
    } else {
      debug<T>();
    }
  }

 private:
  Ptr<SpriteL> m_cache;
};

}  // namespace kelm
