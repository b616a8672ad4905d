/*
 * Turns a damage type and a number into a styled text that flies, fades and returns to its pool.
 * DamageNum looks up the type's glyph, style and motion, hands the text to the one item of that
 * style and sets a timer for the end. The item then applies its tween to position, scale and alpha
 * each frame. As the objects are used again, SetData has to replace all that the last use left
 * behind.
 */
#include "combat/numbers/DamageNum.h"

#include "combat/numbers/DamageNumMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/TextMesh.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(DamageNumItem, Component, OPTIONAL(damageTextObj, damageLabelObj));
COMPONENT(DamageNum, Component, FIELDS(items, words));
COMPONENT(DamageAlphaUI, Component, FIELDS(alphadata));

namespace {

using Motion = DamageTween::Motion;

// The tween and the offsets count in steps of a hundredth: an offset of 60 is 0.6 units.
constexpr float kUnitsPerStep = 0.01f;
constexpr Vec3 kBareNumberOffset{20, 0, 0};
// Beside the body, seen from the camera: the player's own losses to the left, everything else to the right, so that
// a number rises beside the one it concerns and not over the name plate in the middle.
constexpr float kBeside = 60;
constexpr char kNoGlyph = 0;

// How one damage type is drawn; `style` is an index into DamageNum's items.
struct Look {
  char glyph;
  bool hasNumber;
  int style;
  Motion motion;
};

bool IsOwnLoss(enumDamageType type) {
  using enum enumDamageType;
  return type == selfDamaged || type == selfCirtDamaged || type == selfNoHited || type == selfShief ||
         type == selfImmune || type == selfrallhurt;
}

Look LookOf(enumDamageType type) {
  // A row is found by the enum's numeric value, so the rows must stay in the enum's order. A new
  // type in the middle needs its row at the same place.
  static const List<Look> looks = {
      {kNoGlyph, true, 0, Motion::Hit},     // damage
      {'A', true, 1, Motion::CriticalHit},  // cirtDamage
      {kNoGlyph, true, 0, Motion::Hit},     // selfDamaged
      {'A', true, 3, Motion::CriticalHit},  // selfCirtDamaged
      {'+', true, 4, Motion::Rise},         // hure
      {'+', true, 5, Motion::Rise},         // mp
      {'C', false, 6, Motion::Sidestep},    // noHit
      {'B', false, 6, Motion::Swell},       // selfNoHited
      {'D', false, 6, Motion::Swell},       // selfShief
      {'E', false, 6, Motion::Swell},       // Shief
      {'F', false, 6, Motion::Swell},       // selfImmune
      {'F', false, 6, Motion::Sidestep},    // immune
      {'I', true, 0, Motion::Swell},        // rallhurt
      {'I', true, 2, Motion::Swell},        // selfrallhurt
      {'G', false, 6, Motion::Swell},       // invincible
      {'H', false, 6, Motion::Swell},       // block
  };
  return looks.GetOr(static_cast<int>(type), {kNoGlyph, true, 0, Motion::Swell});
}

// A number starts inside the fight, where the actors would hide it.
const Ptr<Material>& OverlayOf(const Font& font) {
  static Ptr<Material> overlay;
  if (!overlay) overlay = New<Material>(Font::OverlayShader());
  overlay->SetMainTexture(font.GetTexture());
  return overlay;
}

}  // namespace

void DamageNumItem::SetData(const std::string& text, Motion motion, Vec3 offset) {
  if (damageTextObj) {
    damageTextObj->SetText(text);
    damageTextObj->SetMaterial(OverlayOf(*damageTextObj->GetFont()));
  } else if (damageLabelObj) {
    damageLabelObj->SetText(text);
  }
  offsetVec = offset;
  mDamageTween.SetData(motion);
  // Applied at once, so that the item does not show the place, size and alpha of its last use
  // until the next update.
  LateUpdate();
}

void DamageNumItem::LateUpdate() {
  Node& node = OwnNode();
  node.SetLocalPosition((mDamageTween.curPosition() + offsetVec) * kUnitsPerStep);
  node.SetLocalScale(Vec3(mDamageTween.curScale() * kUnitsPerStep));
  if (const Ref<Camera> camera = SceneCameraMgr::Inst().camera()) node.SetRotation(camera->GetNode()->Rotation());

  // The same preference as in SetData: if both texts are set, the TextMesh is the one used.
  const Ref<Graphic> text = damageTextObj ? Ref<Graphic>(damageTextObj) : Ref<Graphic>(damageLabelObj);
  if (text) text->SetAlpha(mDamageTween.curAlpha());
}

void DamageNum::SetData(enumDamageType type, bool isBuff, int num, Vec3 pos) {
  const Look look = LookOf(type);
  const Ref<DamageNumItem> shown = items[look.style];
  // A number from the pool may still have another style switched on from its last use.
  for (const Ref<DamageNumItem>& item : items) item->SetActive(item == shown);

  // Without words of its own, a critical hit of 120 reads "A120". The number keeps its sign, and a
  // miss shows its glyph alone.
  const std::string text = Glyph(look.glyph) + (look.hasNumber ? std::to_string(num) : "");
  const Motion motion = type == enumDamageType::damage && isBuff ? Motion::Rise : look.motion;
  const Vec3 beside{IsOwnLoss(type) ? -kBeside : kBeside, 0, 0};
  // A bare number is moved 20 further right: 60 + 20 = 80 for a hit on others, -60 + 20 = -40 for
  // an own loss.
  shown->SetData(text, motion, beside + (look.glyph == kNoGlyph ? kBareNumberOffset : kZero));
  GetNode()->SetPosition(pos);

  // A call left from an earlier use would hide the new number too soon.
  CancelAllCalls();
  // MaxTime is read after SetData, which has given the tween its motion.
  CallAfter(shown->MaxTime(), {this, &DamageNum::DisableObj});
}

std::string DamageNum::Glyph(char letter) const {
  // 'A' takes word 0 and 'C' word 2. A glyph with no word, such as '+', stands for itself.
  return letter == kNoGlyph ? "" : words.GetOr(letter - 'A', std::string(1, letter));
}

void DamageNum::DisableObj() {
  SetActive(false);
  DamageNumMgr::Inst().FreeObj(this);
}

void DamageAlphaUI::OnCreated() { textMesh = GetComponent<TextMesh>(); }

// Copied each frame, because the animation changes just the field and the text does not see that.
void DamageAlphaUI::Update() {
  if (textMesh) textMesh->SetAlpha(alphadata);
}

}  // namespace kelm
