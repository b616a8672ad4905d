// A visual effect: a pooled sprite that shows one template for some seconds. EffectMgr makes them.
#pragma once

#include "world/presentation/GameSprite.h"

namespace kelm {

class Actor;

// Whom an effect plays for, which decides whether its weapon trails may show.
struct EffectUser {
  bool isMainPlayer = false;
  bool needExec = false;
};

class Effect : public GameSprite {
 public:
  // The duration of an effect that its owner will remove.
  static constexpr float kUntilRemoved = 1000000;
  // Whether new effects destroy their model at the end, rather than give it back for reuse.
  static inline bool unloadDestroy = true;

  Effect();

  // With no parent it stands on the stage.
  void Create(const std::string& path, float duration, const Ref<SpriteL>& parent = nullptr);
  float GetDuration() const { return m_duration; }

  Vec3 GetPosition() const { return m_pos; }
  const Ref<Node>& GetTrans() const { return m_transform; }
  void SetPosition(Vec3 position);
  void SetScale(Vec3 scale);
  void SetRotation(Quat rotation);
  void LookDirection(Quat rotation);
  void LookDirection(Vec3 direction);
  // Unlike other sprites, an effect also tilts.
  void LookPoint(Vec3 point) override;

  // Stays that high above the actor, for as long as the actor lives.
  void SetFollowTarget(const Ref<Actor>& actor, float relH = 0);
  // Ends when the actor dies or leaves.
  void SetLiveLinkActor(const Ref<Actor>& actor);
  // The same, and also when the actor's skill is broken off.
  void SetBreakLinkActor(const Ref<Actor>& actor);
  void SetUser(const Ref<Actor>& actor);
  void ResetParam();

  std::string name() const override;
  bool Update() override;
  void Init() override;
  void ReSet() override;
  void Destroy() override;

  EffectUser user;

 protected:
  bool OnLoadComplete(const Ref<Node>& model) override;
  void _onRemove() override;

 private:
  void Follow();
  bool HasLostLink() const;
  void _onEffectShowLevel();

  float m_duration = 0;  // What is left of it.
  Ref<Actor> _followActor;
  float _relH = 0;
  Ref<Actor> BreakLinkActor;
  Ref<Actor> LiveLinkActor;
  bool BreakLink = false;
  bool LivingLink = false;
};

}  // namespace kelm
