/*
 * Plays queued texts on a fixed set of labels, each with its own timeline. AddText only queues;
 * Update gives the waiting texts to the slots and then moves every started slot on by the frame's
 * time. Animation state and label are separate lists joined by the slot's index, which OnCreated
 * sets up, so no text is taken from the queue before that. Once no slot is started, Update
 * switches the overlay off.
 */
#include "features/camp/war/CampFightComboUI.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/TextMesh.h"

namespace kelm {

COMPONENT(CampFightComboItemUI, Component, FIELDS(label));
COMPONENT(CampFightComboUI, UIPrefabScript, FIELDS(_labels));

constexpr float kPopSeconds = 0.1f;
constexpr float kHoldSeconds = 1;
constexpr float kPopFrom = 0.5f;

// The slot.

void CampFightComboItemUI::set_text(std::string_view text) { label->SetText(text); }
Vec3 CampFightComboItemUI::scale() const { return label->GetNode()->LocalScale(); }
void CampFightComboItemUI::set_scale(Vec3 value) { label->GetNode()->SetLocalScale(value); }
Color CampFightComboItemUI::color() const { return label->GetColor(); }
void CampFightComboItemUI::set_color(Color value) { label->SetColor(value); }

// Rewinds the timeline and makes the label opaque again, as a number replaced in mid-fade would
// otherwise start half transparent. The scale is not touched here: updateExec, later in the same
// Update, brings it down to about half size.
void comboItem::startExec(CampFightComboItemUI& label, const std::string& text) {
  wait = kHoldSeconds;
  alpha = 1;
  start = 0;
  startTweenTime = kPopSeconds;
  total = 0;
  time = 0;
  Color color = label.color();
  color.a = 1;
  label.set_color(color);
  label.set_text(text);
  isStart = true;
  if (!label.GetNode()->IsActiveSelf()) label.GetNode()->SetActive(true);
}

// The phases follow one another, each returning early until its time is used up: 0.1 seconds of
// growing, 1 second of holding, then a fade over tweenTime.
void comboItem::updateExec(CampFightComboItemUI& label) {
  const float delta = Clock::DeltaTime();
  if (start < startTweenTime) {
    start += delta;
    // Not clamped: the last step may overshoot full size a little.
    const float k = kPopFrom + kPopFrom * start / startTweenTime;
    // Halfway through the pop-in, at 0.05 of 0.1 seconds, the factor is 0.5 + 0.5 × 0.5 = 0.75.
    // The label keeps its own z.
    labelScale = Vec3(k, k, label.scale().z);
    label.set_scale(labelScale);
    return;
  }
  if (wait > 0) {
    wait -= delta;
    return;
  }
  time += delta;
  if (time < tweenTime) {
    Color color = label.color();
    color.a = 1 - time / tweenTime;
    label.set_color(color);
    return;
  }
  // A finished slot is still started and comes through here again each frame. Setting the time
  // back keeps it from growing without end, and the active test spares switching the node off
  // repeatedly.
  time = tweenTime;
  label.set_text({});
  label.set_scale(normal);
  if (label.GetNode()->IsActiveSelf()) label.GetNode()->SetActive(false);
}

void comboItem::ResetItem(CampFightComboItemUI& label) {
  // A slot that was never started, or is already reset, is left alone, so callers need not ask
  // first.
  if (!isStart) return;
  isStart = false;
  wait = 0;
  time = tweenTime;
  label.set_text({});
  label.set_scale(normal);
  if (label.GetNode()->IsActiveSelf()) label.GetNode()->SetActive(false);
}

// The overlay.

void CampFightComboUI::OnCreated() {
  _list.Clear();
  for (int i = 0; i < _labels.Count(); ++i) {
    comboItem slot;
    slot.index = i;
    _list.Add(slot);
    _labels[i]->set_text({});
  }
}

void CampFightComboUI::AddText(const std::string& text) { _listString.Add(text); }

void CampFightComboUI::Clear() {
  _listString.Clear();
  for (int i = 0; i < _list.Count(); ++i) _list[i].ResetItem(*_labels[_list[i].index]);
}

void CampFightComboUI::Update() {
  // Every frame hands out texts from the first slot on. With two slots and "3", "4", "5" queued,
  // "3" and "4" are shown, and in the next frame "5" replaces "3".
  for (int i = 0; i < _list.Count(); ++i) {
    if (_listString.IsEmpty()) break;
    CampFightComboItemUI& label = *_labels[_list[i].index];
    _list[i].ResetItem(label);
    _list[i].startExec(label, _listString.RemoveAt(0));
  }
  // A started slot stays busy until the next clear, so the overlay stays up until the next scene load.
  bool busy = false;
  for (int i = 0; i < _list.Count(); ++i) {
    if (!_list[i].isStart) continue;
    busy = true;
    _list[i].updateExec(*_labels[_list[i].index]);
  }
  if (!busy) {
    if (const auto overlay = data<UIprefabMgr>()) overlay->SetActive(false);
  }
}

}  // namespace kelm
