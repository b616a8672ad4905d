/*
 * Raises the number of shown glyphs by one at each interval while the node is shown, starting
 * again from one at each showing.
 */
#include "world/presentation/plates/ui_char_tick_show.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {

COMPONENT(ui_char_tick_show, Component, FIELDS(interval));

void ui_char_tick_show::OnShown() {
  showidx = 0;
  idx_add();
  CallRepeating(interval, interval, {this, &ui_char_tick_show::idx_add});
}

void ui_char_tick_show::OnHidden() {
  CancelAllCalls();
  // Lifts the limit, so that the text is whole without this component.
  if (const auto text = GetComponent<TextMesh>()) text->SetShownGlyphs(INT32_MAX);
}

void ui_char_tick_show::idx_add() { GetComponent<TextMesh>()->SetShownGlyphs(++showidx); }

}  // namespace kelm
