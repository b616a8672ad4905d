// Whatever stands in a 3D scene: it has a head plate, a minimap marker and a speech bubble, and can be put on the
// ground.
#pragma once

#include <string>

#include "base/Math.h"
#include "engine/physics/RayHit.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/GameSprite.h"

namespace kelm {

class BoxCollider;
class sp2dBubble;
class sp2dMinimapActor;
class sp2dTopInfo;
class TimeUnit;

enum class enumActorShowType {
  Null,
  SceneMap,
  UI,  // In a window: no plate, no marker, no collider.
  Count,
};

class SceneSprite : public GameSprite {
 public:
  static constexpr Vec3 kStandardSize{1, 1.9f, 1};

  // The first call ends the construction, with OnInit and creatTopInfo. So a kind's Init calls its base's first.
  void Init() override;
  void ReSet() override;
  void ReUse() override;
  bool Update() override;
  bool OnLoadComplete(const Ref<Node>& model) override;

  void SetShowType(enumActorShowType showType);
  enumActorShowType getShowType() const { return m_showtype; }

  const Ptr<sp2dTopInfo>& GetTopInfo() const { return m_topInfo; }
  const Ptr<sp2dMinimapActor>& GetMinimap() const { return m_minimap; }
  // Puts the plate just above the model, or at `height` while there is none.
  void updateTopInfoPos(float height);
  virtual float GetHeight() const;
  virtual float GetBubbleHeight() const;

  virtual void UpdateBubbleData();
  void UpdateBubbleData(const std::string& text, float seconds);

  // These leave the height as it is given.
  virtual void SetPosition(Vec3 position);
  void SetPosition(float x, float y, float z);
  virtual void SetPositionUI(Vec3 position);

  // These seek the ground from `addHeight` above the point to `checkHeight` below it. Where there is none they answer
  // false and the node stays, unless `needset`.
  bool SetPositionMap(Vec3& position, float checkHeight, bool needset, float addHeight);
  bool SetPositionMap(float x, float y, float z, float checkHeight, float addHeight);
  // A point from the server (`isnet`) is taken even without ground, and so is any point while the map loads.
  void SetPositionMapAuto(float x, float y, float z, bool isnet);
  void standOnMap();

  // A difference in height counts only beyond `h`.
  float distance(Vec3 point, float h) const;
  bool isNowScene() const;

  // Once the server's record of it has been applied.
  virtual void AddToWorld(bool isDead);
  virtual void RemFromWorld();
  virtual bool isRelease() const;

  enumSceneSpriteType m_enumSceneType = enumSceneSpriteType::None;
  Vec3 colliderCenter{0, 0, 0};
  Vec3 colliderSize = kStandardSize;  // In world units.
  Ref<BoxCollider> collider;
  RayHit colliderHit;  // Of the last search for the ground.
  int sceneId = 0;     // The map for which it left its pool.

 protected:
  // A kind makes its record and its state machine here.
  virtual void OnInit();
  virtual Ptr<sp2dTopInfo> creatTopInfo();
  virtual void Assemble();

  virtual void SetShowNull();
  virtual void SetShowUI();
  virtual void SetShowScene();
  virtual void OnSetMapPosition(Vec3& position);
  // Hides the bubble.
  void _bubbleCallBack();

  Ptr<sp2dTopInfo> m_topInfo;
  Ptr<sp2dBubble> m_bubble;
  Ptr<sp2dMinimapActor> m_minimap;
  enumActorShowType m_showtype = enumActorShowType::Null;

 private:
  void ShowSigns(bool shown);
  void MeasureCollider(Node& model);

  Ref<TimeUnit> timeUnit;  // Hides the bubble.
};

}  // namespace kelm
