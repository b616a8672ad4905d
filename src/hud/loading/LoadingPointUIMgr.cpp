/*
 * Clones the template dot into a row once, then resizes the dots by a repeating call while shown:
 * one at full size, the one before it halfway, the rest small.
 */
#include "hud/loading/LoadingPointUIMgr.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

COMPONENT(LoadingPointUIMgr, Component,
          FIELDS(m_dot, m_pointNumber, _spacing, _initDimensions, _MaxDimensions, m_animationInterval));

void LoadingPointUIMgr::Tick() {
  // With 3 dots, index runs through 0, 1, 2, 3. At 3 no dot is lit and the last one fades.
  if (index > slicedSprites.Count()) index = 0;
  for (const Ref<Sprite>& dot : slicedSprites) dot->SetDimensions(_initDimensions);
  if (const Ref<Sprite> fading = slicedSprites.GetOr(index - 1)) {
    fading->SetDimensions((_initDimensions + _MaxDimensions) / 2.0f);
  }
  if (const Ref<Sprite> lit = slicedSprites.GetOr(index)) lit->SetDimensions(_MaxDimensions);
  ++index;
}

void LoadingPointUIMgr::OnCreated() {
  const float pitch = _MaxDimensions.x + _spacing;
  for (int i = 0; i < m_pointNumber; ++i) {
    const Ref<Node> dot = m_dot->GetNode()->Instantiate(GetNode());
    // Centres the row: 3 dots with a pitch of 24 lie at -24, 0 and 24.
    dot->SetLocalX(pitch * (i - (m_pointNumber - 1) / 2.0f));
    dot->SetActive(true);
    slicedSprites.Add(dot->GetComponent<Sprite>());
  }
}

// Not on GameTimer, which stands still until the start-up has ended.
void LoadingPointUIMgr::OnShown() { CallRepeating(0, m_animationInterval, {this, &LoadingPointUIMgr::Tick}); }

void LoadingPointUIMgr::OnHidden() { CancelAllCalls(); }

}  // namespace kelm
