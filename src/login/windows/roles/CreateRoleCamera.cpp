/*
 * Switches between the loaded scenes that stand behind the figure and moves their camera.
 * InitData() must run first, as it records a part for each loaded scene, and SetType() then picks
 * one of them and fills uCamera. SetCameraAnchor() either puts the camera home at once or leaves
 * the work to LateUpdate(), which hangs it on a bone after a few frames or glides it home.
 * execEffect() runs the effects and the sound of the entrance beside this.
 */
#include "login/windows/roles/CreateRoleCamera.h"

#include "base/Format.h"
#include "core/Log.h"
#include "core/motion/Transitions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "resources/ResMgr.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/actors/RoleVocation.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ResAnchor.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr int kEffectWeight = 2;    // In the progress of the scene's load.
constexpr int kFramesToAttach = 3;  // A new figure's bones take these to get into their pose.
constexpr Vec3 kOnBone{0, 180, 0};  // The bone points away from the figure.
constexpr float kGlideSeconds = 0.6f;
constexpr float kSameAngle = 0.1f;

struct Entrance {
  uint32_t profession;
  uint32_t sex;
  int sound;
  std::optional<enumResAnchor> secondEffect;  // Where it hangs. The first stands on the role stand.
};

// A pair without a row, such as {5, 1}, gets no effects, and execEffect() then only stops the last
// sound. The 9 rows give 13 effect paths, since 4 of them name a second anchor.
constexpr Entrance kEntrances[] = {
    {1, 1, 580130401, enumResAnchor::body},
    {1, 2, 580130402, {}},
    {2, 1, 580130403, {}},
    {2, 2, 580130404, {}},
    {3, 1, 580130405, enumResAnchor::body},
    {3, 2, 580130406, enumResAnchor::body},
    {4, 1, 580130407, {}},
    {4, 2, 580130408, {}},
    {5, 2, 580130410, enumResAnchor::wuqi},
};

struct EntranceEffect {
  std::string path;
  std::optional<enumResAnchor> anchor;
};

// Row {1, 1} gives a path that ends in "create_01_m_0" for the stand, and the same path with "_1"
// added for the body anchor. Preloading and playing both take their paths from here, so they
// cannot drift apart.
List<EntranceEffect> EffectsOf(const Entrance& entrance) {
  const std::string path = Format("Effect/Player/Create/Efx_clothing_create_{0:D2}_{1}_0", entrance.profession,
                                  entrance.sex == 1 ? "m" : "w");
  List<EntranceEffect> effects;
  effects.Add({path, {}});
  if (entrance.secondEffect) effects.Add({path + "_1", entrance.secondEffect});
  return effects;
}

List<std::string> AllEffectPaths() {
  List<std::string> paths;
  for (const Entrance& entrance : kEntrances) {
    for (const EntranceEffect& effect : EffectsOf(entrance)) paths.Add(effect.path);
  }
  return paths;
}

std::optional<Entrance> EntranceOf(const Property& figure) {
  for (const Entrance& entrance : kEntrances) {
    if (entrance.profession == figure.prof() && entrance.sex == figure.sex()) return entrance;
  }
  return std::nullopt;
}

// The result is an index into m_parts, so it counts on the order in which Scene::All() listed the
// scenes. SetType() falls back to part 0 if there is no such part.
int PartOf(RoleVocation profession) {
  if (profession == RoleVocation::Assassin || profession == RoleVocation::Shooter) return 0;
  return profession == RoleVocation::Minister ? 2 : 1;
}

Ref<Node> CreateKeptNode(std::string name) {
  const Ref<Node> node = Node::Create(std::move(name));
  node->KeepAcrossScenes();
  return node;
}

// Preloading is done for the cache and not for a node in the scene, so the copy that a load hands
// over is destroyed.
void DropCopy(const std::string&, const Any& resource) {
  if (const Ref<Node> copy = As<Node>(resource)) copy->Destroy();
}

Ref<CreateRoleCamera> g_instance;

}  // namespace

COMPONENT(CreateRoleCamera, Component);

Ref<CreateRoleCamera> CreateRoleCamera::get() {
  if (!g_instance) g_instance = CreateKeptNode("CreateRoleCamera")->AddComponent<CreateRoleCamera>();
  return g_instance;
}

