// What hangs on an actor's body: weapons, tools, ornaments, wings and the effects of enhanced equipment.
#include "base/Format.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/model/EquipEffect.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {
namespace {

using enum enumActorPos;

// The only profession that turns invisible, so the only one whose weapons change their materials.
constexpr uint32_t kStealthyProfession = 3;
// The wait that _updateEbodyState(true) hands to the timer before ReloadRide runs.
constexpr float kRemountDelay = 0.1f;

// WEAPON_L and DW_L share one anchor, as do WEAPON_R and DW_R. A position without a case gets
// COUNT, for which ResAnchor finds no node, so LoadPart leaves that part off.
enumResAnchor AnchorOf(enumActorPos position) {
  switch (position) {
    case WEAPON_L:
    case DW_L:
      return enumResAnchor::weapon_l;
    case WEAPON_R:
    case DW_R:
      return enumResAnchor::weapon_r;
    case WING:
      return enumResAnchor::wing;
    case YK_L:
      return enumResAnchor::arm_L;
    case YK_R:
      return enumResAnchor::arm_R;
    default:
      return enumResAnchor::COUNT;
  }
}

bool IsHand(enumActorPos position) { return position == WEAPON_L || position == WEAPON_R; }

bool WearsParts(enumSceneSpriteType kind) {
  return kind == enumSceneSpriteType::PLAYER || kind == enumSceneSpriteType::REMOTEPLAYER ||
         kind == enumSceneSpriteType::NPC;
}

}  // namespace

// Glow and mount come first, for any human figure. Only the three kinds in WearsParts go on to
// load parts, and only once the body has anchors. Another figure just has its effects refreshed,
// and a body without anchors drops the parts it had.
void ActorRes::LoadNext() {
  if (!mpOwner.isHuman) return;
  eeRender.setBody(Body(), _isuseEquipbody() ? Facade().resIntBody : 0);
  ReloadRide();
  if (m_anchor && WearsParts(mpOwner.m_enumSceneType)) {
    LoadPart(YK_L, Facade().res_yk_l);
    LoadPart(YK_R, Facade().res_yk_r);
    LoadPart(WING, Facade().resWing);
    // False, because ReloadRide has already run above and needs no second, delayed call.
    _updateEbodyState(false);
    ShowLook(m_look);
    return;
  }
  _updateEffect(false);
  if (!m_anchor) ClearActorAsset();
}

// Makes the holder for a position on first request and keeps it in m_asset, so later loads for
// that position reuse the same holder and its callback.
Ref<DisplayObject> ActorRes::GetActorAsset(enumActorPos position) {
  if (!m_asset.Contains(position)) {
    const auto part = New<DisplayObject>();
    part->useParentLayer = true;
    part->loadComplete = {this, [this, position](const Ref<GOloader>&, const Ref<Node>& model) {
                            if (model) OnPartLoaded(position, model);
                            return true;
                          }};
    m_asset.Add(position, part);
  }
  return m_asset[position];
}

// A part that the body has no anchor for is left off.
void ActorRes::LoadPart(enumActorPos position, std::string path) {
  // A path cleared here still goes through the comparison below, so a part that was loaded for an
  // earlier body is taken off rather than kept.
  if (!m_anchor || !m_anchor->GetAnchorNull(AnchorOf(position))) path.clear();
  // An unchanged path ends here, which leaves a held weapon's materials and glow alone. An empty
  // path for a position that never had a part also ends here, so no holder is made for it.
  if (path == PathOf(position)) return;
  // Must come before SetPath, while the material store and the glow still belong to the old
  // weapon.
  if (IsHand(position)) ReleaseWeapon(position);
  // A part loads as its wearer does: a window's figure's at once, before the world's loads.
  const Ref<DisplayObject> part = GetActorAsset(position);
  part->isLoadNow = mpOwner.isLoadNow;
  part->loadPriority = mpOwner.loadPriority;
  part->SetPath(path);
}

// Looks the part up without creating it, unlike GetActorAsset. A position with no part reads as an
// empty path.
std::string ActorRes::PathOf(enumActorPos position) const {
  const Ptr<DisplayObject> part = m_asset.GetOr(position);
  return part ? part->loadPath() : "";
}

// Weapons give up their look and glow before their loads are cleared. The holders themselves stay
// in m_asset for the next body.
void ActorRes::ClearActorAsset() {
  ReleaseWeapon(WEAPON_L);
  ReleaseWeapon(WEAPON_R);
  for (const auto& [position, part] : m_asset) part->ClearLoadData();
}

void ActorRes::_updateEbodyState(bool ride) {
  // Bound to the owner, so that it ends when the owner goes back to its pool.
  if (ride) GameTimer::Inst().AddCallBack({&mpOwner, [this] { ReloadRide(); }}, kRemountDelay);
  // Stays 0 while a tool is held or the hands are empty. Only HoldWeapons raises it, and
  // OnWeaponLoaded reads it to decide how the left weapon is turned.
  weaponCount = 0;
  if (!m_anchor) return;

  const ActorLogicState& logic = *mpOwner.GetLogicState();
  // The first state that holds wins: digging before fishing, fishing before collecting, and
  // weapons only when none of them applies.
  if (logic.GetLogicState(enumActorLogicState::Dig)) {
    HoldTool(Format("Model/weapon/weapon_0{0}_dig", Facade().prof()));
  } else if (logic.GetLogicState(enumActorLogicState::Fish)) {
    HoldTool(Format("Model/weapon/weapon_0{0}_fishing", Facade().prof()));
  } else if (logic.GetLogicState(enumActorLogicState::Collect)) {
    HoldTool("");
  } else {
    HoldWeapons();
  }
}

