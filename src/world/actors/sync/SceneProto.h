// Applies what the game server says about the scene. Creatures come into view in batches, of which a few are created
// each frame; until the last one exists, the network holds back every other reply. The handlers are in Replies.cpp.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class CreatureBatch;

class SceneProto : public ISingleton<SceneProto> {
 public:
  static inline int ms_process_create_count_pre_frame = 4;

  // Hooks into the network's poll.
  void Init();
  void Tick();
  void BeginBatch(const CreaturesCreateData& creatures);
  bool HasBatch() const;
  // Drops what is left of the batch.
  void sceneChange();

  // Never a thing: those are found by id too, but have no record and cannot move.
  static Ref<Actor> FindCreature(uint64_t id);

  // One move of one actor. Without `actor`, it is the one that the message names.
  static void OneActorMove(const ActorMove& move, Ref<Actor> actor = nullptr);
  static void OneActorRockerMove(const ActorRockerMove& move, Ref<Actor> actor = nullptr);
  static void OneActorSetPos(const ActorPosUpDate& update);
  // Brings an actor that has stopped to where the server has it: not at all, on foot or at once, by the distance.
  static void synctargetPos(const Ref<Actor>& actor, Vec3 target);

  static bool IsMainID(uint64_t id);
  static bool IsMainNotFollow(uint64_t id);
  // If the id is the main player's, notes that its team moves it now.
  static bool SetTeamMemFollowState(uint64_t id);

  static Vec3 ToVec3(const Vector3PB& point);
  // Logs a point that no map could hold. One such number would spread to every distance, and to the camera.
  static bool IsPlausible(Vec3 point, uint64_t creatureId);

 private:
  Ptr<CreatureBatch> rspPack;
};

}  // namespace kelm
