/*
 * Animates one gain notice and then destroys it. BindData fills the part for the notice's type,
 * hides the other two and picks the keys; Update then applies the tween's position, scale and
 * alpha on every frame until the delayed DisableObj.
 */
#include "hud/gaintips/GainTipsShowUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"
#include "hud/gaintips/GainTipsItem.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr float kLife = 1.5f;

// The start height shifts the whole climb: from -30 it passes 30 and 70 and ends at 150, from 100
// it passes 160 and 200 and ends at 280.
DamageTween::Keys Rising(float from) {
  return {{{0, 0.2f}, {5, 1.5f}, {10, 1.5f}, {19, 1}, {23, 0.5f}},
          {{0, {0, from, 0}}, {5, {0, from + 60, 0}}, {15, {0, from + 100, 0}}, {23, {0, from + 180, 0}}},
          {{0, 0}, {3, 1}, {19, 1}, {23, 0}}};
}

const DamageTween::Keys& ExpKeys() {
  static const DamageTween::Keys keys = Rising(-30);
  return keys;
}

const DamageTween::Keys& ItemKeys() {
  static const DamageTween::Keys keys = Rising(100);
  return keys;
}

// Gold does not fade: it shrinks to nothing at the end.
const DamageTween::Keys& GoldKeys() {
  static const DamageTween::Keys keys = [] {
    // A copy, so the keys that item notices share stay as they are.
    DamageTween::Keys gold = ItemKeys();
    gold.scale.Add({24, 0});
    // 280 is where the item keys end (100 + 180), so gold stands still while it shrinks from 0.5
    // to 0.
    gold.position.Add({24, {0, 280, 0}});
    gold.alpha.Clear();
    return gold;
  }();
  return keys;
}

}  // namespace

COMPONENT(GainTipsShowUI, Component, FIELDS(exp, expNum, gold, goldNum, item, itemName));

void GainTipsShowUI::BindData(GainTipsItem& notice) {
  mDamageTween.emplace();
  switch (notice.type) {
    case GainTipsType::Item:
      itemName->SetText(notice.name);
      exp->SetActive(false);
      gold->SetActive(false);
      damageLabelObj = itemName;
      mDamageTween->SetData(ItemKeys());
      break;
    case GainTipsType::Gold:
      goldNum->SetText(notice.Text());
      goldNum->Refresh();
      exp->SetActive(false);
      item->SetActive(false);
      // Update does not colour this target, so the gold text keeps its own colours.
      richTextObj = goldNum->GetNode();
      mDamageTween->SetData(GoldKeys());
      break;
    case GainTipsType::Exp:
      expNum->SetText("+" + ToText(notice.num) + " XP");
      gold->SetActive(false);
      item->SetActive(false);
      damageTextObj = expNum;
      mDamageTween->SetData(ExpKeys());
      break;
    case GainTipsType::SociatyGold:
      break;
  }
  CallAfter(kLife, {this, &GainTipsShowUI::DisableObj});
}

void GainTipsShowUI::Update() {
  // Nothing moves until BindData has created the tween.
  if (!mDamageTween) return;
  GetNode()->SetLocalPosition(mDamageTween->curPosition());
  GetNode()->SetLocalScale(Vec3(mDamageTween->curScale()));
  c.a = mDamageTween->curAlpha();
  // BindData sets one of these for experience or items, and neither for gold.
  if (damageTextObj) {
    damageTextObj->SetColor(c);
  } else if (damageLabelObj) {
    damageLabelObj->SetColor(c);
  }
}

// Drops the pending call, so the timer does not fire for a notice that is already hidden.
void GainTipsShowUI::OnHidden() { CancelCall({this, &GainTipsShowUI::DisableObj}); }

void GainTipsShowUI::DisableObj() { GetNode()->Destroy(); }

}  // namespace kelm
