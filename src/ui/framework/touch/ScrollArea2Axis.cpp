/*
 * Scrolling in either area runs one method that reads both, places the content and then tells the
 * listeners.
 */
#include "ui/framework/touch/ScrollArea2Axis.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollArea.h"

namespace kelm {

COMPONENT(ScrollArea2Axis, Component, FIELDS(scrollAreaX, scrollAreaY, ContentObj));

void ScrollArea2Axis::OnStarted() {
  scrollAreaX->OnScroll += {this, &ScrollArea2Axis::CenterScroll};
  scrollAreaY->OnScroll += {this, &ScrollArea2Axis::CenterScroll};
}

void ScrollArea2Axis::CenterScroll() {
  const float rangeX = scrollAreaX->ContentLength() - scrollAreaX->VisibleAreaLength();
  const float rangeY = scrollAreaY->ContentLength() - scrollAreaY->VisibleAreaLength();
  // Half the range turns an offset from the edge into one from the middle: with a range of 400, a
  // container at -200 gives 0. Content that fits stays centred.
  ContentObj->SetLocalX(rangeX > 0 ? scrollAreaX->contentContainer->LocalPosition().x + rangeX / 2 : 0);
  ContentObj->SetLocalY(rangeY > 0 ? scrollAreaY->contentContainer->LocalPosition().y - rangeY / 2 : 0);
  ScrollCallback();
}

}  // namespace kelm