// The tool goes into one hand: the right if the body has that anchor, otherwise the left. Both DW
// parts come off, and the weapon effect is hidden while the cloth effect may stay.
void ActorRes::HoldTool(const std::string& path) {
  LoadPart(WEAPON_R, path);
  LoadPart(WEAPON_L, m_anchor->weapon_r ? "" : path);
  LoadPart(DW_R, "");
  LoadPart(DW_L, "");
  _updateEffect(true);
}

void ActorRes::HoldWeapons() {
  // Set before the loads below, because a weapon that arrives reads it. A body with both anchors
  // gives 2, one with a single anchor gives 1.
  weaponCount = (m_anchor->weapon_l ? 1 : 0) + (m_anchor->weapon_r ? 1 : 0);
  LoadPart(WEAPON_L, Facade().resWeapon);
  LoadPart(DW_L, Facade().res_dw);
  LoadPart(WEAPON_R, Facade().resWeapon);
  LoadPart(DW_R, Facade().res_dw);
  _updateEffect(false);
  // LoadPart does nothing for a weapon whose path is unchanged, so its glow is brought up to date
  // here. A weapon that arrives later gets its glow in OnWeaponLoaded.
  SetWeaponGlow(WEAPON_L);
  SetWeaponGlow(WEAPON_R);
}

void ActorRes::OnPartLoaded(enumActorPos position, const Ref<Node>& model) {
  const Ref<DisplayObject> part = GetActorAsset(position);
  // The body may have lost its anchors while the part was loading. The part is then dropped
  // instead of being hung on the actor.
  if (!m_anchor) return part->ClearLoadData();
  mpOwner.AddChild(part, m_anchor->GetAnchor(AnchorOf(position)));
  if (IsHand(position)) OnWeaponLoaded(position, model);
}

void ActorRes::OnWeaponLoaded(enumActorPos hand, const Ref<Node>& model) {
  // With two weapons the left one is turned half round. The 0 is set explicitly because the holder
  // is reused and may still carry the 180 of an earlier weapon.
  if (hand == WEAPON_L) GetActorAsset(hand)->set_rotate({0, weaponCount >= 2 ? 180 : 0, 0});
  if (Facade().prof() == kStealthyProfession) {
    StoreOf(hand) = MaterialStore::Of(model);
    ShowWeaponLook(StoreOf(hand), m_look);
  }
  SetWeaponGlow(hand);
}

// The weapon is about to go to whoever asks for it next.
void ActorRes::ReleaseWeapon(enumActorPos hand) {
  // The exchange empties the hand's store first, so a later change of look cannot reach a weapon
  // that this hand no longer holds.
  ShowWeaponLook(std::exchange(StoreOf(hand), nullptr), Look::Solid);
  SetGlow(hand, nullptr, 0);
}

Ref<MaterialStore>& ActorRes::StoreOf(enumActorPos hand) {
  return hand == WEAPON_L ? _leftWeaponMaterialStore : _rightWeaponMaterialStore;
}

void ActorRes::SetWeaponGlow(enumActorPos hand) {
  const Ptr<DisplayObject> weapon = m_asset.GetOr(hand);
  // The level counts only if the model in this hand is the equipped weapon's own; a costume weapon
  // or a tool gets 0.
  if (weapon) SetGlow(hand, weapon->loadGameObject(), _isuseEquipWeapon(hand) ? Facade().resIntWeapon : 0);
}

void ActorRes::SetGlow(enumActorPos hand, const Ref<Node>& weapon, uint32_t level) {
  if (hand == WEAPON_L) {
    eeRender.setweaponL(weapon, level);
  } else {
    eeRender.setweaponR(weapon, level);
  }
}

void ActorRes::updateResInt(uint32_t bodyGlow, uint32_t weaponGlow) { eeRender.updateAll(bodyGlow, weaponGlow); }

// A costume hides the enhancement of what is worn under it.
void ActorRes::_updateEffect(bool ishide) {
  // One hand with the equipped weapon's own model is enough to show the effect on both weapon
  // anchors.
  const bool showsWeapon = !ishide && (_isuseEquipWeapon(WEAPON_L) || _isuseEquipWeapon(WEAPON_R));
  ShowEquipEffects(_isuseEquipbody() ? Facade().res_eft_cloth : "", showsWeapon ? Facade().res_eft_weapon : "");
}

void ActorRes::ShowEquipEffects(const std::string& cloth, const std::string& weapon) {
  // The cloth effect needs only a body, while the weapon effects also need the anchors. An empty
  // path is passed on as well, since that is how addEffect takes an earlier effect off.
  if (!Body()) return;
  EquipEffect::addEffect(GetAnchorTransForm(static_cast<int>(enumResAnchor::foot)), cloth);
  if (!m_anchor) return;
  if (m_anchor->weapon_l) EquipEffect::addEffect(m_anchor->weapon_l, weapon);
  if (m_anchor->weapon_r) EquipEffect::addEffect(m_anchor->weapon_r, weapon);
}

bool ActorRes::_isuseEquipbody() const { return mpOwner.loadPath() == Facade().f_cloth.res; }

bool ActorRes::_isuseEquipWeapon(enumActorPos hand) const {
  const std::string path = PathOf(hand);
  // Without the empty check, an empty hand would match an actor whose equipped weapon has no model
  // path.
  return !path.empty() && path == Facade().f_weapon.res;
}

// The second node is tried before the first. The result is the first child of whichever has one,
// or null if neither does; either node may be null.
Ref<Node> ActorRes::findWeapon(const Ref<Node>& a, const Ref<Node>& b) {
  for (const Ref<Node>& hand : {b, a}) {
    if (hand && hand->ChildCount() > 0) return hand->Child(0);
  }
  return nullptr;
}

}  // namespace kelm
