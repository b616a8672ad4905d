/*
 * Clones dots from a template as they are needed and lays one marker over the dot of the current
 * page. SetPageCount must come before Show, which places the marker only where the count says
 * there is a dot.
 */
#include "ui/framework/parts/ScrollPointUI.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/layout/UIGrid.h"

namespace kelm {

COMPONENT(ScrollPointUI, Component, FIELDS(tempObj, itemContainer, topObj));

void ScrollPointUI::OnStarted() { tempObj->SetActive(false); }

void ScrollPointUI::SetPageCount(int count) {
  // An argument of 4 gives five dots; 0 gives one page and hides the row.
  mcount = count + 1;
  itemContainer->SetActive(mcount > 1);
  if (mcount <= 1) {
    topObj->SetActive(false);
    return;
  }
  while (list.Count() < mcount) AddDot();
  // Dots are kept for reuse: after a change from five pages to three, the last two are only
  // switched off.
  for (int page = 0; page < list.Count(); ++page) list[page]->SetActive(page < mcount);
  itemContainer->Reposition();
}

void ScrollPointUI::AddDot() {
  const Ref<Node> dot = tempObj->Instantiate(itemContainer->GetNode());
  dot->SetName(fmt::format("item_{}", list.Count()));
  dot->ResetLocal();
  list.Add(dot);
}

void ScrollPointUI::Show(int index) {
  lastIndex = index;
  const bool hasDot = mcount > 1 && index >= 0 && index < mcount;
  topObj->SetActive(hasDot);
  if (hasDot) topObj->SetPosition(list[index]->Position() + kBack);
}

}  // namespace kelm
