// Makes fine equipment glow. What glows is moved to a layer of its own, which a second camera draws, blurs and adds.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class Renderer;
class Texture;

class EquipGlow : public Component {
 public:
  enum class ctype {
    none,
    ligt_green,
    green,
    deep_green,
    light_blue,
    blue,
    deep_blue,
    light_purple,
    purple,
    deep_purple,
    light_gold,
    gold,
    deep_gold,
    light_red,
    red,
    deep_red,
    w___start,
    w_green,
    w_blue,
    w_purple,
    w_gold,
    w_red,
    num,
  };

  struct effect {
    Ptr<Texture> WaveLightTexture;
    Color color;
    float texLight = 0;
    Vec4 uvSet{1, 1, 0, 0};  // The wave's tiling, and its drift in a second.
  };

  static constexpr char kCameraName[] = "__eg__";

  // Loads the glows. Until they are there nothing glows.
  static void init();
  // Whether the registered cameras have glow cameras.
  static void Enable(bool enable);
  static void add_cam(const Ref<Camera>& camera);
  static void rmv_cam(const Ref<Camera>& camera);
  static Ref<Camera> GlowCameraOf(const Ref<Camera>& camera);

  // Type 0 takes the glow away, and one that names no glow changes nothing.
  static void affect(const Ref<Renderer>& renderer, int type);
  static void affect(const Ref<Renderer>& renderer, ctype type);
  static void affect(const effect& glow, const Ref<Renderer>& renderer);
  static void unAffect(const Ref<Renderer>& renderer);
  static void unAffect(const Ref<Node>& node);

  static inline Ref<EquipGlow> inst;

  float blurSize = 1.398f;
  int blurIterations = 1;
  int scaleSize = 3;

 private:
  void OnCreated() override;
  void OnStarted() override;

  const effect* getEff(ctype type) const;
  static void attach2cam(const Ref<Camera>& camera);
  static void detach_cam(const Ref<Camera>& camera);
  static void attach_all();
  static void detach_all();

  static inline bool msEnable = true;
  static inline List<Ref<Camera>> m_cams;

  effect light_green, green, deep_green, w_green;
  effect light_blue, blue, deep_blue, w_blue;
  effect light_purple, purple, deep_purple, w_purple;
  effect light_gold, gold, deep_gold, w_gold;
  effect light_red, red, deep_red, w_red;
};

}  // namespace kelm
