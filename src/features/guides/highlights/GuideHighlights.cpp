// The pieces that a guide step puts around its target: its bounds, the blocking box with the mask, the frame and
// the word tip.
#include "base/Geometry.h"
#include "base/Text.h"
#include "config/tables/Guide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guides/GuideData.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/highlights/GuidePlacement.h"
#include "features/guides/highlights/NewGuideRect.h"
#include "features/guides/highlights/NewGuideWordTip.h"
#include "features/guides/highlights/RectHoleAnimation.h"
#include "resources/ResMgr.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {
namespace {

constexpr char kRectTemplate[] = "UI/Prefab/NewGuide/NewGuideRect";
constexpr char kWordTemplate[] = "UI/Prefab/NewGuide/NewGuideWordTip";
constexpr float kBlockBoxZ = -25;
constexpr float kBlocker = 4000;
constexpr float kBlockerDepth = 50;
// Side of the square hole, in both directions, for a target that has neither a sprite nor a
// collider to measure.
constexpr float kHoleWithoutBounds = 20;
constexpr int kWordFontSize = 22;
const Vec3 kOutOfSight{-100000, -100000, -100000};
enum EffectKind { kInterfaceEffect = 1, kSceneEffect = 2 };
constexpr float kEffectLife = Effect::kUntilRemoved;
constexpr float kOverWithoutCollider = 2.7f;
constexpr float kEffectZ = -10;
constexpr float kForcedEffectZ = -610;

// Width plus height serves as the measure of size when two boxes are compared; depth does not
// count.
float Reach(const Bounds& box) { return box.size.x + box.size.y; }

// Lays four large boxes around a hole of w by h. Each is moved by half its own size plus half the
// hole, so its inner edge meets the hole's edge: for w = 100 the left box is centred 2000 + 50 =
// 2050 away and reaches from -4050 to -50. As the boxes are square, they overlap at the corners
// and leave no gap there.
void AddBlockers(const Ref<Node>& root, Vec3 center, float w, float h, int layer) {
  const float sideways = kBlocker / 2 + w / 2;
  const float upwards = kBlocker / 2 + h / 2;
  const Vec3 places[] = {center - Vec3(sideways, 0, 0), center + Vec3(sideways, 0, 0), center + Vec3(0, upwards, 0),
                         center - Vec3(0, upwards, 0)};
  for (const Vec3& place : places) {
    const Ref<Node> blocker = Node::Create("Blocker", root);
    blocker->SetLayer(layer);
    blocker->AddComponent<Button>();
    blocker->AddComponent<BoxCollider>()->size = {kBlocker, kBlocker, kBlockerDepth};
    blocker->SetPosition(place);
  }
}

// Puts a loaded piece into its holder, out of sight until it is placed; nothing when the step has gone meanwhile.
Ref<Node> Receive(const Any& loaded, const Ref<Node>& holder) {
  const Ref<Node> piece = As<Node>(loaded);
  if (!piece) return nullptr;
  if (!holder) {
    // Nobody else holds the loaded piece at this point, so it would stay in the scene without an
    // owner.
    piece->Destroy();
    return nullptr;
  }
  piece->SetParent(holder);
  // The piece sits at its holder's origin, so that moving the holder is enough to place it.
  piece->SetLocalPosition(kZero);
  holder->SetPosition(kOutOfSight);
  return piece;
}

}  // namespace

