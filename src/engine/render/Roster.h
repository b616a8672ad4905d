// A component's entry in the list of all of its kind that are switched on. Joining and leaving take constant time.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kelm {

template <class T>
class Roster {
 public:
  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() { Leave(); }

  // In no particular order, and only until the next one joins or leaves.
  static std::span<T* const> All() { return Shared().members; }

  bool IsListed() const { return m_index != kUnlisted; }

  void Join(T* member) {
    if (IsListed()) return;
    m_index = Shared().members.size();
    Shared().members.push_back(member);
    Shared().entries.push_back(this);
  }

  void Leave() {
    if (!IsListed()) return;
    auto& [members, entries] = Shared();
    members[m_index] = members.back();
    entries[m_index] = entries.back();
    entries[m_index]->m_index = m_index;
    members.pop_back();
    entries.pop_back();
    m_index = kUnlisted;
  }

 private:
  static constexpr size_t kUnlisted = -1;

  struct Lists {
    std::vector<T*> members;
    std::vector<Roster*> entries;
  };

  // Components may be destroyed after the statics are.
  static Lists& Shared() {
    [[clang::no_destroy]] static Lists lists;
    return lists;
  }

  size_t m_index = kUnlisted;
};

}  // namespace kelm
