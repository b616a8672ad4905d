/*
 * Walks a path segment by segment, collects grounded points at the wanted spacing in newPoints,
 * then stands one effect on each point and turns it to the next. ChangePointList fills a single
 * segment and leaves its uncovered rest in lastLeftDistance, from which CreateGuideObject places
 * the first arrow of the following segment. Both lean on `offset`, so it must be set and above
 * zero before ChangePointList runs. Once laid, arrows are only hidden near the player or removed
 * together.
 */
#include "features/guides/SceneGuide.h"

#include "core/Log.h"
#include "engine/scene/Scene.h"
#include "features/guides/VerifyGuideRot.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/Stage.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr float kLookAhead = 0.1f;
constexpr float kNearPlayer = 3;

// Works on its own copy, so the caller's path point keeps its height.
Vec3 Grounded(Vec3 point) {
  MapMgr::setPositionMap(point);
  return point;
}

}  // namespace

void SceneGuide::AddGrounded(Vec3 point) { newPoints.Add(Grounded(point)); }

void SceneGuide::CreateGuideObject(const List<Vec3>& points, int lengthOffset, const std::string& effect) {
  if (points.Count() < 2) return;
  DeleteAllGuideObject();
  offset = static_cast<float>(lengthOffset);
  lastLeftDistance = 0;
  startPoint = endPoint = kZero;
  newPoints.Clear();
  if (offset <= 0) {
    // Without a spacing the trail would never end: only the first arrow stands.
    Log::Error("the arrows of effect {0} have no spacing", m_effectId);
    AddGrounded(points[0]);
  } else {
    for (int i = 0; i + 1 < points.Count(); ++i) {
      startPoint = points[i];
      if (i == 0) AddGrounded(points[0]);
      endPoint = points[i + 1];
      const float length = glm::length(endPoint - startPoint);
      if (lastLeftDistance > 0) {
        // With a spacing of 2, a first segment of length 5 gets arrows at 0, 2 and 4 and leaves 1.
        // The next segment then starts with n = 2 - 1 = 1, which keeps the spacing across the
        // bend.
        const float n = offset - lastLeftDistance;
        if (n <= length) {
          // A segment of no length has its arrow at its start.
          const Vec3 at = length > 0 ? startPoint + (endPoint - startPoint) * (n / length) : startPoint;
          AddGrounded(at);
          startPoint = newPoints.Last();
          lastLeftDistance = 0;
          ChangePointList(startPoint, endPoint);
        } else {
          lastLeftDistance = n - length;
        }
      } else {
        ChangePointList(startPoint, endPoint);
      }
    }
  }

  const Vec3 lastInput = points.Last();
  for (int i = 0; i < newPoints.Count(); ++i) {
    const Ref<Effect> arrow = EffectMgr::Inst().CreateEffect(effect, newPoints[i], Effect::kUntilRemoved);
    if (!arrow) continue;
    effects.Add(arrow);
    arrow->SetPosition(Grounded(arrow->GetPosition()));
    const Vec3 here = arrow->GetPosition();
    if (i + 1 < newPoints.Count()) {
      // The aim is a grounded point 0.1 ahead, so the arrow pitches with the slope at its own
      // place and not with the height of the next arrow.
      arrow->LookPoint(Grounded(here + Normalized(newPoints[i + 1] - here) * kLookAhead));
    } else {
      arrow->LookDirection(Grounded(lastInput) - here);
    }
    if (const Ref<Node> node = arrow->GetTrans()) {
      node->AddComponent<VerifyGuideRot>();
      // An arrow that finds no holder in the scene makes one under this name; arrows that find it
      // join it and keep their world place.
      if (const Ref<Node> holder = Scene::FindNode(kRootName)) {
        node->SetParent(holder, Keep::World);
      } else {
        root = New<SpriteL>();
        root->set_name(kRootName);
        Stage::inst()->AddChild(root);
        if (root->gameObject()) root->gameObject()->SetName(kRootName);
        arrow->set_parent(root);
      }
      node->SetName("sceneGuideObject" + std::to_string(i));
    }
  }
}

void SceneGuide::ChangePointList(Vec3 from, Vec3 to) {
  float d = glm::length(to - from);
  // A rest of exactly one spacing sets no point here: n becomes 0 and the next segment's start
  // takes the arrow.
  while (d / offset > 1) {
    const Vec3 p = Grounded(from + (to - from) * (offset / d));
    // Steps along the ground never reach an end that stands well above or below it: where a step would gain less
    // than half the spacing, the trail goes on from the next segment's start, which takes the next arrow.
    if (glm::length(p - from) < offset / 2) {
      d = offset;
      break;
    }
    newPoints.Add(p);
    from = p;
    d = glm::length(to - from);
  }
  lastLeftDistance = d;
}

void SceneGuide::DeleteAllGuideObject() {
  while (!effects.IsEmpty()) {
    const Ref<Effect> arrow = effects.RemoveLast();
    if (arrow) EffectMgr::Inst().RemoveEffect(arrow);
  }
}

// Hiding is one way: nothing in this class switches an arrow on again, only a newly laid trail
// shows it.
void SceneGuide::UpdateGuideObject() {
  const Ref<Player> me = ActorMgr::Inst().GetPlayerMain();
  if (!me) return;
  const Vec3 at = me->pos();
  for (const Ref<Effect>& arrow : effects) {
    if (!arrow || !arrow->GetTrans()) continue;
    if (glm::length(arrow->GetTrans()->LocalPosition() - at) < kNearPlayer) arrow->GetTrans()->SetActive(false);
  }
}

}  // namespace kelm
