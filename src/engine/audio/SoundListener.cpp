/*
 * Keeps the shown listeners in the order in which they appeared, so that the last is the current
 * one; hiding it hands hearing back to the newest that remains.
 */
#include "engine/audio/SoundListener.h"

#include "engine/scene/Registration.h"

namespace kelm {
namespace {

List<Ref<SoundListener>> listeners;

}  // namespace

COMPONENT(SoundListener, Component);

List<Ref<SoundListener>> SoundListener::All() { return listeners; }
Ref<SoundListener> SoundListener::Current() { return listeners.GetOr(listeners.Count() - 1); }

void SoundListener::OnShown() { listeners.Add(this); }

void SoundListener::OnHidden() {
  listeners.RemoveIf([this](const Ref<SoundListener>& listener) { return !listener || listener == this; });
}

}  // namespace kelm