void CreateRoleCamera::destroyInst() {
  if (g_instance) g_instance->GetNode()->Destroy();
}

void CreateRoleCamera::OnDestroyed() {
  clearEffects();
  for (const Part& part : m_parts) {
    if (part.camera) part.camera->Destroy();
  }
  removeCache();
}

void CreateRoleCamera::InitData() {
  m_parts.Clear();
  sceneIndex = 0;
  for (const Ref<Scene>& scene : Scene::All()) {
    const bool isFirst = m_parts.IsEmpty();
    m_parts.Add(ReadPart(scene));
    ShowPart(m_parts[m_parts.Count() - 1], isFirst);
  }
  Log::Info("CreateRoleCamera init success");
  loadCache();
}

CreateRoleCamera::Part CreateRoleCamera::ReadPart(const Ref<Scene>& scene) {
  Part part;
  part.scene = scene;
  for (const Ref<Node>& root : scene->Roots()) {
    if (root->Name() == "Camera") part.camera = root;
    if (root->Name() == "rolestand") part.stand = root;
    if (root->Name() == "_root") part.scenery = root;
  }
  // This must be read before the camera is moved, because every way home ends at this pose.
  if (part.camera) part.cameraHome = {part.camera->Position(), part.camera->Euler()};
  return part;
}

void CreateRoleCamera::ShowPart(const Part& part, bool shown) {
  for (const Ref<Node>& node : {part.camera, part.stand, part.scenery}) {
    if (node) node->SetActive(shown);
  }
}

void CreateRoleCamera::loadCache() {
  if (!std::exchange(isloadCache, true)) docache(true);
}

void CreateRoleCamera::docache(bool registerProgress) {
  for (const std::string& path : AllEffectPaths()) {
    // A path that already has load data is neither requested again nor counted in the progress.
    if (ResMgr::Inst().getLoadData(path)) continue;
    if (registerProgress) ResLoadLsnMgr::Inst().AddResPath(path, kEffectWeight);
    ResMgr::Inst().Load(ABType::Prefab, path, &DropCopy);
  }
}

void CreateRoleCamera::removeCache() {
  for (const std::string& path : AllEffectPaths()) ResMgr::Inst().cacheMgr.removeCache(path);
}

void CreateRoleCamera::SetType(int profession) {
  // This still uses the old sceneIndex, so the camera that is left behind comes off its bone and
  // returns to its own home. The second call below does the same for the new camera.
  SetCameraAnchor(nullptr, false);
  sceneIndex = PartOf(static_cast<RoleVocation>(profession));
  if (!m_parts.HasIndex(sceneIndex)) sceneIndex = 0;
  for (int i = 0; i < m_parts.Count(); ++i) ShowPart(m_parts[i], i == sceneIndex);

  const Part& part = m_parts[sceneIndex];
  part.scene->MakeActive();
  uCamera = part.camera;
  if (uCamera) SceneCameraMgr::Inst().SetCamera(uCamera->GetComponent<Camera>());
  SetCameraAnchor(nullptr, false);
  PlaySound(0);
}

void CreateRoleCamera::SetCameraAnchor(const Ref<Actor>& actor, bool glide) {
  if (!uCamera) return;
  // This also drops a bone that is still waiting. If the actor has no "camera" anchor, the camera
  // goes home at once, even when `glide` is true.
  cameraParentTransform = actor ? actor->GetAnchorTransformLoad0("camera") : nullptr;
  updatecameraIndex = 0;
  if (cameraParentTransform) {
    needtween = false;
    return;
  }

  const bool glidesHome = glide && !actor;
  // RoleCreateMainUI repeats its request for the glide at each fixed step until the figure may be
  // turned. The first request takes the camera off the bone, so the later ones find no parent and
  // end here. Without this they would keep setting _time back to 0, and the glide would not
  // finish.
  if (glidesHome && !uCamera->Parent()) return;
  const Pose home = m_parts[sceneIndex].cameraHome;
  uCamera->SetParent(nullptr, Keep::World);
  needtween = glidesHome;
  if (glidesHome) {
    m_glideFrom = {uCamera->Position(), uCamera->Euler()};
    m_glideTo = {home.position, getVector3(home.angles, m_glideFrom.angles)};
    _time = 0;
  } else {
    PlaceCamera(home);
  }
}

