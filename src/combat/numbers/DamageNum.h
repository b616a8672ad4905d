// One floating number. It has a text in each of seven styles, shows one of them, and goes back to its pool when that
// has faded.
#pragma once

#include <string>

#include "combat/numbers/DamageTween.h"
#include "combat/numbers/enumDamageType.h"
#include "engine/scene/Component.h"

namespace kelm {

class TextMesh;
class sp2dUILabel;

// One style. It flies by itself, facing the camera.
class DamageNumItem : public Component {
 public:
  void SetData(const std::string& text, DamageTween::Motion motion, Vec3 offset);
  float MaxTime() const { return mDamageTween.MaxTime(); }

 private:
  void LateUpdate() override;

  // Either will do.
  Ref<TextMesh> damageTextObj;
  Ref<sp2dUILabel> damageLabelObj;

  DamageTween mDamageTween;
  Vec3 offsetVec{0};
};

class DamageNum : public Component {
 public:
  void SetData(enumDamageType type, bool isBuff, int num, Vec3 pos);

 private:
  std::string Glyph(char letter) const;
  void DisableObj();

  List<Ref<DamageNumItem>> items;
  // The letters A to I stand for words. A font that does not draw them as such is given the words themselves.
  List<std::string> words;
};

// Lets a template's own animation fade the text on this node.
class DamageAlphaUI : public Component {
 public:
  float alphadata = 1;

 private:
  void OnCreated() override;
  void Update() override;

  Ref<TextMesh> textMesh;
};

}  // namespace kelm