// Gives the larger of two boxes in the target's own space: that of the first sprite found in its
// tree and that of its own enabled collider. A sprite of 100 by 40 counts 140 and loses to a
// collider of 120 by 30, which counts 150; a tie goes to the sprite. With neither there is no
// value, and callers need a size of their own.
std::optional<Bounds> NewGuideManager::GetGuideBounds(const Ref<Node>& target) {
  if (!target) return std::nullopt;
  std::optional<Bounds> mesh;
  if (const Ref<Sprite> sprite = target->GetComponentInChildren<Sprite>()) {
    const Bounds box = sprite->LocalBounds();
    // A sprite of a child is measured in the target's own space, where the frame and the hole are placed.
    if (box.size.x > 0 || box.size.y > 0) {
      const Ref<Node> node = sprite->GetNode();
      mesh = node == target ? box
                            : Bounds::FromMinMax(target->ToLocal(node->ToWorld(box.Min())),
                                                 target->ToLocal(node->ToWorld(box.Max())));
    }
  }
  const Ref<BoxCollider> collider = target->GetComponent<BoxCollider>();
  if (!collider || !collider->IsEnabled()) return mesh;
  const Bounds own{collider->center, collider->size};
  if (mesh && Reach(*mesh) >= Reach(own)) return mesh;
  return own;
}

// Builds the block around the target's middle, moved by the row's coordinates; a row without a
// readable pair moves it by nothing. The step must have its config and the target must exist, as
// neither is checked here.
Ref<Node> NewGuideManager::BuildBoxBlock(const GuideData& step, const Ref<Node>& target) {
  const Vec2 offset =
      GuidePlacement::Pair(step.config->standcoordinate).value_or(Vec2(0, 0)) + GuidePlacement::MiddleOf(target);
  const Vec3 center = target->Position() + Vec3(offset.x, offset.y, kBlockBoxZ);
  const Ref<Node> root = Node::Create(kBlockBoxName);
  root->SetLayer(Layer::kUI);
  root->SetPosition(center);
  const auto bounds = GetGuideBounds(target);
  const float w = bounds ? bounds->size.x : kHoleWithoutBounds;
  const float h = bounds ? bounds->size.y : kHoleWithoutBounds;
  // Both interface layers are covered, so that nothing outside the hole hears a touch.
  AddBlockers(root, center, w, h, Layer::kUI);
  AddBlockers(root, center, w, h, Layer::kUITop);
  // While a model is shown the hole goes to the top interface layer; otherwise it shares the
  // target's layer.
  const int holeLayer = UIModelToTextureMgr::Inst().HasModelShow() ? Layer::kUITop : target->GetLayer();
  const Ref<Node> hole = Node::Create("RectHole", root);
  hole->AddComponent<RectHoleAnimation>()->Init(center, w, h, holeLayer, {this, &NewGuideManager::SkipGuide});
  const Ref<BlockTrace> trace = root->AddComponent<BlockTrace>();
  trace->BlockTF = root;
  trace->TraceTF = target;
  // Keeps the distance that the block was built with: coordinates of 10 and 5 and a middle of 0
  // give (10, 5, -25).
  trace->Offset = root->Position() - target->Position();
  return root;
}

// Returns the empty holder at once, and the frame joins it when its prefab has loaded. The
// callback holds its own references to the row and the target, so the caller need not keep them;
// destroying the holder is enough to drop a piece that arrives late.
Ref<Node> NewGuideManager::ShowGuideRect(const Ptr<GuideData>& row, const Ref<Node>& target) {
  const Ref<Node> holder = Node::Create("NewGuideRect");
  ResMgr::Inst().Load(ABType::Prefab, kRectTemplate, [holder, row, target](const std::string&, const Any& loaded) {
    const Ref<Node> piece = Receive(loaded, holder);
    if (!piece) return;
    piece->SetLayerOfTree(Layer::kUI);
    if (const Ref<NewGuideRect> rect = piece->GetComponent<NewGuideRect>()) rect->Init(target, *row);
  });
  return holder;
}

