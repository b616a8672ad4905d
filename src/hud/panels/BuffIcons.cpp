/*
 * Shows one actor's buffs as a grid of icons. Bind comes first, ShowAllOf then picks the actor,
 * and Apply follows the changes to its buffs. A buff that ends leaves an empty place in m_places
 * and its index in m_freed, so the other indexes stay valid and the next new buff fills the gap.
 * The first node is hidden and never destroyed, because the other icons are copied from it.
 */
#include "hud/panels/BuffIcons.h"

#include "base/Format.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Skill.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "hud/buffs/BuffListUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"

namespace kelm {

constexpr float kIconPitch = 30;
constexpr float kListGap = 10;

void BuffIcons::Bind(const Ref<Node>& container, const Ref<Node>& first, int columns) {
  m_container = container;
  m_first = first;
  m_columns = columns;
  m_first->SetActive(false);
}

void BuffIcons::ShowAllOf(const Ref<Actor>& actor) {
  Clear();
  m_actor = actor;
  if (!actor) return;
  for (const auto& [buffId, buff] : actor->BUFFBagDict) AddBuff(buffId);
  SortBuff();
}

void BuffIcons::Apply(const BuffAction& change) {
  if (!m_actor || change.actorID != m_actor->GetActorId()) return;
  if (change.ActionType == BuffAction::BuffActionType::Add) {
    AddBuff(change.BuffStateBagId);
  } else {
    RemoveBuff(change.BuffStateBagId);
  }
  SortBuff();
}

void BuffIcons::Clear() {
  // RemoveBuff empties a place without shortening the list, so it may be called during this walk.
  // Dropping both lists together afterwards keeps IsEmpty true.
  for (const Place& place : m_places) RemoveBuff(place.buffId);
  m_places.Clear();
  m_freed.Clear();
}

void BuffIcons::OpenList(Anchor anchor) const {
  if (IsEmpty() || !m_actor) return;
  const Vec3 origin = m_container->Position();
  const float height = m_container->GetComponentInChildren<BoxCollider>()->WorldBounds().size.y;
  const auto param = New<BuffListParam>();
  // Half the height down from the container's position, then the gap: at y = 100 with a height of
  // 40 the list hangs from 70.
  param->anchorPosition = {origin.x, origin.y - height / 2 - kListGap};
  param->anchor = anchor;
  param->actorId = m_actor->GetActorId();
  UIMgr::Inst().Open(WinID::BuffList, param);
}

void BuffIcons::AddBuff(uint32_t buffId) {
  const auto row = ConfigMgr::GetSkillBuffCfg(static_cast<int>(buffId));
  // A buff without a row or an icon takes no place, and RemoveBuff later finds nothing to do for
  // it.
  if (!row || row->stateBagIcon.empty()) return;
  const int place = PlaceOf(buffId);
  // A buff that already shows keeps its place and only has its icon and count refreshed.
  const Ref<Node> icon = m_places[place < 0 ? TakePlace(buffId) : place].icon;
  icon->GetComponent<Sprite>()->SetSprite(row->stateBagIcon);

  const Ptr<BuffInstData> buff = m_actor->BUFFBagDict.GetOr(buffId);
  // A buff that is not in the actor's bag counts as one stack, and the label shows from two stacks
  // up.
  const int stacks = buff ? buff->Num : 1;
  const Ref<sp2dUILabel> count = icon->GetComponentInChildren<sp2dUILabel>(Inactive::Include);
  count->SetText(Format("x{0}", stacks));
  count->SetActive(stacks > 1);
}

void BuffIcons::RemoveBuff(uint32_t buffId) {
  const int place = PlaceOf(buffId);
  if (place < 0) return;
  // The icon must be cleared, since a set icon is what marks a place as taken for PlaceOf and
  // SortBuff.
  const Ref<Node> icon = std::exchange(m_places[place].icon, nullptr);
  m_freed.Add(place);
  if (icon == m_first) {
    icon->SetActive(false);
  } else {
    icon->Destroy();
  }
}

void BuffIcons::SortBuff() const {
  int index = 0;
  for (const Place& place : m_places) {
    if (!place.icon) continue;
    // Empty places do not count, so the icons close up. With 4 columns, index 5 lands in the
    // second column of the second row, at (30, -30).
    place.icon->SetLocalPosition(Vec3(index % m_columns, -(index / m_columns), 0) * kIconPitch);
    place.icon->SetActive(true);
    ++index;
  }
}

int BuffIcons::PlaceOf(uint32_t buffId) const {
  return m_places.FindIndex([buffId](const Place& place) { return place.icon && place.buffId == buffId; });
}

int BuffIcons::TakePlace(uint32_t buffId) {
  // The first node serves as an icon only when no other shows. If its buff ends before the others,
  // it waits hidden and new buffs get copies.
  const Place taken{buffId, IsEmpty() ? m_first : m_first->Instantiate(m_container)};
  if (m_freed.IsEmpty()) {
    m_places.Add(taken);
    return m_places.Count() - 1;
  }
  const int place = m_freed.RemoveLast();
  m_places[place] = taken;
  return place;
}

// Each place either has an icon or is listed once in m_freed, so equal counts mean that nothing
// shows.
bool BuffIcons::IsEmpty() const { return m_freed.Count() == m_places.Count(); }

}  // namespace kelm