void CreateRoleCamera::PlaceCamera(const Pose& pose) {
  uCamera->SetPosition(pose.position);
  uCamera->SetEuler(pose.angles);
}

void CreateRoleCamera::LateUpdate() {
  if (!uCamera) return;
  // The two exclude each other: a found bone ends the glide, and a glide starts only when no bone
  // is waiting.
  if (cameraParentTransform) AttachWhenDue();
  if (needtween) Glide();
}

void CreateRoleCamera::AttachWhenDue() {
  // The count is compared before it grows: the first three calls see 0, 1 and 2 and return, and
  // the fourth attaches the camera.
  if (updatecameraIndex++ < kFramesToAttach) return;
  uCamera->SetParent(std::exchange(cameraParentTransform, nullptr));
  // CameraCtrolCreateActor takes a local position of zero as the sign that the camera is on a
  // bone, so an offset here would break its test.
  uCamera->SetLocalPosition(kZero);
  uCamera->SetLocalEuler(kOnBone);
}

void CreateRoleCamera::Glide() {
  // The cap makes the last step land exactly on the home pose, and the comparison below then ends
  // the glide.
  _time = std::min(_time + Clock::DeltaTime(), kGlideSeconds);
  const float ratio = Transitions::cubic_easeInOut(_time, 0, 1, kGlideSeconds);
  PlaceCamera(
      {Lerp(m_glideFrom.position, m_glideTo.position, ratio), Lerp(m_glideFrom.angles, m_glideTo.angles, ratio)});
  needtween = _time < kGlideSeconds;
}

// Works on the difference modulo 360, which has the sign of n - r. With n = 350 and r = 10, apart
// is 340, so rs is first 10 and then 370, only 20 degrees from n. With n = 10 and r = 350, apart
// is -340, and rs goes from 350 to -10.
bool CreateRoleCamera::getResNum(float n, float r, float dis, float& rs) {
  const float apart = std::fmod(n - r, 360.0f);
  if (std::abs(apart) < dis) {
    rs = n;
    return false;
  }
  rs = n - apart;
  if (apart < -180) rs -= 360;
  if (apart > 180) rs += 360;
  return true;
}

Vec3 CreateRoleCamera::getVector3(Vec3 v, Vec3 s) {
  for (int axis = 0; axis < 3; ++axis) getResNum(s[axis], v[axis], kSameAngle, v[axis]);
  return v;
}

void CreateRoleCamera::FitRoleStand(const Ref<Actor>& actor) const { actor->set_pos(GetRoleStand()); }

Vec3 CreateRoleCamera::GetRoleStand() const {
  const Ref<Node> stand = m_parts.GetOr(sceneIndex).stand;
  return stand ? stand->Position() : kZero;
}

// Needs a current part, since the first effect hangs on its stand. Each effect has its own loader
// on one shared node, so clearEffects() ends them all by destroying that node.
void CreateRoleCamera::execEffect(const Ref<Actor>& actor) {
  clearEffects();
  const std::optional<Entrance> entrance = EntranceOf(*actor->GetProperty());
  PlaySound(entrance ? entrance->sound : 0);
  if (!entrance) return;

  for (const EntranceEffect& effect : EffectsOf(*entrance)) {
    const Ref<CommonLoaderScript> loader = scriptEffect()->AddComponent<CommonLoaderScript>();
    loader->unloadDestroy = true;
    loader->loadFast = true;
    // A figure that lacks the anchor answers with itself, and it is on the stand too.
    loader->grid =
        effect.anchor ? actor->GetAnchorTransForm(static_cast<int>(*effect.anchor)) : m_parts[sceneIndex].stand;
    loader->Load(effect.path);
  }
}

void CreateRoleCamera::clearEffects() {
  if (_scriptEffect) _scriptEffect->Destroy();
}

Ref<Node> CreateRoleCamera::scriptEffect() {
  if (!_scriptEffect) _scriptEffect = CreateKeptNode("scriptEffect");
  return _scriptEffect;
}

// With 0, this only stops the last one.
void CreateRoleCamera::PlaySound(int soundId) {
  AudioMgr::Inst().PlayAudioUI(soundId, std::exchange(audioId, soundId));
}

}  // namespace kelm