// Like the frame, the tip arrives later in a holder that is returned at once. `loaded` runs only
// after the tip is set up: a row without a word direction, a failed load, a vanished holder or a
// prefab without the tip component never calls it, so nothing that must happen may depend on it.
Ref<Node> NewGuideManager::ShowGuideWord(const Ptr<GuideData>& row, const Ref<Node>& target, bool isBlank,
                                         Delegate<void()> loaded) {
  const GuideBitemConfig& config = *row->config;
  if (config.wordsdir == 0) return nullptr;
  const std::string text = config.addargs;
  // Counts the full font size for each UTF-16 unit: 10 units give a width of 220.
  const int width = Utf16Length(text) * kWordFontSize;
  const int layer = config.standtype == 1 ? Layer::kUI : Layer::kActor;
  const Ref<Node> holder = Node::Create("NewGuideWordTip");
  // Only a blank step is finished from its tip; for the others the delegate stays empty.
  const Delegate<void()> finish =
      isBlank ? Delegate<void()>{this, &NewGuideManager::FinishBlankStep} : Delegate<void()>{};
  ResMgr::Inst().Load(ABType::Prefab, kWordTemplate,
                      [holder, row, target, text, width, layer, finish, loaded](const std::string&, const Any& got) {
                        const Ref<Node> piece = Receive(got, holder);
                        if (!piece) return;
                        piece->SetLayerOfTree(layer);
                        holder->SetLayer(layer);
                        const Ref<NewGuideWordTip> tip = piece->GetComponent<NewGuideWordTip>();
                        if (!tip) return;
                        tip->Init(width, kWordFontSize, text, row->config->wordsdir, target, *row, finish);
                        if (loaded) loaded();
                      });
  return holder;
}

// Gives at most one of the two effects, as the row's kind decides, and an empty pair for a row
// with no effect name, another kind or a failed creation. Each created effect is also put in the
// manager's list of its kind, so it stays known there if the caller drops the pair.
std::pair<Ref<UIEffect>, Ref<Effect>> NewGuideManager::ShowGuideEffect(const GuideData& step, const Ref<Node>& target) {
  const GuideBitemConfig& row = *step.config;
  if (row.showargs.empty()) return {};
  if (row.showtype == kSceneEffect) {
    const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(row.showargs, kEffectLife);
    if (!effect) return {};
    mEffectLi.Add(effect);
    if (target && effect->GetTrans()) {
      const Ref<Collider> collider = target->GetComponentInChildren<Collider>();
      // Puts the effect one unit above a collider's height, so a height of 1.8 gives 2.8; without
      // a collider a fixed height stands in.
      const float over = collider ? collider->WorldBounds().size.y + 1 : kOverWithoutCollider;
      effect->GetTrans()->SetParent(target);
      effect->GetTrans()->SetLocal({0, over, 0}, kNoRotation, kOne);
    }
    return {nullptr, effect};
  }
  if (row.showtype != kInterfaceEffect) return {};
  const Vec2 offset = GuidePlacement::Pair(row.standcoordinate).value_or(Vec2(0, 0));
  const Vec3 shift{offset.x, offset.y, kEffectZ};
  // Without a target the shift is given at creation. With one the effect is created on the target
  // and the shift is added to its base below, so each path applies it once.
  Ref<UIEffect> effect = target ? UIEffectMgr::Inst().CreateEffect(row.showargs, target)
                                : UIEffectMgr::Inst().CreateEffect(row.showargs, shift);
  if (!effect) return {};
  mUIEffectLi.Add(effect);
  if (const Ref<Node> base = effect->effectBaseTran) {
    if (target) {
      base->SetLocalPosition(base->LocalPosition() + shift);
      // Comes after the shift, because moving the base afterwards would change the depth that a
      // forced step sets here.
      if (row.isForcible == 1) GuidePlacement::SetWorldZ(base, kForcedEffectZ);
    }
    base->SetLocalScale(kOne);
    StartRoutine(ConstraintZ(base));
  }
  return {effect, nullptr};
}

// Corrects the node's depth again each frame until the node is gone, which ends the loop. The
// parameter is taken by value on purpose: the routine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine NewGuideManager::ConstraintZ(Ref<Node> node) {
  while (node) {
    GuidePlacement::KeepInFrontOfMask(node);
    co_await WaitFrame();
  }
}

}  // namespace kelm
