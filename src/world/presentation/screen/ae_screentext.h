// A caption over the whole screen. It sits on a child of the node that it switches. Until it is loaded, calls do
// nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "world/presentation/screen/Fade.h"

namespace kelm {

class AlphaGroup;
class LensFlare;
class Renderer;
class Sprite;
class TextMesh;

class ae_screentext : public Component {
 public:
  // A style is "fade time_background alpha_duration", then perhaps "_alignment_animation", then perhaps "_background".
  // A duration of 0 lasts until `exit`. Alignments are l and c, animation j types the text, background 1 is animated.
  static void enter(const std::string& context, std::string_view style = "0.6_1_5_l_j_0");
  // The shown text fades out first.
  static void set_text(const std::string& text);
  static void exit();

  static inline Ref<ae_screentext> inst;

  Ref<TextMesh> ptext;
  Ref<AlphaGroup> cg;
  Ref<Sprite> pimage;
  Ref<Node> magicBG;
  Ref<LensFlare> magicBG_Flare1;
  Ref<LensFlare> magicBG_Flare2;
  List<Ref<Renderer>> magicGB_Planes;

 private:
  struct Style;
  enum class TextStage { Idle, FadingIn, Shown, FadingOut };

  void OnCreated() override;
  void Update() override;

  void _enter(const Style& style);
  void _exit();
  void _set_text(const std::string& text);
  void Align(std::string_view code);
  void RestartTyping();
  void updateTextAlpha();
  void ShowStrength(float strength);

  Fade m_fade;
  float lerpTime = 0;
  bool m_typed = false;
  std::optional<std::string> _pretext;
  TextStage textAlhpaStage = TextStage::Idle;
  // At full strength.
  float magicBG_Flare1_brightness = 0;
  float magicBG_Flare2_brightness = 0;
  List<float> magicGB_Planes_alphas;
};

}  // namespace kelm
