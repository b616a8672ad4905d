// The members of GainTipsOverlay, for the files of the overlays themselves.
#pragma once

#include <utility>

#include "hud/gaintips/GainTipsOverlay.h"

namespace kelm {

template <class Self, class Script, class Line>
void GainTipsOverlay<Self, Script, Line>::TryClose() {
  Self::Inst().close();
}

template <class Self, class Script, class Line>
void GainTipsOverlay<Self, Script, Line>::Queue(Line line) {
  Self& self = Self::Inst();
  // Stored before the calls below, so an update that they run already finds the line.
  self._lines.Add(std::move(line));
  self.SetActive(true);
  self.updateDataAndStatus();
}

template <class Self, class Script, class Line>
void GainTipsOverlay<Self, Script, Line>::onUpdateData() {
  // The list is emptied before the loop, so no line is handed over twice.
  for (const Line& line : std::exchange(_lines, {})) this->script()->AddText(line);
}

template <class Self, class Script, class Line>
void GainTipsOverlay<Self, Script, Line>::close() {
  _lines.Clear();
  // Without a script there are no slots to stop, and clearing _lines is enough.
  if (const auto lines = this->script()) lines->Clear();
  this->SetActive(false);
}

}  // namespace kelm
