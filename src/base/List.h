// The game's sequence. A bad index throws, and a walk survives whatever its body does to the list: it goes on over
// the items that were there when it began.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kelm {

[[noreturn]] void ThrowBadIndex(long long index, size_t count);

// The positions 0 to count - 1 in sorted order. Stable, and safe whatever `before` answers.
std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& before);

// An iterator that keeps the items it walks alive.
template <class Items>
class ListWalk {
  using Position = decltype(std::declval<Items&>().begin());

 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::iter_value_t<Position>;
  using reference = std::iter_reference_t<Position>;
  using pointer = void;
  using difference_type = std::ptrdiff_t;

  ListWalk() = default;
  ListWalk(Position position, std::shared_ptr<const void> items) : m_position(position), m_items(std::move(items)) {}

  reference operator*() const { return *m_position; }
  Position operator->() const { return m_position; }
  ListWalk& operator++() {
    ++m_position;
    return *this;
  }
  ListWalk operator++(int) { return {m_position++, m_items}; }
  bool operator==(const ListWalk& other) const { return m_position == other.m_position; }

 private:
  Position m_position{};
  std::shared_ptr<const void> m_items;
};

template <class T>
class List {
  using Items = std::vector<T>;

 public:
  using value_type = T;
  using iterator = ListWalk<Items>;
  using const_iterator = ListWalk<const Items>;

  List() = default;
  List(std::initializer_list<T> items) : List(Items(items)) {}
  explicit List(Items items) : m_items(std::make_shared<Items>(std::move(items))) {}
  List(const List& other) : m_items(other.IsEmpty() ? nullptr : std::make_shared<Items>(other.Block())) {}
  List(List&&) noexcept = default;
  List& operator=(List other) noexcept {
    m_items.swap(other.m_items);
    return *this;
  }

  // `count` copies of one value: the stand-in for an array of fixed size.
  static List Filled(int count, const T& value = T()) {
    List list;
    list.Resize(count, value);
    return list;
  }

  int Count() const { return m_items ? static_cast<int>(Block().size()) : 0; }
  bool IsEmpty() const { return !m_items || Block().empty(); }
  bool HasIndex(long long index) const { return index >= 0 && index < Count(); }

  decltype(auto) operator[](long long index) {
    Check(index);
    return Block()[index];
  }
  decltype(auto) operator[](long long index) const {
    Check(index);
    return std::as_const(Block())[index];
  }
  decltype(auto) First() { return (*this)[0]; }
  decltype(auto) First() const { return (*this)[0]; }
  decltype(auto) Last() { return (*this)[Count() - 1]; }
  decltype(auto) Last() const { return (*this)[Count() - 1]; }

  // The item at `index`, or `fallback` outside the list.
  T GetOr(long long index, T fallback = T()) const { return HasIndex(index) ? (*this)[index] : fallback; }

  decltype(auto) Add(T item) { return Edit().emplace_back(std::move(item)); }
  decltype(auto) Emplace() { return Edit().emplace_back(); }
  void Reserve(int count) { Edit().reserve(count); }
  template <class Range>
  void AddAll(const Range& items) {
    for (const auto& item : items) Add(item);
  }
  void Insert(int index, T item) {
    if (index != Count()) Check(index);
    Items& items = Edit();
    items.insert(items.begin() + index, std::move(item));
  }
  void Resize(int count, const T& value = T()) {
    if (count < 0) ThrowBadIndex(count, Count());
    Edit().resize(count, value);
  }

