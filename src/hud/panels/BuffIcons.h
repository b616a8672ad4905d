// The small icons of an actor's buffs, below its portrait.
#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace kelm {

class Actor;
class Node;
struct BuffAction;
enum class Anchor;

class BuffIcons {
 public:
  // `first` is the first icon and the pattern of the others. They are laid out in rows of `columns`.
  void Bind(const Ref<Node>& container, const Ref<Node>& first, int columns);
  void ShowAllOf(const Ref<Actor>& actor);
  // Ignores what happens to other actors.
  void Apply(const BuffAction& change);
  void Clear();
  // Hangs the list of the buffs below the icons, if there are any.
  void OpenList(Anchor anchor) const;

 private:
  struct Place {
    uint32_t buffId = 0;
    Ref<Node> icon;  // Nothing once the buff is gone.
  };

  void AddBuff(uint32_t buffId);
  void RemoveBuff(uint32_t buffId);
  void SortBuff() const;
  int PlaceOf(uint32_t buffId) const;
  int TakePlace(uint32_t buffId);
  bool IsEmpty() const;

  Ref<Node> m_container;
  Ref<Node> m_first;
  int m_columns = 1;
  Ref<Actor> m_actor;
  List<Place> m_places;
  List<int> m_freed;  // A new buff takes the place that was freed last.
};

}  // namespace kelm
