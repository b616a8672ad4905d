/*
 * Instantiates the overlay template for item lines and ties it to its prefab; addText wraps text
 * and id in a new object and queues that.
 */
#include "hud/GainItemTipsInst.h"

#include "hud/gaintips/GainItemTipsUI.h"
#include "hud/gaintips/GainTipsOverlayImpl.h"

namespace kelm {

template class GainTipsOverlay<GainItemTipsInst, GainItemTipsUI, Ptr<GainItemBaseInfo>>;

OVERLAY(GainItemTipsInst, UIprefab::gainitemtipsPath);

void GainItemTipsInst::addText(const std::string& text, int itemId) {
  const auto line = New<GainItemBaseInfo>();
  line->text = text;
  line->itemID = itemId;
  Queue(line);
}

}  // namespace kelm
