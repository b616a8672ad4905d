// One teleporter: its model, label and minimap marker, and the circle that sends the player on.
#pragma once

#include "base/Any.h"
#include "world/scene/SJO.h"

namespace kelm {

class Node;
class sp2dTeleport;

class SceneTeleport : public Object {
 public:
  enum class Fired { No, ToMap, ToPoint };

  SceneTeleport();

  void SetTele(const Ptr<PlacedTeleporter>& record);
  // One that leads to any of these points of the current map.
  void SetTele(Vec3 position, const List<Vec3>& points, const std::string& path);
  void SetTele(Vec3 position, int mapId, const std::string& path);
  // Makes the two lead to each other.
  static void SetHelp(Vec3 a, Vec3 b, SceneTeleport& st1, SceneTeleport& st2);

  // Asks for the transfer if a player at `v` stands in the circle, and hides the teleporter from one who is far away.
  Fired isNear(Vec3 v);
  // The point is close enough for the teleporter to fire.
  bool Reaches(Vec3 v) const;
  // Turns the label to the camera.
  void updateLabel();
  void Destroy();

  Vec3 pos{0};
  List<Vec3> toPos;
  int toMapId = 0;
  float area = 4;               // The radius of the circle.
  Ptr<PlacedTeleporter> tconf;  // Empty if it was made from coordinates.
  Ref<Node> m_transform;

 private:
  void Place(Vec3 position, const std::string& name);
  void MakeLabel(const std::string& text);
  void loadPath(const std::string& path);
  void callback(const std::string& path, const Any& resource);
  void ReleaseModel();

  std::string res_path;
  Ref<Node> o;  // The model.
  Ref<Node> m_label;
  Ref<sp2dTeleport> telport;
};

}  // namespace kelm
