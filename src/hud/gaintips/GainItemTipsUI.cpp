/*
 * Connects the slot logic of GainLinesUI to item lines, passing each slot's content and fading to
 * its GainItemBaseUI.
 */
#include "hud/gaintips/GainItemTipsUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(GainItemTipsUI, GainLinesUI, FIELDS(_labels));

void GainItemTipsUI::AddText(const Ptr<GainItemBaseInfo>& line) { _listString.Add(line); }

int GainItemTipsUI::LabelCount() const { return _labels.Count(); }

Ref<Node> GainItemTipsUI::WidgetNode(int index) const { return _labels[index]->GetNode(); }

bool GainItemTipsUI::HasQueued() const { return !_listString.IsEmpty(); }

void GainItemTipsUI::ClearQueue() { _listString.Clear(); }

// The removed Ptr lives until the call returns, which is long enough: BindData takes what it needs
// from the raw pointer and does not keep it.
void GainItemTipsUI::ShowNext(int index) { _labels[index]->BindData(_listString.RemoveAt(0).Get()); }

void GainItemTipsUI::Empty(int index) { _labels[index]->BindData(nullptr); }

void GainItemTipsUI::Fade(int index, float alpha) { _labels[index]->SetAlpha(alpha); }

}  // namespace kelm
