// What the two gain overlays share: the lines wait here until the template has loaded, and are handed on in order.
// The members are defined in GainTipsOverlayImpl.h, which only the overlays' own files include, each naming its
// instance with `template class`.
#pragma once

#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

template <class Self, class Script, class Line>
class GainTipsOverlay : public UIprefabData<Self, Script> {
 public:
  // Drops what waits and what shows, and hides the overlay.
  static void TryClose();

 protected:
  static void Queue(Line line);

 private:
  void onUpdateData() override;
  void close();

  List<Line> _lines;  // Until the template has loaded.
};

}  // namespace kelm
