// The plate above a head. It keeps no game data: its owner and the managers tell it when to read theirs anew.
// This class shows a bare name; each kind of owner has a subclass that fills in its parts.
#pragma once

#include <optional>

#include "world/presentation/plates/sp2dActor.h"

namespace kelm {

class Actor;
struct AttrKey;
class PlayerTopInfo;
class SceneSprite;
class TopTimeInfo;

enum class TopInfoState { Common, PK, Yellow, Red, Team, Green };

class sp2dTopInfo : public sp2dActor {
 public:
  sp2dTopInfo();

  // Starts loading the template.
  virtual void OnInit();

  void updateAll();
  // Each is false, and does nothing, until the template is there, and for an owner that is no actor.
  virtual bool UpdateHp();
  virtual bool UpdateName();
  virtual bool UpdateNPC();
  virtual bool UpdateTitle();
  virtual bool UpdateUnion();
  virtual void ShowBeatBack(bool show);
  virtual void SetGuildActivityNpcHeadTime();
  virtual void SetDefaultView();
  virtual void ShowEfx();
  void SetCampIcon();

  void SetTopInfoState(TopInfoState state);
  // Colours the plate for a fight between players, until some seconds after the last call.
  void EnterPkState();
  void OutPkState();
  void SetMonoTop(bool shown);

  Ref<Actor> actor() const;
  const Ref<PlayerTopInfo>& view() const { return monoTop; }
  Ref<TopTimeInfo> titleTime() const;

  void ReSet() override;
  void Destroy() override;

  // Not a Ref, which would not last through the owner's stay in its pool. The owner outlives its plate.
  SceneSprite* target = nullptr;

 protected:
  bool OnLoadComplete(const Ref<Node>& model) override;
  void OnSetVisible(bool visible) override;
  virtual void onInitShow();
  bool CanFill() const;
  // How full a bar is that shows one of the owner's attributes against another.
  float Fullness(AttrKey attribute, AttrKey maximum) const;
  // The owner as an actor, or null, for use within one call: the owner outlives its plate.
  Actor* owner() const;
  // The colours of the default view, told whether the owner is in the player's team.
  void SetPlainView(bool teamMember);
  // The state of the default view, or none while the plate shows a fight.
  std::optional<TopInfoState> PlainState(bool teamMember) const;

  Ref<PlayerTopInfo> monoTop;
  // A subclass may keep what its view last showed, to skip a refresh that would show the same. Every change of the
  // view made here clears this, so that the next refresh shows in full.
  bool m_lookKept = false;

 private:
  bool isPking = false;
  // Whether the owner is an actor is worked out once for each owner, not on every refresh.
  mutable const SceneSprite* m_ownerSeen = nullptr;
  mutable Actor* m_owner = nullptr;
};

}  // namespace kelm
