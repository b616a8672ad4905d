/*
 * Switches one tab between its two looks by showing one node, hiding the other and recolouring the
 * label. The tab does not remember which look it has; its group decides that and calls in.
 */
#include "ui/widgets/SToggleButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

// The two label colours are written in a template as "#rrggbb" or "#rrggbbaa".
static void ReadField(FieldReader& reader, Color32& value) {
  const auto color = Color::FromHex(reader.Text());
  // Refuse must not return, because the next line reads the colour without another test.
  if (!color) reader.Refuse("a colour, as #rrggbb or #rrggbbaa");
  value = Color32(*color);
}

COMPONENT(SToggleButton, Component, FIELDS(UnSelected, Selected, Txt, selectColor, unselectColor));

void SToggleButton::DoSelected() {
  UnSelected->SetActive(false);
  Selected->SetActive(true);
  // Both looks share this one label, so its colour has to be set at each switch.
  Txt->SetColor(selectColor);
}

void SToggleButton::DoUnSelected() {
  UnSelected->SetActive(true);
  Selected->SetActive(false);
  Txt->SetColor(unselectColor);
}

std::string SToggleButton::Text() const { return Txt->GetText(); }

void SToggleButton::SetText(std::string_view text) { Txt->SetText(text); }

}  // namespace kelm
