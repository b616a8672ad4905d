#include "world/actors/ActorEffectCache.h"

#include "world/actors/Actor.h"
#include "world/presentation/Effect.h"

namespace kelm {
namespace {

bool HangsOn(const Ref<Effect>& effect, const Actor& actor) { return effect && effect->parent() == &actor; }

}  // namespace

void ActorEffectCache::addAnchor(const Ref<Effect>& effect, int anchor) {
  // A body may last for hours, so the effects that have ended go here too.
  m_hung.RemoveIf([&](const Hung& hung) { return !hung.effect || hung.effect == effect; });
  m_hung.Add({effect, anchor});
}

void ActorEffectCache::reset() { m_hung.Clear(); }

void ActorEffectCache::changebody(Actor& actor) {
  for (const Hung& hung : m_hung) {
    if (HangsOn(hung.effect, actor)) actor.AddChild(hung.effect, actor.GetTransform());
  }
}

void ActorEffectCache::reAdd(Actor& actor) {
  for (const Hung& hung : std::exchange(m_hung, {})) {
    if (HangsOn(hung.effect, actor)) actor.AddAnchor(hung.effect, hung.anchor);
  }
}

}  // namespace kelm
