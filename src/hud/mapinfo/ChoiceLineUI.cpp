/*
 * Rebuilds the lines with random loads at each showing and hands them to the container, after
 * filling in the preferences that the cells read.
 */
#include "hud/mapinfo/ChoiceLineUI.h"

#include "base/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "hud/mapinfo/ChoiceLineItemUI.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(ChoiceLineUI, Component, FIELDS(m_Container));

void ChoiceLineUI::OnShown() { TestLineData(); }

void ChoiceLineUI::TestLineData() {
  if (!Preferences::Has(kLineKey)) Preferences::SetInt(kLineKey, 0);
  // A missing end becomes the present second, so the first press meets no pause.
  if (!Preferences::Has(kTimeKey)) Preferences::SetInt(kTimeKey, ChoiceLineItemUI::SecondsNow());
  LineDatas.Clear();
  for (int i = 0; i < kLineCount; ++i) {
    // A draw of 45 becomes a load of 0.45.
    LineDatas.Add({.PlayerPer = static_cast<float>(Random::Range(0, 101)) * 0.01f,
                   .IsPlayer = i == 0,
                   .Name = Format("Line{0}", i),
                   .LineId = i});
  }
  m_Container->ShowNewItems(LineDatas);
}

}  // namespace kelm
