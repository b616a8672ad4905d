// Every living or usable thing in the scene. Hold one by Ref, which empties when it goes back to its pool.
// The states are defined in ActorStates.cpp; visibility, riding and previews in ActorLooks.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "config/Row.h"
#include "protocol/Forward.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/SceneSprite.h"
#include "world/actors/enumActorState.h"
#include "world/actors/enumMoveType.h"

namespace kelm {

class ActorAnimatorScript;
class ActorRes;
class ActorSkill;
class Animator;
class FacadeProp;
class IFSM;
class MaterialEffect;
class Movebase;
class Property;
class SkillBall;
class VisionField;
struct BuffInstData;
struct EquipFashionConfig;

enum class Visibility { Untouched, Visible, Invisible, Revealed };

class Actor : public SceneSprite {
 public:
  // As a sound id: the state keeps its own.
  static constexpr int kOwnSound = -1;
  // The seconds for which a player keeps the fighting stance.
  static inline float ExitAttackStatusTime = 8;

  void Init() override;
  void UnInit() override;
  void ReSet() override;
  void ReUse() override;
  bool Update() override;
  void updateUI() override;
  bool OnLoadComplete(const Ref<Node>& model) override;
  virtual void newCreateToScene();

  // Identity and parts. Things and drops have none of the parts.

  void SetActorId(uint64_t actorId);
  uint64_t GetActorId() const;
  int GetInstanceID() const;
  virtual std::string GetActorName() const;
  virtual enumSceneSpriteType GetEnumActorType() const;
  virtual bool IsMain() const;
  virtual bool IsPlayerPet() const;
  bool IsPlayerOwner() const;
  bool isRelease() const override;

  const Ptr<ActorRes>& GetRes() const { return m_pRes; }
  const Ptr<ActorRes>& getActorRes() const { return m_pRes; }
  const Ptr<ActorSkill>& GetActorSkill() const { return m_pActorSkill; }
  const Ptr<ActorLogicState>& GetLogicState() const { return m_logic; }
  const Ptr<IFSM>& GetFSM() const { return iFSM; }
  const Ptr<Property>& GetProperty() const { return m_property; }
  // Nothing if the record is of another class.
  template <class T>
  Ptr<T> GetProperty() const {
    return As<T>(m_property);
  }
  void SetProperty(PlayerAttr key, uint32_t value);

  // The model and its anchors. An anchor that the model lacks is the actor itself.

  Vec3 GetAnchor(int index) const;
  Ref<Node> GetAnchorTransForm(int index) const;
  Ref<Node> GetAnchorTransformLoad0(const std::string& childName) const;
  // An effect moves to the same anchor of the next body.
  void AddAnchor(const Ref<DisplayObject>& child, int anchor);
  Ref<Animator> GetAnimator() const;
  float GetAnimatorNormalizeTime() const;
  void SetBodyScale(Vec3 bodyScale);
  bool resDisabled() const;
  float GetHeight() const override;
  float GetRadius() const;
  virtual void UpdateData();
  virtual void UpdateProperty();
  // Applies the settings for names.
  void _updateTopVisible();

  // Place and heading.

  Ref<Node> GetTransform() const;
  Vec3 GetPosition() const;
  Vec3 GetForwad() const;
  void SetDirector();
  void SetDirector(Quat heading);
  void SetDirector(Vec3 direction);
  void LookPoint(Vec3 point) override;
  void SkillLookPoint(Vec3 point);

  // Selection and automatic fighting.

  virtual void Selected(bool needMove);
  virtual void UnSelected();
  void SelectedEvent();
  void UnSelectedEvent();
  bool IsSelectedByPlayer() const;
  bool AutoFight() const { return _AutoFight; }
  // Only the main player takes it.
  void set_AutoFight(bool on);
  // Whether a buff with this effect type (1 to 128) is on the actor.
  bool HasBuffEffect(int effectType) const;

  // States.

  virtual void ChangeState(enumActorState next, int audioId = kOwnSound, bool check = true);
  virtual void EnforceChangeState(enumActorState next, float normalizedTime, bool check);
  // Leaves the mount alone.
  void ChangeStateOnly(enumActorState next);
  // Turns the current state into its riding form, or dismounts if it has none.
  void _NeedCloseRide();
  virtual Ref<Animator> GetCurrentAnimator() const;
  virtual enumActorState GetCurrentState() const;
  virtual enumActorState GetPreviousState() const;
  enumActorState GetSetState() const;

  virtual bool IsDead() const;
  virtual bool InNonAttack() const;
  virtual bool InRunHurt() const;
  virtual bool InRunAttack() const;
  virtual bool InRoll() const;
  virtual bool InUseSkill() const;
  virtual bool InAttack() const;
  virtual bool InOnlySkill() const;
  virtual bool CanUpdatePosition() const;
  virtual bool CanSkill() const;
  virtual bool IsMove() const;
  virtual bool AttackCombo() const;

  // The dead refuse these.
  virtual void ToRun();
  virtual void ToIdle();
  virtual void ToHurt();
  virtual void ToSkill(enumActorState state);
  virtual void ToWalkBack();
  virtual void ToRoll();
  virtual void ToRollBack();
  virtual void ToCollect(int audioId);
  virtual void ToFish();
  virtual void ToDig();
  virtual void ToBeatBack();
  virtual void ToPower();

  void ToTask();
  void ToNear();
  void ToDead();
  // The end of the fall, without its sound.
  void ToAlreadyDead();
  virtual void OnDeadLogic(bool already);
  virtual void TryDead(float animatorTime);
  virtual void ToReLive();
  virtual void ontoState(enumActorState state);
  virtual void EnterAttackStatus();
  virtual void ExitAttackStatus();

