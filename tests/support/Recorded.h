// What the test's web server records for the test to read. The server answers on threads of its own, several
// requests at once, so a route adds under a lock and the test reads a copy.
//
//   Recorded<std::string> bodies;
//   http.Route("/report", [bodies](const HttpRequest& request) {
//     bodies.Add(request.body);
//     return HttpReply{"ok"};
//   });
//   ASSERT_TRUE(RunUntil([&] { return bodies.Count() == 1; }));
//
// Copies share one record, so a route may hold its copy beyond the test's end, when a late request may still come.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace kelm {

template <class T>
class Recorded {
 public:
  void Add(T item) const {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->items.push_back(std::move(item));
  }

  // Oldest first.
  std::vector<T> Items() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->items;
  }

  size_t Count() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->items.size();
  }

  bool IsEmpty() const { return Count() == 0; }

  void Clear() const {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->items.clear();
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<T> items;
  };

  std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

}  // namespace kelm
