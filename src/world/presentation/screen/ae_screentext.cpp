/*
 * Shows text over a backdrop, as a short style string describes. Two fades run side by side in
 * Update: one for the whole group with its flares and planes, and a faster one that carries the
 * text from one line to the next. The static calls go to the instance that registered itself last,
 * and do nothing before there is one. When the group's fade has run out, the parent node is
 * switched off and the text state is reset.
 */
#include "world/presentation/screen/ae_screentext.h"

#include "base/Text.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "world/presentation/plates/ui_char_tick_show.h"

namespace kelm {
namespace {

const ShaderName kTint = "_TintColor";
constexpr float kTextFadeRate = 5;
constexpr float kTextHeight = 520;  // Of the area that the text is aligned in.

}  // namespace

COMPONENT(ae_screentext, Component, FIELDS(ptext, cg, pimage),
          OPTIONAL(magicBG, magicBG_Flare1, magicBG_Flare2, magicGB_Planes));

// "0.5_0.8_3_c_n_1" means a fade of 0.5 seconds, a backdrop alpha of 0.8, 3 seconds until the
// exit, centred, not typed, and the animated background. With three parts only, the text is
// left-aligned and typed, on the plain backdrop.
struct ae_screentext::Style {
  static std::optional<Style> Parse(std::string_view text) {
    const List<std::string> parts(Split(text, '_'));
    // Four parts are refused too, and enter() then changes nothing.
    if (parts.Count() != 3 && parts.Count() != 5 && parts.Count() != 6) return std::nullopt;
    return Style{.lerpTime = ParseFloat(parts[0]).value_or(0),
                 .backgroundAlpha = ParseFloat(parts[1]).value_or(0),
                 .duration = ParseFloat(parts[2]).value_or(0),
                 .alignment = parts.GetOr(3, "l"),
                 .typed = parts.GetOr(4, "j") == "j",
                 .animatedBackground = parts.GetOr(5) == "1"};
  }

  float lerpTime;
  float backgroundAlpha;
  float duration;
  std::string alignment;
  bool typed;
  bool animatedBackground;
};

void ae_screentext::enter(const std::string& context, std::string_view style) {
  const std::optional<Style> parsed = Style::Parse(style);
  if (!inst || !parsed) return;
  inst->_enter(*parsed);
  inst->_set_text(context);
}

void ae_screentext::set_text(const std::string& text) {
  if (inst) inst->_set_text(text);
}

void ae_screentext::exit() {
  if (inst) inst->_exit();
}

void ae_screentext::OnCreated() {
  inst = this;
  // ShowStrength overwrites these values, so the originals are kept to scale from. Scaling the
  // current ones would leave them at zero after the first fade-out.
  for (const Ref<Renderer>& plane : magicGB_Planes) magicGB_Planes_alphas.Add(plane->OwnMaterial()->GetColor(kTint).a);
  if (magicBG_Flare1) magicBG_Flare1_brightness = magicBG_Flare1->brightness;
  if (magicBG_Flare2) magicBG_Flare2_brightness = magicBG_Flare2->brightness;
  Parent()->SetActive(false);
}

void ae_screentext::_enter(const Style& style) {
  pimage->SetActive(!style.animatedBackground);
  pimage->SetAlpha(style.backgroundAlpha);
  if (magicBG) magicBG->SetActive(style.animatedBackground);
  Align(style.alignment);
  m_typed = style.typed;
  RestartTyping();
  ptext->SetColor(kWhite);
  lerpTime = style.lerpTime;
  m_fade.In(lerpTime);
  Parent()->SetActive(true);
  ShowStrength(0);
  // An exit still pending from an earlier enter would cut this one short. A duration of zero or
  // less sets no new one, so the text stays until exit() is called.
  CancelCall({this, &ae_screentext::_exit});
  if (style.duration > 0) CallAfter(style.duration, {this, &ae_screentext::_exit});
}

void ae_screentext::_exit() { m_fade.Out(lerpTime); }

void ae_screentext::_set_text(const std::string& text) {
  _pretext = text;
  // A text on show fades out first, and the waiting one follows from Idle. If several arrive
  // meanwhile, only the last is shown.
  if (textAlhpaStage != TextStage::Idle) textAlhpaStage = TextStage::FadingOut;
}

void ae_screentext::Align(std::string_view code) {
  // Other codes leave the alignment as it was.
  if (code != "l" && code != "c") return;
  const bool left = code == "l";
  ptext->SetAnchor(left ? Anchor::UpperLeft : Anchor::MiddleCenter);
  // A wrap width of 800 gives x -400, and the height of 520 gives y 260: the upper left corner of
  // an area centred on the origin.
  ptext->GetNode()->SetLocalX(left ? -ptext->WrapWidth() / 2 : 0);
  ptext->GetNode()->SetLocalY(left ? kTextHeight / 2 : 0);
}

void ae_screentext::RestartTyping() {
  const auto typing = ptext->GetNode()->GetOrAddComponent<ui_char_tick_show>();
  // Switched off first, so that typing already under way is enabled afresh. Without typing it
  // stays off.
  typing->SetEnabled(false);
  typing->SetEnabled(m_typed);
}

void ae_screentext::Update() {
  updateTextAlpha();
  const bool lasts = m_fade.Advance(Clock::DeltaTime());
  ShowStrength(m_fade.Strength());
  if (lasts) return;
  // Dropped together with the stage, or the next enter would begin with a leftover text or in the
  // middle of a fade.
  _pretext.reset();
  textAlhpaStage = TextStage::Idle;
  Parent()->SetActive(false);
}

void ae_screentext::updateTextAlpha() {
  // At 5 per second a full text fade takes 0.2 seconds.
  const float step = Clock::DeltaTime() * kTextFadeRate;
  switch (textAlhpaStage) {
    case TextStage::Idle:
      if (!_pretext) break;
      // The exchange empties the slot, so each text is taken up once.
      ptext->SetText(*std::exchange(_pretext, std::nullopt));
      ptext->SetAlpha(step);
      RestartTyping();
      textAlhpaStage = TextStage::FadingIn;
      break;
    case TextStage::FadingIn:
      ptext->SetAlpha(MoveTowards(ptext->Alpha(), 1, step));
      if (ptext->Alpha() >= 1) textAlhpaStage = TextStage::Shown;
      break;
    case TextStage::Shown:
      break;
    case TextStage::FadingOut:
      ptext->SetAlpha(MoveTowards(ptext->Alpha(), 0, step));
      // The next Update finds Idle and takes up the waiting text.
      if (ptext->Alpha() <= 0) textAlhpaStage = TextStage::Idle;
      break;
  }
}

void ae_screentext::ShowStrength(float strength) {
  cg->SetAlpha(strength);
  if (magicBG_Flare1) magicBG_Flare1->brightness = magicBG_Flare1_brightness * strength;
  if (magicBG_Flare2) magicBG_Flare2->brightness = magicBG_Flare2_brightness * strength;
  for (int i = 0; i < magicGB_Planes.Count(); ++i) {
    const Ptr<Material> material = magicGB_Planes[i]->OwnMaterial();
    // A plane that began with alpha 0.6 gets 0.3 at half strength, and its colour stays.
    material->SetColor(kTint, material->GetColor(kTint).WithAlpha(magicGB_Planes_alphas[i] * strength));
  }
}

}  // namespace kelm
