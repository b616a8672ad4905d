// Turns an actor's appearance into models: the body, which the actor loads itself, and all that hangs on it or
// carries it. The parts, the mount and the looks each have a source file of their own.
#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Dict.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "world/presentation/model/EquipEffectRender.h"

namespace kelm {

class Actor;
class ActorEffectCache;
class Animator;
class AvataScript;
class DisplayObject;
class Effect;
class GOloader;
class MaterialStore;
class Node;
class Property;
class Renderer;
class ResAnchor;
class Ride;
class TimeUnit;
enum class enumResAnchor;

enum class enumActorPos {
  Null = 0,
  BODY = 1,
  WEAPON_L = 2,
  WEAPON_R = 3,
  WING = 4,
  Fashion = 11,
  DW_L = 21,
  DW_R = 22,
  YK_L = 23,
  YK_R = 24
};

// Make it with New. It may be made while its owner is still under construction.
class ActorRes : public Object {
 public:
  explicit ActorRes(Actor& owner);
  ~ActorRes() override;

  // The owner's appearance has changed. Another player in the scene follows at the next UpdateModel.
  void UpdateData(bool updateTop);
  void SetModelVisible(bool visible);
  bool GetModelVisible() const { return _modelv; }
  // Shows or hides another player, given how many are shown before this one. Answers whether it is shown.
  bool UpdateModel(int count);
  // 1: over the limit of players on screen. 0: always shown. -1: neither. A count of -1 is counted anew.
  int needHide(int count) const;
  void SetBodyScale(float x, float y, float z);
  // Empty until the body's animator is ready.
  const Ref<Animator>& getAnimator() const { return m_mainAnimator; }
  void Reset();
  bool UnInit();

  // For the owner: a body arrives (these two, around the sprite's own completion), is waited for, and goes.
  void loadCBset(const Ref<Node>& model);
  void mainLoadComplete(const Ref<Node>& model);
  bool getAnimatorCallback();
  void onChangeBody();

  // Parts.

  void LoadNext();
  Ref<DisplayObject> GetActorAsset(enumActorPos position);
  void ClearActorAsset();
  // Puts the weapons or the tool of the owner's activity into its hands. With `ride`, the mount comes back shortly.
  void _updateEbodyState(bool ride);
  void updateResInt(uint32_t bodyGlow, uint32_t weaponGlow);
  // What the hand `b` holds, or else `a`.
  static Ref<Node> findWeapon(const Ref<Node>& a, const Ref<Node>& b);

  // Anchors, by the numbers of enumResAnchor. But for the first, the owner's node stands in for a missing one.

  Ref<Node> GetAnchorTransFormNull(int index) const;
  Ref<Node> GetAnchorTransForm(int index) const;
  Vec3 GetAnchor(int index) const;
  // The effect moves to the same anchor of any later body.
  void cacheAdd(const Ref<Effect>& effect, int index);

  // The mount.

  void loadRide(const std::string& path, bool show);
  // 1: mounted, or about to be. -1: on foot. 0: there is no body yet.
  int updateRideState(bool mounted);
  // Issues the owner's action again, so that its riding or walking form is chosen.
  void _onlyUpdateRide();
  bool hasRide() const;
  bool hasRideData() const;
  bool hasRideTransform() const;
  Ref<Ride> getRide() const;
  float getRideHeight() const;

  // The turn of the upper body.

  bool avataScriptOpen() const;
  void avataScriptLookAt(Vec3 target);
  void avataScriptReset();

  // Looks.

  void ToInvisible();
  void ToVisible();
  // Invisible, but found out.
  void BreakInvisible();
  bool GetVisible() const { return _visible; }
  void Flash();

  Ref<ResAnchor> m_anchor;
  Ref<MaterialStore> _bodyMaterialStore;
  Ref<MaterialStore> _leftWeaponMaterialStore;
  Ref<MaterialStore> _rightWeaponMaterialStore;

 private:
  // Invisible actors are faint to their own side and unseen by others, until they are revealed.
  enum class Look { Solid, Faint, Unseen, Revealed };

  bool IsOnSceneMap() const;
  bool IsOtherPlayerOnMap() const;
  const Ref<Node>& Body() const;
  const Property& Facade() const;
  void HideBody();
  void PlacePlate();
  void OnAnimatorReady();
  void _clearAll(bool setpathnull);

  void LoadPart(enumActorPos position, std::string path);
  std::string PathOf(enumActorPos position) const;
  void HoldWeapons();
  void HoldTool(const std::string& path);
  void OnPartLoaded(enumActorPos position, const Ref<Node>& model);
  void OnWeaponLoaded(enumActorPos hand, const Ref<Node>& model);
  void ReleaseWeapon(enumActorPos hand);
  Ref<MaterialStore>& StoreOf(enumActorPos hand);
  void SetWeaponGlow(enumActorPos hand);
  void SetGlow(enumActorPos hand, const Ref<Node>& weapon, uint32_t level);
  void ShowEquipEffects(const std::string& cloth, const std::string& weapon);
  void _updateEffect(bool ishide);
  bool _isuseEquipbody() const;
  bool _isuseEquipWeapon(enumActorPos hand) const;

  void ReloadRide();
  bool _onloadRide(const Ref<GOloader>& loader, const Ref<Node>& model);
  int Mount();
  int Dismount();

  void ShowLook(Look look);
  void ShowBodyLook(Look look);
  static void ShowWeaponLook(const Ref<MaterialStore>& store, Look look);
  static void Veil(const Ref<Renderer>& renderer, Look look);
  void ClearLooks();
  void ShowFlash();
  void FlashUpdate();
  void StopFlash();
  void _onAffect(const Ref<Node>& model);

  Actor& mpOwner;
  Dict<enumActorPos, Ptr<DisplayObject>> m_asset;
  Ptr<Ride> m_ride;
  Ptr<ActorEffectCache> _cache;
  EquipEffectRender eeRender;
  Ref<Animator> m_mainAnimator;
  Ref<Animator> _tmpa;  // The one being waited for.
  Ref<AvataScript> _avaScript;
  bool _modelv = true;
  bool _upRes = false;  // The appearance has changed since the last UpdateModel.
  int weaponCount = 0;

  bool _visible = true;
  Look m_look = Look::Solid;
  Color _defaultColor{0, 0, 0, 0};
  Ref<TimeUnit> _flashTimer;
  float _factor = 0;  // How far the flash has faded.
};

}  // namespace kelm