  // Movement. The movers make the calls that begin with _Move.

  virtual float GetMoveSpeed() const;
  enumMoveRockerState moveForwardState() const { return _nowForwardState; }
  void set_moveForwardState(enumMoveRockerState state);
  virtual void _MoveStart(Movebase& mover, const List<Vec3>& path, int pathCount);
  virtual void _MoveUpdate(Movebase& mover);
  virtual void _MoveStep(Movebase& mover, int pathIndex, int pathCount);
  virtual void _MoveStop(bool sendCmd, enumMoveType moveType);
  virtual void _MoveFail(Movebase& mover);
  void sendActorPosUpdate(uint32_t isend, ClientToServerCmd command);
  // An empty path reports a stop.
  void sendActorMove(const List<Vec3>& path, int pathCount);

  // Invisibility.

  virtual void ToInvisible();
  virtual void ToVisible();
  virtual void BreakInvisible();

  // Riding. kNoState asks about the current state.

  bool needExecRide() const;
  // False while a buff has changed the body.
  bool noBianshen() const;
  bool hasRide() const;
  bool canShowRide(enumActorState state = kNoState);
  bool canRideSet(enumActorState state, bool showmsg);
  void SetRide(bool allowed);
  void _updateRide();
  virtual void sendRide(bool riding);
  virtual void rideDown();
  virtual void rideUp(bool showmsg);

  // Previews, which change only what is shown.

  // `bodyColours` dresses the body in clothes of its own (FacadeProp::bodyColours).
  void prevView(const std::string& cloth, const std::string& weapon, const std::string& wing, const std::string& dw,
                const std::string& ykLeft, const std::string& ykRight, const std::string& ride,
                const std::string& clothEffect, const std::string& weaponEffect, uint32_t bodyColours = 0);
  // With `copy` the slots are taken over too, and not only the paths.
  void prevView(const Ref<FacadeProp>& look, bool copy);
  void prevRide(const std::string& ridePath, const Ref<Property>& rider);
  // `profIndex` counts from 0. The weapon may be missing.
  void prevFashion(const Row<EquipFashionConfig>& body, const Row<EquipFashionConfig>& weapon, uint32_t sex,
                   uint32_t profIndex);
  void prevFashion(const Row<EquipFashionConfig>& fashion, const Ref<Property>& wearer, bool copy);

  float _dis_player = 9999;  // As of the last frame. Not kept for other players.
  bool isHuman = true;
  float audioRatio = 0.5f;
  bool ShowGuildBadge = false;
  Delegate<void(const Ref<Actor>&)> loadCompleteAnimator;
  Ref<ActorAnimatorScript> animatorScript;
  Ptr<MaterialEffect> ME;

  uint64_t CurrentSelectedActorId = 0;
  Vec3 CurrentSelectedPoint{0, 0, 0};
  Vec3 CurrentSelectedDirection{0, 0, 0};
  bool FixedPointFight = false;  // Automatic fighting stays around FixedPoint.
  Vec3 FixedPoint{0, 0, 0};
  bool Approach = false;
  bool AllowApproach = false;
  bool NeedAutoSearch = false;
  float SearchScope = 25;

  bool IsFightState = false;  // The server sets it, on the main player only.
  bool InContinuedSkill = false;
  bool BreakSkill = true;
  bool NoMixSkillMove = false;  // The running skill forbids moving and turning at once.
  bool InAttackStatus = false;
  int m_attackuse = 0;  // The step of the combo.
  int AttackedTargetNum = 0;
  int attackSkillTargetState = 0;  // 1 while an attack turns the actor to its target.
  Ref<VisionField> VField;
  Ref<SkillBall> SBall;

  std::array<uint64_t, 2> BBUFF{};  // Effect type n is bit n - 1.
  Dict<uint32_t, Ptr<BuffInstData>> BUFFBagDict;
  Visibility VState = Visibility::Untouched;
  bool isSkillVisible = true;
  bool BreakedInvisible = false;  // The main player has revealed it.
  int BreakInvisibleScope = 5;

  enumMoveRockerState _lastForwardState = enumMoveRockerState::Init;
  Vec3 moveForward{0, 0, 0};
  float moveRad = 0;
  float speedRatio = 0;  // Added to the speed.
  bool moveBlock = false;
  bool _hasMoveBase = false;
  bool isRide = true;  // It may show a mount.

 protected:
  void Assemble() override;
  // False for a kind that has no model holder, skills or logic state.
  virtual bool IsCreature() const;
  bool _unload(const std::string& path, Any& obj, bool iscall) override;
  void ResetAnimator(const Ref<Node>& model) override;
  void OnSetMapPosition(Vec3& position) override;

  Ptr<ActorRes> m_pRes;
  Ptr<ActorSkill> m_pActorSkill;
  Ptr<Property> m_property;
  Ptr<ActorLogicState> m_logic;
  Ptr<IFSM> iFSM;

 private:
  bool Doing(enumActorLogicState flag) const;
  void DropCombatTraces();
  void LeaveCombat();
  void StopAwaitingAnimator();
  void ResetTargeting();
  void ComeToRest();
  void PlayOwnSound(int audioId);
  void ShowPlateUnlessPet();
  void TakeOverSlots(const FacadeProp& look, bool always);

  bool _AutoFight = false;
  enumMoveRockerState _nowForwardState = enumMoveRockerState::Init;
};

}  // namespace kelm
