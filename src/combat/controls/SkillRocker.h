// Turns the drag of a held skill button into the caster's aim, and has the scope projector show it. A finger that does
// not move leaves the aim to the automatic targeting.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class SkillDB;
class Sprite;

class SkillRocker : public Component {
 public:
  // Set while a remembered press is replayed: the rocker shows nothing, and aims by itself.
  static inline bool Intelligence = false;

  void Init(const Ref<Actor>& caster, Vec3 buttonPosition, int fingerId, int skillId);
  void UnInit();
  void SetPosition(float x, float y);
  // Puts the knob back in the centre.
  void ShowIcon(bool isShow);
  // Aims as the skill's attack mode says. `ratio` is how far out the knob is, from 0 to 1.
  void ModeCheck(float ratio);
  // These show a plain circle of the skill's range.
  void inScope();
  void outScope();

 private:
  void Update() override;
  void ShowAt(Vec3 buttonPosition, int fingerId);
  void AimAhead();
  void ShowRange(bool within);

  void modeActor();
  void modePoint(float ratio);
  void modeDirection();
  void modeSelfScope();
  void modeSelf();
  // Where the knob points, in the scene; zero in the centre.
  Vec3 KnobDirection() const;
  Vec3 Forward() const;
  void Aim(Vec3 direction, Vec3 offset);

  Ref<Sprite> bg;
  Ref<Sprite> icon;    // The knob.
  int Threshold = 50;  // How far the knob goes.

  Ptr<SkillDB> _skillDb;
  Ref<Actor> _actor;
  int _fingerId = 0;
  Vec2 initFingerPos{0};
  bool InQuick = true;  // The finger has not moved yet.
};

}  // namespace kelm
