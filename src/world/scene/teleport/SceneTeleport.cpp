/*
 * Places a teleporter in the scene, loads its model through a callback and asks for the transfer
 * when a position falls inside its circle. The SetTele overloads fill the same fields from a table
 * record, a list of points or a map id, and pass through Place and loadPath; only the record's
 * version sets tconf, the radius and a label. When isNear fires, it goes by tconf first and
 * otherwise by toPos. loadPath and ReleaseModel share res_path, which is empty while no model is
 * wanted.
 */
#include "world/scene/teleport/SceneTeleport.h"

#include "config/tables/Teleport.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "resources/ResMgr.h"
#include "ui/widgets/richtext/RichTextConfig.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/plates/PlayerNameTransform.h"
#include "world/presentation/sp2dTeleport.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr int kLeastRadius = 2;
constexpr float kSightDistance = 50;
constexpr char kPairModel[] = "Scene/teleport/teleport01";

// The label's size in the scene at the distance where it reads best; it keeps the size on the screen that this gives
// at every distance.
constexpr float kLabelScale = 0.04f;
constexpr float kLabelDepth = 20;
constexpr float kLabelAltitude = 6.5f;
constexpr int kLabelWidth = 340;
constexpr int kLabelHeight = 50;

}  // namespace

SceneTeleport::SceneTeleport() : m_transform(Node::Create("to_init", SceneMgr::Inst().GetTransform())) {
  m_transform->SetLayer(Layer::kActor);
  telport = m_transform->AddComponent<sp2dTeleport>();
}

void SceneTeleport::SetTele(const Ptr<PlacedTeleporter>& record) {
  const TeleportTeleportConfig& row = *record->conf;
  tconf = record;
  toPos.Clear();
  toMapId = row.toSceneID;
  // A trigRange of 1 is raised to 2, while one of 5 stays 5.
  area = std::max(kLeastRadius, row.trigRange);

  Vec3 scale = kOne;
  m_transform->SetLocalScale(sjo::asVector3(record->data->scale, scale));
  m_transform->SetEuler(sjo::asVector3(record->data->rotate));
  Place(sjo::asVector3(record->data->pos), Format("to_{0}_{1}", row.desc, row.teleportID));
  MakeLabel(row.desc);
  // An empty model has to stay an empty path; with the prefix added, loadPath would try to load
  // "Scene/".
  loadPath(row.model.empty() ? "" : "Scene/" + row.model);
  telport->SetToMapID(toMapId, row.minimapDisable == 1);
}

void SceneTeleport::SetTele(Vec3 position, const List<Vec3>& points, const std::string& path) {
  toPos = points;
  toMapId = 0;
  Place(position, "to_SetTele_pri");
  loadPath(path);
}

void SceneTeleport::SetTele(Vec3 position, int mapId, const std::string& path) {
  toPos.Clear();
  toMapId = mapId;
  Place(position, "to_SetTele");
  loadPath(path);
}

// Each gets the other's position as its only point, so the random draw in isNear has a single
// candidate.
void SceneTeleport::SetHelp(Vec3 a, Vec3 b, SceneTeleport& st1, SceneTeleport& st2) {
  st1.SetTele(a, List<Vec3>{b}, kPairModel);
  st2.SetTele(b, List<Vec3>{a}, kPairModel);
}

void SceneTeleport::Place(Vec3 position, const std::string& name) {
  pos = position;
  m_transform->SetPosition(position);
  m_transform->SetName(name);
}

void SceneTeleport::MakeLabel(const std::string& text) {
  // SetTele can run again on the same teleporter, and a second label would then overlap the first.
  if (m_label) m_label->Destroy();
  m_label = Node::Create("label", m_transform);
  m_label->SetLocal(kUp * kLabelAltitude, kNoRotation, Vec3(kLabelScale));
  // The scale per unit of distance: 0.04 / 20 = 0.002, which gives 0.04 again at a distance of 20.
  m_label->AddComponent<PlayerNameTransform>()->scale = kLabelScale / kLabelDepth;
  const Ref<sp2dUILabel> label = m_label->AddComponent<sp2dUILabel>();
  label->SetColor(kGreen);
  label->SetFontSize(RichTextConfig::GetFontSize(FontType::common));
  label->SetEffectStyle(sp2dUILabel::Effect::Outline);
  label->SetWidth(kLabelWidth);
  label->SetHeight(kLabelHeight);
  label->SetText(text);
}

void SceneTeleport::loadPath(const std::string& path) {
  if (path == res_path) return;
  // Has to come before res_path changes, because the old model is released under its old path.
  ReleaseModel();
  res_path = path;
  if (!path.empty()) ResMgr::Inst().Load(ABType::Prefab, path, {this, &SceneTeleport::callback});
}

void SceneTeleport::callback(const std::string&, const Any& resource) {
  o = As<Node>(resource);
  if (!o) return;
  o->SetParent(m_transform);
  // Position and rotation are reset relative to the teleporter, but the model keeps its own scale.
  o->SetLocal(kZero, kNoRotation, o->LocalScale());
  Utility::SetLayer(o, Layer::kActor);
}

void SceneTeleport::ReleaseModel() {
  if (res_path.empty()) return;
  if (o) {
    ResMgr::Inst().UnLoad(res_path, o);
  } else {
    // There is no model to hand back, so the request is named instead, by the type, path and
    // callback that loadPath gave.
    ResMgr::Inst().UnLoad(ABType::Prefab, res_path, {this, &SceneTeleport::callback});
  }
  res_path.clear();
}

bool SceneTeleport::Reaches(Vec3 v) const {
  if (tconf && tconf->conf->isTeleport == 0) return false;
  const float distance = Length(Flat(v - pos));
  // The edge is excluded: with an area of 4, a distance of 3.9 reaches and 4.0 does not.
  return distance <= kSightDistance && distance < area;
}

SceneTeleport::Fired SceneTeleport::isNear(Vec3 v) {
  // Returns before SetActive, so distance does not change the visibility of a teleporter whose row
  // has isTeleport 0.
  if (tconf && tconf->conf->isTeleport == 0) return Fired::No;
  const float distance = Length(Flat(v - pos));
  m_transform->SetActive(distance <= kSightDistance);
  // The sight distance also caps the circle: with an area of 60, a player 55 away does not set it
  // off.
  if (distance > kSightDistance || distance >= area) return Fired::No;

  if (tconf) {
    SceneMgr::Inst().TrytoByTele(tconf->conf->teleportID);
    return Fired::ToMap;
  }
  if (toPos.IsEmpty()) {
    Log::Error("Not a valid teleporter");
    return Fired::No;
  }
  SceneMgr::Inst().TrySendToChange(toPos[Random::Range(0, toPos.Count())]);
  return Fired::ToPoint;
}

void SceneTeleport::updateLabel() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (camera && m_label && m_label->IsActiveInHierarchy()) m_label->SetRotation(camera->GetNode()->LocalRotation());
}

void SceneTeleport::Destroy() {
  // The model goes first: it is a child of m_transform and would otherwise be destroyed together
  // with it.
  ReleaseModel();
  if (m_transform) m_transform->Destroy();
}

}  // namespace kelm
