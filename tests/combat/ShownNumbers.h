// The texts of the numbers that float above the actors now.
#pragma once

#include "combat/numbers/DamageNumMgr.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {

inline List<std::string> ShownNumbers() {
  List<std::string> texts;
  for (const Ref<TextMesh>& text : DamageNumMgr::Inst().Holder()->GetComponentsInChildren<TextMesh>()) {
    texts.Add(text->GetText());
  }
  return texts;
}

}  // namespace kelm
