/*
 * Sets up just enough of the world to draw actors: resources, tables, a stage and the materials'
 * set-up. A test may build the glade, then dresses a figure, which fills in its property record,
 * and shows it, which runs frames while the model loads.
 */
#include "tests/support/FigureTest.h"

#include "core/time/GameTimer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Resources.h"
#include "tests/support/Tables.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/presentation/GameSpriteModule.h"
#include "world/presentation/Stage.h"
#include "world/presentation/materials/ActorBR.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

// Ticks the timers and the sprite module once a frame, since no client is there to do it.
struct Modules : Component {
  void Update() override {
    GameTimer::Inst().Update();
    GameSpriteModule::Inst().Update();
  }
};

struct Record : RemotePlayerProperty {
  uint32_t prof() const override { return profession; }

  uint32_t profession = 0;
};

}  // namespace

// The figure keeps the record, so the reference holds until the next call replaces it. Dress
// writes the looks through it.
Property& TestFigure::Become(uint32_t profession) {
  const auto record = New<Record>();
  record->profession = profession;
  m_property = record;
  return *record;
}

FigureTest::FigureTest() {
  // Resources come first, then tables, then the stage; the frames at the end let what these began
  // take effect.
  StartResources();
  LoadSandboxTables();
  Stage::debug<Modules>();
  SEIce::Init();
  ActorBR::Init({});
  RunFrames(10);
}

void FigureTest::BuildGlade(Vec3 eye) {
  const Ref<Node> sun = Node::Create("Sun");
  sun->SetLocalEuler({48, -35, 0});
  sun->AddComponent<Light>();

  const Ref<Node> camera = Node::Create("Camera");
  camera->SetPosition(eye);
  camera->LookAt(kUp);
  camera->AddComponent<Camera>()->fieldOfView = 35;

  const Ref<MeshRenderer> ground = Node::Create("Ground")->AddComponent<MeshRenderer>();
  // One unit high and centred at -0.5, the cube has its top at y = 0, where figures stand by
  // default.
  ground->GetNode()->SetLocal({0, -0.5f, 0}, kNoRotation, {80, 1, 80});
  ground->SetMesh(Mesh::Cube());
  ground->SetMaterial(Material::Create(StandardShader::kLit));
  ground->SharedMaterial()->SetColor("_Color", {0.36f, 0.5f, 0.28f, 1});
}

Ref<TestFigure> FigureTest::Dress(const std::string& kind, uint32_t profession, const std::string& weapon, Vec3 place) {
  // Ids count up from the initial 1000, so the first figure gets 1001 and no two in a test share
  // one.
  const Ref<TestFigure> figure = figures.Creat(++m_lastId);
  Stage::inst()->AddChild(figure);
  figure->m_enumSceneType = enumSceneSpriteType::REMOTEPLAYER;
  figure->SetShowType(enumActorShowType::SceneMap);
  figure->set_pos(place);
  figure->SetRotationNow(Vec3(0, 155, 0));
  figure->ToIdle();

  Property& look = figure->Become(profession);
  // The body and the cloth get the same path, as do the two weapon fields below. Nothing is made
  // visible until Show.
  look.resBody = look.f_cloth.res = "Model/player/" + kind;
  look.resWeapon = look.f_weapon.res = "Model/weapon/" + weapon;
  return figure;
}

void FigureTest::Show(const Ref<Actor>& figure) {
  figure->GetRes()->SetModelVisible(true);
  RunSeconds(1);
}

}  // namespace kelm
