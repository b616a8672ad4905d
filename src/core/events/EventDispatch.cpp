/*
 * Keeps two listener lists for each area, and a dispatch empties the once-list before calling it.
 * Each listener runs in its own guard.
 */
#include "core/events/EventDispatch.h"

namespace kelm {
namespace {

void CallAll(const List<EventDispatch::Listener>& listeners, int areaId, const Any& data) {
  for (const auto& listener : listeners) Guarded("area listener", [&] { listener(areaId, data); });
}

}  // namespace

void EventDispatch::add(int areaId, Listener listener) { m_lasting.GetOrAdd(areaId).Add(std::move(listener)); }

void EventDispatch::addOnce(int areaId, Listener listener) { m_once.GetOrAdd(areaId).Add(std::move(listener)); }

// A listener signed up both ways loses an entry in both lists.
void EventDispatch::remove(int areaId, const Listener& listener) {
  if (auto* once = m_once.Find(areaId)) once->Remove(listener);
  if (auto* lasting = m_lasting.Find(areaId)) lasting->Remove(listener);
}

void EventDispatch::dispatch(int areaId, const Any& data) {
  // Taken out first, so that a once-listener can sign up for the next time.
  if (auto* once = m_once.Find(areaId)) CallAll(std::exchange(*once, {}), areaId, data);
  // Looked up only after the once-listeners have run, so a lasting listener that one of them adds
  // is called in this same dispatch.
  if (const auto* lasting = m_lasting.Find(areaId)) CallAll(*lasting, areaId, data);
}

}  // namespace kelm
