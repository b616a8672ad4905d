/*
 * Gives each graphic below a group the product of all group alphas above it, when a group is
 * created or its alpha changes.
 */
#include "engine/toolkit/AlphaGroup.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/Graphic.h"

namespace kelm {
namespace {

float GroupAlphaAt(const Node* node) {
  float alpha = 1;
  for (; node; node = node->RawParent()) {
    if (const Ref<AlphaGroup> group = node->GetComponent<AlphaGroup>()) alpha *= group->Alpha();
  }
  return alpha;
}

}  // namespace

COMPONENT(AlphaGroup, Component, FIELDS(m_alpha));

void AlphaGroup::SetAlpha(float alpha) {
  alpha = Clamp01(alpha);
  // The new alpha is stored before the fade, because GroupAlphaAt reads it back through Alpha().
  if (std::exchange(m_alpha, alpha) != alpha) FadeGraphics();
}

void AlphaGroup::OnCreated() { FadeGraphics(); }

void AlphaGroup::FadeGraphics() const {
  for (const Ref<Graphic>& graphic : GetNode()->GetComponentsInChildren<Graphic>(Inactive::Include)) {
    graphic->SetGroupAlpha(GroupAlphaAt(&graphic->OwnNode()));
  }
}

}  // namespace kelm
