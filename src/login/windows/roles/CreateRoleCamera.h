// Owns the scene behind the role view. Each of its parts has a camera, a stand and scenery, and serves some of the
// professions. During a figure's entrance the camera rides on one of its bones, and afterwards it glides home.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;

class CreateRoleCamera : public Component {
 public:
  static Ref<CreateRoleCamera> get();
  static void destroyInst();

  // Writes the angle nearest to `n` that equals `r`. False, and `n` itself, if they are less than `dis` apart.
  static bool getResNum(float n, float r, float dis, float& rs);
  // The angles `v`, each as near as can be to that of `s`.
  static Vec3 getVector3(Vec3 v, Vec3 s);

  // Takes the parts that are loaded now.
  void InitData();
  // Preloads the entrance effects, once.
  void loadCache();
  void docache(bool registerProgress);
  void removeCache();

  // Shows the part of that profession.
  void SetType(int profession);
  // With no actor the camera goes home: at once, or by a glide if it rides on a figure.
  void SetCameraAnchor(const Ref<Actor>& actor, bool glide);
  void FitRoleStand(const Ref<Actor>& actor) const;
  Vec3 GetRoleStand() const;

  // The effects and the sound of a figure's entrance.
  void execEffect(const Ref<Actor>& actor);
  void clearEffects();

  Ref<Node> uCamera;
  bool needtween = false;  // The camera is gliding.

 private:
  struct Pose {
    Vec3 position{0};
    Vec3 angles{0};
  };
  struct Part {
    Ref<Scene> scene;
    Ref<Node> camera;
    Pose cameraHome;
    Ref<Node> stand;
    Ref<Node> scenery;
  };

  void LateUpdate() override;
  void OnDestroyed() override;

  static Part ReadPart(const Ref<Scene>& scene);
  static void ShowPart(const Part& part, bool shown);
  void PlaceCamera(const Pose& pose);
  void AttachWhenDue();
  void Glide();
  Ref<Node> scriptEffect();
  void PlaySound(int soundId);

  List<Part> m_parts;
  int sceneIndex = -1;
  Ref<Node> _scriptEffect;  // Holds the loaders of the running effects.
  bool isloadCache = false;
  int audioId = 0;
  Ref<Node> cameraParentTransform;  // The bone that waits for the camera.
  int updatecameraIndex = 0;        // The frames that it has waited.
  Pose m_glideFrom;
  Pose m_glideTo;
  float _time = 0;  // Of the glide.
};

}  // namespace kelm
