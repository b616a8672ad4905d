/*
 * Keeps the callbacks waiting for one path. NotifyRequestComplete answers the whole list,
 * NotifyRequestOne just the oldest entry; either way a callback leaves the list before it is
 * called.
 */
#include "resources/loaders/ResListener.h"

#include "core/Log.h"

namespace kelm {

void ResListener::Init(const std::string& path, const ResListenerCallBack& listener) {
  m_sResPath = path;
  if (listener && !m_listAllListener.Contains(listener)) {
    m_listAllListener.Add(listener);
  } else {
    m_listAllListener.Clear();
  }
}

void ResListener::AddListener(const std::string& path, const ResListenerCallBack& listener) {
  CheckPath(path);
  if (!m_listAllListener.Contains(listener)) m_listAllListener.Add(listener);
}

void ResListener::RemoveListener(const std::string& path, const ResListenerCallBack& listener) {
  CheckPath(path);
  m_listAllListener.Remove(listener);
}

void ResListener::NotifyRequestComplete(const std::string& path, const Any& resource) {
  CheckPath(path);
  if (!resource) return;
  // The list is emptied first, so a listener that registers again during its call waits for the
  // next answer and does not disturb this loop. Without a resource the listeners stay registered.
  for (const ResListenerCallBack& listener : std::exchange(m_listAllListener, {})) listener(path, resource);
}

void ResListener::NotifyRequestOne(const std::string& path, const Any& resource) {
  if (!m_listAllListener.IsEmpty()) m_listAllListener.RemoveAt(0)(path, resource);
}

void ResListener::Init() { ReSet(); }

void ResListener::UnInit() { m_listAllListener.Clear(); }

void ResListener::ReSet() {
  m_sResPath.clear();
  m_listAllListener.Clear();
}

void ResListener::CheckPath(const std::string& path) const { Log::Assert(path == m_sResPath, "m_sResPath != path"); }

}  // namespace kelm
