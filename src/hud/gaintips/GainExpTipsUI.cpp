/*
 * Supplies GainLinesUI with its text queue and its labels; the base class decides when a slot
 * takes a line, fades or empties.
 */
#include "hud/gaintips/GainExpTipsUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {

COMPONENT(GainExpTipsUI, GainLinesUI, FIELDS(_labels));

void GainExpTipsUI::AddText(const std::string& text) { _listString.Add(text); }

int GainExpTipsUI::LabelCount() const { return _labels.Count(); }

Ref<Node> GainExpTipsUI::WidgetNode(int index) const { return _labels[index]->GetNode(); }

bool GainExpTipsUI::HasQueued() const { return !_listString.IsEmpty(); }

void GainExpTipsUI::ClearQueue() { _listString.Clear(); }

// Needs a queued line, which GainLinesUI::Update checks just before. The oldest goes first, and
// "250" shows as "+250 XP".
void GainExpTipsUI::ShowNext(int index) { _labels[index]->SetText("+" + _listString.RemoveAt(0) + " XP"); }

void GainExpTipsUI::Empty(int index) { _labels[index]->SetText({}); }

void GainExpTipsUI::Fade(int index, float alpha) { _labels[index]->SetAlpha(alpha); }

}  // namespace kelm