  // Removes the item at `index` and returns it.
  T RemoveAt(int index) {
    Check(index);
    Items& items = Edit();
    T item = std::move(items[index]);
    items.erase(items.begin() + index);
    return item;
  }
  T RemoveLast() { return RemoveAt(Count() - 1); }
  void RemoveRange(int index, int count) {
    if (count == 0) return;
    Check(index);
    Check(count < 0 ? count : index + (count - 1LL));
    Items& items = Edit();
    items.erase(items.begin() + index, items.begin() + index + count);
  }
  // Removes the first item equal to `item`.
  template <class U = T>
  bool Remove(const U& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  // Removes every item that passes `test`, and returns how many.
  template <class Test>
  int RemoveIf(Test test) {
    const int first = FindIndex(test);
    if (first < 0) return 0;
    List kept;
    int index = 0;
    for (const T& item : std::as_const(*this)) {
      if (index < first || (index > first && !test(item))) kept.Add(item);
      ++index;
    }
    *this = std::move(kept);
    return index - Count();
  }
  // Keeps the block for the next items, unless a walk in progress still reads it.
  void Clear() {
    if (m_items.use_count() == 1) {
      Block().clear();
    } else {
      m_items.reset();
    }
  }

  // The index of the first item that passes `test`, or -1.
  template <class Test>
  int FindIndex(Test&& test) const {
    int index = 0;
    for (const T& item : *this) {
      if (test(item)) return index;
      ++index;
    }
    return -1;
  }
  // The first item that passes `test`, or an empty T. Meant for lists of handles.
  template <class Test>
  T Find(Test test) const {
    return GetOr(FindIndex(test));
  }
  template <class Test>
  bool Exists(Test test) const {
    return FindIndex(test) >= 0;
  }
  template <class Test>
  List Where(Test test) const {
    List found;
    for (const T& item : *this) {
      if (test(item)) found.Add(item);
    }
    return found;
  }
  template <class U = T>
  int IndexOf(const U& wanted) const {
    return FindIndex([&](const T& item) { return item == wanted; });
  }
  template <class U = T>
  bool Contains(const U& item) const {
    return IndexOf(item) >= 0;
  }

  // Stable. `compare` is either "a comes before b" (bool) or three-way (below zero: a comes first).
  template <class Compare = std::less<>>
  void Sort(Compare compare = {}) {
    if (Count() < 2) return;
    const auto items = std::static_pointer_cast<const Items>(m_items);
    const auto before = [&](int a, int b) {
      const auto order = compare((*items)[a], (*items)[b]);
      if constexpr (std::same_as<decltype(order), const bool>) {
        return order;
      } else {
        return order < 0;
      }
    };
    Items sorted;
    sorted.reserve(items->size());
    for (const int index : SortedOrder(Count(), before)) sorted.push_back((*items)[index]);
    *this = List(std::move(sorted));
  }
  void Reverse() {
    Items& items = Edit();
    std::reverse(items.begin(), items.end());
  }
  List Reversed() const {
    List copy = *this;
    copy.Reverse();
    return copy;
  }

  bool operator==(const List& other) const { return View() == other.View(); }

  // The items in one block, for spans and libraries. Valid until the list changes.
  const Items& View() const {
    static const Items none;
    return m_items ? Block() : none;
  }

  iterator begin() { return m_items ? iterator(Block().begin(), m_items) : iterator(); }
  iterator end() { return m_items ? iterator(Block().end(), nullptr) : iterator(); }
  const_iterator begin() const { return m_items ? const_iterator(Block().cbegin(), m_items) : const_iterator(); }
  const_iterator end() const { return m_items ? const_iterator(Block().cend(), nullptr) : const_iterator(); }
  size_t size() const { return Count(); }
  bool empty() const { return IsEmpty(); }

 private:
  void Check(long long index) const {
    if (!HasIndex(index)) ThrowBadIndex(index, Count());
  }

  // The items, ready to be added to or removed from. A walk in progress keeps the old block.
  Items& Edit() {
    if (!m_items) {
      m_items = std::make_shared<Items>();
    } else if (m_items.use_count() > 1) {
      m_items = std::make_shared<Items>(Block());
    }
    return Block();
  }

  Items& Block() const { return *static_cast<Items*>(m_items.get()); }

  // Untyped, so that a header pays next to nothing for a List member until somebody uses it.
  std::shared_ptr<void> m_items;
};

}  // namespace kelm
