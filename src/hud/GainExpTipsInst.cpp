/*
 * Instantiates the overlay template for plain texts, ties it to its prefab path and queues each
 * text.
 */
#include "hud/GainExpTipsInst.h"

#include "hud/gaintips/GainExpTipsUI.h"
#include "hud/gaintips/GainTipsOverlayImpl.h"

namespace kelm {

template class GainTipsOverlay<GainExpTipsInst, GainExpTipsUI, std::string>;

OVERLAY(GainExpTipsInst, UIprefab::gainexptipsPath);

void GainExpTipsInst::addText(const std::string& text) { Queue(text); }

}  // namespace kelm
