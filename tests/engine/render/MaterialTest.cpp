/*
 * Follows materials, shaders and meshes from their text or corners to the pixels they draw and the
 * GL objects they hold. Some tests only parse or load, some draw squares on a flat stage and read
 * single pixels, and some ask GL directly about programs and buffers. Failure takes two forms:
 * parsing text or setting geometry directly throws a Fault, while loading a file or compiling
 * while drawing logs one error and falls back to the placeholder. The drawing tests change a
 * material or mesh after it was drawn and read again, so a stale copy on the device would show.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <fstream>

#include "base/Fault.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gpu/GpuProgram.h"
#include "engine/scene/Asset.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/render/Props.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

using namespace props;
using testing::HasSubstr;
using testing::ThrowsMessage;

// This must match what the placeholder shader draws; no other expected colour in the tests that
// use it is magenta.
constexpr Color kPlaceholderColor{1, 0, 1};

TEST(Material, ARendererCopiesItOnlyOnce) {
  const Ptr<Material> shared = Tinted(StandardShader::kLit, kRed);
  shared->SetQueue(RenderQueue::kTransparent);
  shared->SetName("Stone");
  const auto cube = Shape(Mesh::Cube(), shared, kZero, kOne);
  const List<Ptr<Material>> defaults = cube->OwnMaterials();
  EXPECT_EQ(defaults[0]->GetColor("_Color"), kRed);
  // The renderer now holds a copy, so the change to blue must not reach the shared material. The
  // copy keeps the queue and the name as well.
  defaults[0]->SetColor("_Color", kBlue);
  EXPECT_EQ(shared->GetColor("_Color"), kRed);
  EXPECT_EQ(defaults[0]->Queue(), RenderQueue::kTransparent);
  EXPECT_EQ(defaults[0]->Name(), "Stone");

  cube->SetMaterial(shared);
  EXPECT_NE(cube->OwnMaterial(), shared);
  // These are the copies made earlier for this renderer. Given back to it, they are known as its
  // own and not copied a second time.
  cube->SetMaterials(defaults);
  EXPECT_EQ(cube->OwnMaterial(), defaults[0]);
}

TEST(Material, KeepsItsValuesAcrossAChangeOfShader) {
  const Ptr<Material> material = Tinted(StandardShader::kUnlit, kRed);
  material->SetTextureOffset({0.5f, 0});
  material->SetTextureScale({2, 3});
  // Which properties exist depends on the shader, not on the values set. The emission colour
  // appears with the lit shader and starts at that shader's default.
  EXPECT_FALSE(material->HasProperty("_EmissionColor"));
  material->SetShader(Shader::Find(StandardShader::kLit));
  EXPECT_TRUE(material->HasProperty("_EmissionColor"));
  EXPECT_EQ(material->GetColor("_EmissionColor"), kBlack);
  EXPECT_EQ(material->GetColor("_Color"), kRed);
  EXPECT_EQ(material->TextureOffset(), Vec2(0.5f, 0));
}

TEST(Shader, ABrokenTextIsNamedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"@name A\n@blend soft", "line 2: unknown choice"},
      {"@name A\n\n@color _C 1 1 1", "line 3: the line ends too early"},
      {"@float _F one", "line 1: \"one\" is not a number"},
      {"@float _F 1.5x", "line 1: \"1.5x\" is not a number"},
      {"@shiny", "line 1: unknown directive"},
      {"@name A\n@pass", "line 2: a pass has no @fragment"},
      {"@name A", "line 1: the shader has no @fragment"},
      {"@name A B\n@fragment\nvec4 Shade() { return vec4(1.0); }", "line 1: unexpected \"B\""},
      {"@name A\n@queue later", "line 2: \"later\" is not a number"},
      {"", "line 0: the shader has no @name"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { Shader::Parse(text, "a.shader"); }, testing::ThrowsMessage<Fault>(testing::HasSubstr(complaint)));
  }
}

// A shader is found by the name it declares, the one read last of that name; a built-in one is made once.
TEST(Shader, IsFoundByTheNameItDeclares) {
  const Ptr<Shader> first = Shader::Parse("@name Found\n@fragment\nvec4 Shade() { return vec4(1.0); }", "a.shader");
  EXPECT_EQ(Shader::Find("Found"), first);
  const Ptr<Shader> second = Shader::Parse("@name Found\n@fragment\nvec4 Shade() { return vec4(0.5); }", "b.shader");
  EXPECT_EQ(Shader::Find("Found"), second);
  EXPECT_EQ(Shader::Find(StandardShader::kLit), Shader::Find(StandardShader::kLit));
  // An unknown name gives an empty pointer and does not throw, so a caller has to test the result.
  EXPECT_FALSE(Shader::Find("Nonesuch"));
}

// The matrices go to whichever of them a program uses, wherever the driver put each: a program that uses one alone
// has it at the first place.
TEST(Shader, AProgramGetsEachMatrixItUsesWhereverItLies) {
  // The screen comes first because the GL calls below need a current context.
  OffScreen screen{16, 16};
  // The three matrices all differ, so one sent to another's place would be noticed.
  const Mat4 viewProjection = glm::translate(Mat4(1), {1, 2, 3});
  const Mat4 shadow = glm::scale(Mat4(1), {4, 5, 6});
  const Mat4 projector = glm::translate(Mat4(1), {-7, 8, -9});
  const std::pair<const char*, const Mat4*> matrices[] = {
      {"u_viewProjection", &viewProjection}, {"u_toShadowMap", &shadow}, {"u_toProjector", &projector}};
  const char* fragment =
      "#version 300 es\nprecision highp float;\nout vec4 o_color;\nvoid main() { o_color = vec4(1.0); }\n";
  const auto check = [&](const std::string& vertex, std::initializer_list<const char*> used) {
    GpuProgram program(vertex, fragment);
    // The program has to be in use before its matrices are set, and that also lets its handle be
    // read back from GL, as the class is not asked for it here.
    program.Use({});
    program.SetMatrices(viewProjection, shadow, projector);
    GLint handle = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &handle);
    for (const auto& [name, matrix] : matrices) {
      // A uniform the program lacks has no location, so there is nothing to read back.
      if (std::find(used.begin(), used.end(), std::string_view(name)) == used.end()) continue;
      const GLint location = glGetUniformLocation(handle, name);
      Mat4 seen(0);
      // GL writes sixteen floats column by column, which is how the matrix lies in memory, so the
      // address of its first element is enough.
      glGetUniformfv(handle, location, &seen[0].x);
      EXPECT_EQ(seen, *matrix) << name << " at " << location << " of " << vertex;
    }
  };
  for (const auto& [name, matrix] : matrices) {
    check(fmt::format("#version 300 es\nuniform mat4 {0};\nin vec4 a_position;\n"
                      "void main() {{ gl_Position = {0} * a_position; }}\n",
                      name),
          {name});
  }
  // All three are used together here, declared in the reverse of the table's order. Multiplying
  // them into the position keeps the linker from dropping one.
  check(
      "#version 300 es\nuniform mat4 u_toProjector;\nuniform mat4 u_toShadowMap;\nuniform mat4 u_viewProjection;\n"
      "in vec4 a_position;\n"
      "void main() { gl_Position = u_viewProjection * u_toShadowMap * u_toProjector * a_position; }\n",
      {"u_viewProjection", "u_toShadowMap", "u_toProjector"});
}

// A program's stages go with it, and it with its owner; stages that do not link are refused with the linker's reason.
TEST(Shader, AProgramLeavesNothingOfItselfBehind) {
  OffScreen screen{16, 16};
  const char* vertex =
      "#version 300 es\nin vec4 a_position;\nout vec2 v_x;\nvoid main() { v_x = a_position.xy; gl_Position = "
      "a_position; }\n";
  const char* fragment =
      "#version 300 es\nprecision highp float;\nin vec2 v_x;\nout vec4 o_color;\nvoid main() { o_color = vec4(v_x, "
      "0.0, 1.0); }\n";
  auto program = std::make_unique<GpuProgram>(vertex, fragment);
  program->Use({});
  GLint handle = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &handle);
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(handle, stages.size(), &count, stages.data());
  ASSERT_EQ(count, 2);
  // A stage marked for deletion lives on while it is attached and goes when its program does, so
  // the mark is all there is to check at this point.
  for (const GLuint stage : stages) {
    GLint going = GL_FALSE;
    glGetShaderiv(stage, GL_DELETE_STATUS, &going);
    EXPECT_TRUE(going) << "a stage goes with its program";
  }
  // GL keeps a deleted program alive while it is current, so it must be put out of use first or
  // the handle would still count as a program.
  glUseProgram(0);
  program = nullptr;
  EXPECT_FALSE(glIsProgram(handle));

  // Each stage compiles alone, but v_x leaves one as a vec2 and enters the other as a vec3, so
  // only linking can fail.
  const char* otherFragment =
      "#version 300 es\nprecision highp float;\nin vec3 v_x;\nout vec4 o_color;\nvoid main() { o_color = vec4(v_x, "
      "1.0); }\n";
  EXPECT_THAT([&] { GpuProgram(vertex, otherFragment); }, ThrowsMessage<Fault>(HasSubstr("v_x")));
}

TEST(Material, ABrokenOrMissingFileGivesOneErrorAndThePlaceholder) {
  const std::pair<const char*, const char*> files[] = {
      {"cut.material", "<material shader="},
      {"typo.material", R"(<material shader="Lit" _Colour="#ffffff"/>)"},
      {"words.material", R"(<material shader="Lit" _Color="1 2x"/>)"},
      {"five.material", R"(<material shader="Lit" _Color="1 1 1 1 1"/>)"},
      {"blank.material", R"(<material shader="Lit" _Color=" "/>)"},
      {"orphan.material", R"(<material shader="bad" _Color="1"/>)"},
      {"bad.shader", "@oops"},
  };
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the folder is mounted.
  for (const auto& [name, contents] : files) std::ofstream(ScratchFolder() / name) << contents;
  Assets::Mount(New<FolderSource>(ScratchFolder()));
  // The culprit is the file at fault, not always the one asked for: the orphan is well formed, but
  // the shader it names cannot be read. The last path has no file at all.
  const std::pair<const char*, const char*> cases[] = {
      {"cut", "cut.material"},     {"typo", "typo.material"}, {"words", "words.material"}, {"five", "five.material"},
      {"blank", "blank.material"}, {"orphan", "bad.shader"},  {"absent", "absent"},
  };
  for (const auto& [path, culprit] : cases) {
    EXPECT_EQ(Assets::Load<Material>(path)->GetShader(), Shader::Placeholder());
    // Matching a single element means exactly one error for each load. Taking the errors also
    // clears them, so no case sees those of the case before.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(culprit)));
  }
}

// Besides its shader, a material file may set the draw queue, keywords, values and which pictures repeat.
TEST(Material, AFileSetsItsQueueKeywordsValuesAndRepeatedPictures) {
  const std::vector<uint8_t> picture = Texture(2, 2).EncodePng();
  std::ofstream(ScratchFolder() / "tile.png") << std::string(picture.begin(), picture.end());
  std::ofstream(ScratchFolder() / "floor.material")
      << R"(<material shader="Lit" queue="2450" keywords="WET  GLOW" _Color="#ff0000" _MainTex="tile" repeat="_MainTex"/>)";
  std::ofstream(ScratchFolder() / "glass.material") << R"(<material shader="Lit" _Color="0.5 0.25 0 0.75"/>)";
  Assets::Mount(New<FolderSource>(ScratchFolder()));

  const Ptr<Material> floor = Assets::Load<Material>("floor");
  EXPECT_EQ(floor->Queue(), 2450);
  EXPECT_TRUE(floor->IsKeywordOn("WET"));
  EXPECT_TRUE(floor->IsKeywordOn("GLOW"));
  EXPECT_FALSE(floor->IsKeywordOn("DRY"));
  EXPECT_EQ(*floor->FindVector("_Color"), Vec4(1, 0, 0, 1));
  const Vec4* glass = Assets::Load<Material>("glass")->FindVector("_Color");
  ASSERT_TRUE(glass) << "four numbers";
  EXPECT_EQ(*glass, Vec4(0.5f, 0.25f, 0, 0.75f));
  // The material holds the same texture object that a load by path gives, so the repeat set by the
  // material file is seen by every other user of that picture.
  const Ptr<Texture> tile = floor->GetTexture("_MainTex");
  ASSERT_EQ(tile, Assets::Load<Texture>("tile"));
  EXPECT_EQ(tile->Wrap(), TextureWrap::Repeat);
  EXPECT_TRUE(tile->HasMipmaps());
}

TEST_F(FlatStage, AShaderThatDoesNotCompileIsLoggedOnceAndDrawsThePlaceholder) {
  Square(FromCode("@name Bad\n@fragment\nvec4 Shade() {\n  return nonsense;\n}"), {50, 50, 0}, 20);
  EXPECT_THAT(At(50, 50), IsColor(kPlaceholderColor));
  // The second reading draws with the broken shader again, yet only one error may be in the log
  // afterwards.
  EXPECT_THAT(At(50, 50), IsColor(kPlaceholderColor));
  // The 4 is the line within the shader's own text, where the return stands, so an error leads
  // back to the file as it was written.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("test.shader: 0:4.*nonsense")));

  // So does a material of a shader that is not there.
  Square(Material::Create("Nonesuch"), {50, 50, 0}, 20);
  // The error is there as soon as the material is made, before anything is drawn with it.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("There is no shader named Nonesuch")));
  EXPECT_THAT(At(50, 50), IsColor(kPlaceholderColor));
}

TEST_F(FlatStage, KeywordsAndValuesComeFromTheMaterialOrElseTheGlobalOnes) {
  const Ptr<Material> material = FromCode(R"(@name Probe
@keywords ON
@fragment
uniform float _level;
vec4 Shade() {
#ifdef ON
  return vec4(_level, 1.0, 0.0, 1.0);
#else
  return vec4(_level, 0.0, 0.0, 1.0);
#endif
})");
  Square(material, {50, 50, 0}, 20);
  ShaderValues::Global().SetFloat("_level", 1);
  // The material has no level of its own yet, so the global 1 is used; once it sets 0.5, that wins
  // over the global value.
  EXPECT_THAT(At(50, 50), IsColor({1, 0, 0}));
  material->SetKeyword("ON", true);
  material->SetFloat("_level", 0.5f);
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 1, 0}));
  material->SetKeyword("ON", false);
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 0, 0}));
  // Keywords differ from values: the material has this one off, and the global one still turns it
  // on. Either is enough.
  ShaderValues::Global().SetKeyword("ON", true);
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 1, 0}));
}

// Each of a shader's keywords, as many as it may have, picks a variant of its own.
TEST_F(FlatStage, EveryKeywordOfAFullListHasItsOwnVariant) {
  std::string keywords;
  // Each name brings its own leading space, so the list can follow @keywords directly.
  for (int i = 0; i < 32; ++i) keywords += fmt::format(" K{}", i);
  const Ptr<Material> material = FromCode("@name Probe\n@keywords" + keywords + R"(
@fragment
vec4 Shade() {
  vec4 color = vec4(0.0, 0.0, 0.0, 1.0);
#ifdef K0
  color.r = 1.0;
#endif
#ifdef K31
  color.g = 1.0;
#endif
  return color;
})");
  Square(material, {50, 50, 0}, 20);
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
  // The first and the last of the 32 are tried, each alone, so a variant mixed up at either end of
  // the list would show the wrong channel.
  material->SetKeyword("K31", true);
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
  material->SetKeyword("K0", true);
  material->SetKeyword("K31", false);
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  // One name more makes 33, and the fault names the line that holds the list.
  EXPECT_THAT([&] { Shader::Parse("@name A\n@keywords K32" + keywords, "a.shader"); },
              ThrowsMessage<Fault>(HasSubstr("line 2: too many keywords")));
}

// A pass multiplies what is there, hides the faces that its culling names, or draws only behind what is drawn.
TEST_F(FlatStage, APassBlendsCullsAndTestsDepthAsItSays) {
  // The settings become directive lines ahead of the fragment code. The doubled braces are the
  // formatter's way of writing single ones.
  const auto probe = [](std::string_view settings, Color color) {
    return FromCode(fmt::format("@name Probe\n{}\n@fragment\nvec4 Shade() {{ return vec4({}, {}, {}, 0.5); }}",
                                settings, color.r, color.g, color.b));
  };
  Square(Tinted(StandardShader::kUnlit, kWhite), {25, 50, 10}, 20);
  const auto multiplied =
      Square(probe("@queue transparent\n@blend multiply\n@depth test", {1, 0.5f, 0}), {25, 50, 0}, 40);
  // The coloured square spans x 5 to 45 and the white one 15 to 35. At 25 white times the colour
  // gives the colour; at 8 the black background stays black.
  EXPECT_THAT(At(25, 50), IsColor({1, 0.5f, 0}));
  EXPECT_THAT(At(8, 50), IsColor(kBlack));
  multiplied->GetNode()->Destroy();

  const auto culled = Square(probe("@cull front", kGreen), {75, 50, 0}, 10);
  // The square faces the camera, so culling its front hides it. Turned by 180 degrees it shows its
  // back, which is drawn.
  EXPECT_THAT(At(75, 50), IsColor(kBlack));
  culled->GetNode()->SetRotation(FromEuler(0, 180, 0));
  EXPECT_THAT(At(75, 50), IsColor(kGreen));

  Square(probe("@queue transparent\n@depth behind", kBlue), {25, 50, 20}, 40);
  // The blue square lies at depth 20, behind the white one at 10, so it draws where the depth test
  // would normally refuse it. At 8 nothing stands in front, and it draws nothing.
  EXPECT_THAT(At(25, 50), IsColor(kBlue)) << "behind the white square";
  EXPECT_THAT(At(8, 50), IsColor(kBlack)) << "behind nothing";
}

// A pass may move its vertices and turn their normals in the world before they are drawn.
TEST_F(FlatStage, APassMayMoveItsVerticesInTheWorld) {
  Square(FromCode(R"(@name Moved
@vertex
void Displace(inout vec3 world, inout vec3 normal) {
  world.x += 30.0;
  normal = vec3(0.0, 1.0, 0.0);
}
@fragment
vec4 Shade() { return vec4(v_world.x / 100.0, v_normal.y, 0.0, 1.0); })"),
         {20, 50, 0}, 10);
  EXPECT_THAT(At(20, 50), IsColor(kBlack));
  // The square at 20 is moved by 30 and drawn around 50. Its red of 50 / 100 shows that the
  // fragment code sees the moved position, and its green that it sees the turned normal.
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 1, 0}, 0.02f));
}

// The mesh's own uv reaches a pass as it is, and the main one through the main texture's scale and offset.
TEST_F(FlatStage, AMeshsOwnUvAndTheMainUvReachAPass) {
  const Ptr<Material> material =
      FromCode("@name Uv\n@fragment\nvec4 Shade() { return vec4(v_uv.x, v_meshUv.x, 0.0, 1.0); }");
  material->SetTextureScale({0.5f, 1});
  material->SetTextureOffset({0.25f, 0});
  Square(material, {50, 50, 0}, 40);
  // The square spans 30 to 70, so pixel 40 is a quarter of the way across: 0.25 in the mesh's uv,
  // and 0.25 * 0.5 + 0.25 = 0.375 in the main one.
  EXPECT_THAT(At(40, 50), IsColor({0.375f, 0.25f, 0}, 0.02f));
}

// A pass knows where on the target it draws, where the eye is and the game's time; a blit, its source's texel size.
TEST_F(FlatStage, APassKnowsTheScreenTheEyeAndTheTime) {
  const auto probe = Square(
      FromCode("@name Probe\n@fragment\nvec4 Shade() { return vec4(ScreenUv(), u_eye.z / -200.0 + u_time, 1.0); }"),
      {50, 50, 0}, 100);
  // Coordinates are taken at the pixel's centre, 25.5 of 100 across. The blue is 0.5 from an eye
  // at z -100 with the time at 0, and the step below adds its 0.25.
  EXPECT_THAT(At(25, 75), IsColor({0.255f, 0.755f, 0.5f}, 0.01f));
  FrameLoop::Step(0.25f);
  EXPECT_THAT(At(25, 75), IsColor({0.255f, 0.755f, 0.75f}, 0.01f));
  probe->GetNode()->Destroy();

  const Ptr<Material> texels = FromCode(
      "@name Texels\n@fragment\nvec4 Shade() { return vec4(_MainTex_TexelSize.xy * 4.0, _MainTex_TexelSize.zw / 16.0); "
      "}");
  const auto target = New<RenderTarget>(4, 4);
  Graphics::Blit(New<Texture>(8, 16), target, texels);
  // The source is 8 by 16: 4 / 8 and 4 / 16 give the first two channels, 8 / 16 and 16 / 16 the
  // others. The 4 by 4 target would give different numbers.
  EXPECT_THAT(Graphics::Read(target)->GetPixel(1, 1), IsColor({0.5f, 0.25f, 0.5f, 1}, 0.01f));
}

// Values of each width reach a pass whole; one that nothing sets takes the shader's default, or else zero, and a
// picture that nothing sets is white.
TEST_F(FlatStage, AValueReachesAPassWholeOrTakesItsDefault) {
  const Ptr<Material> material = FromCode(R"(@name Widths
@float _default 0.25
@fragment
uniform float _one;
uniform vec2 _two;
uniform vec3 _three;
uniform vec4 _four;
uniform float _unset;
uniform sampler2D _Picture;
vec4 Shade() {
  bool whole = _two == vec2(0.1, 0.2) && _three == vec3(0.1, 0.2, 0.3) && _four == vec4(0.1, 0.2, 0.3, 0.4);
  return vec4(_one, whole ? 1.0 : 0.0, _default + _unset, 1.0) * texture(_Picture, vec2(0.5));
})");
  material->SetFloat("_one", 0.5f);
  // The material always stores four numbers, and a narrower uniform takes only the first ones. The
  // shader compares exactly, so a value that is cut short or shifted turns green to zero.
  material->SetVector("_two", {0.1f, 0.2f, 0.9f, 0.9f});
  material->SetVector("_three", {0.1f, 0.2f, 0.3f, 0.9f});
  material->SetVector("_four", {0.1f, 0.2f, 0.3f, 0.4f});
  Square(material, {50, 50, 0}, 20);
  // The blue is the default 0.25 plus zero for the value left unset, and the picture left unset
  // multiplies by white.
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 1, 0.25f}));
  material->SetTexture("_Picture", Texture::Solid(kGrey));
  EXPECT_THAT(At(50, 50), IsColor({0.25f, 0.5f, 0.125f}, 0.01f));
}

// A pass that writes no colour, drawn last, leaves the next frame's clear whole.
TEST_F(FlatStage, APassThatWritesNoColourLeavesTheNextClearWhole) {
  const auto red = Square(Tinted(StandardShader::kUnlit, kRed), {50, 50, 0}, 40);
  // In front of the red square and in the overlay queue, it is the last thing drawn. GL clears
  // obey the colour mask, so a mask left off would let the old picture survive the next clear.
  Square(FromCode("@name Hole\n@queue overlay\n@nocolor\n@fragment\nvec4 Shade() { return vec4(1.0); }"), {50, 50, -1},
         10);
  EXPECT_THAT(At(50, 50), IsColor(kRed)) << "it writes no colour";
  red->GetNode()->Destroy();
  // This pixel was inside the red square and outside the hole, so any red here is left over from
  // the frame before.
  EXPECT_THAT(At(40, 50), IsColor(kBlack));
}

// A mesh drawn once shows its later changes: a colour, new corners, or none at all.
TEST_F(FlatStage, AMeshShowsItsChangesAfterItWasDrawn) {
  const Ptr<Mesh> mesh = New<Mesh>();
  // The corners are copied into a mesh of its own, so the changes below do not touch the shared
  // quad.
  mesh->SetQuads(Mesh::Quad()->Vertices());
  Shape(mesh, Tinted(StandardShader::kUnlit, kWhite), {50, 50, 0}, {20, 20, 1});
  EXPECT_THAT(At(50, 50), IsColor(kWhite));
  mesh->SetColor(Color32(255, 0, 0, 255));
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  std::vector<Vertex> moved(mesh->Vertices().begin(), mesh->Vertices().end());
  // One unit in the mesh is 20 on the stage at this scale, so the square moves from 50 to 70.
  for (Vertex& corner : moved) corner.position.x += 1;
  mesh->SetQuads(moved);
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
  EXPECT_THAT(At(70, 50), IsColor(kRed));
  mesh->Clear();
  EXPECT_THAT(At(70, 50), IsColor(kBlack));
}

TEST_F(FlatStage, FurtherMaterialsDrawTheMeshAgain) {
  const auto square = Square({}, {50, 50, 0}, 20);
  // The mesh has a single part, so further materials draw it again on top. The empty slot is
  // passed over, and the additive blue over red makes magenta.
  square->SetMaterials({Tinted(StandardShader::kUnlit, kRed), {}, Tinted(StandardShader::kParticleAdditive, kBlue)});
  EXPECT_THAT(At(50, 50), IsColor({1, 0, 1}));
  square->SetMaterials({Tinted(StandardShader::kSpriteGrey, kGreen)});
  // Green weighs 0.59 in the usual formula for grey.
  EXPECT_THAT(At(50, 50), IsColor({0.59f, 0.59f, 0.59f}));
}

// A shape file names a built-in shape and loads as a mesh of its own with the same corners.
TEST(Mesh, AShapeFileLoadsTheShapeItNames) {
  MountSandboxAssets();
  for (const auto& [name, shape] : {std::pair<const char*, Ptr<Mesh>>("Shapes/Quad", Mesh::Quad()),
                                    {"Shapes/Cube", Mesh::Cube()},
                                    {"Shapes/Sphere", Mesh::Sphere()}}) {
    const Ptr<Mesh> loaded = Assets::Load<Mesh>(name);
    ASSERT_TRUE(loaded) << name;
    // A separate object, so changing a loaded shape leaves the built-in one as it was.
    EXPECT_NE(loaded, shape) << name;
    EXPECT_EQ(loaded->Vertices().size(), shape->Vertices().size()) << name;
    EXPECT_EQ(loaded->LocalBounds(), shape->LocalBounds()) << name;
  }
  // A shape file must hold exactly one known word: an unknown one, none and two are all refused.
  for (const char* words : {"pyramid", "", "quad cube"}) {
    EXPECT_THAT([&] { Assets::Decode({"Shapes/Other.shape", words}); },
                ThrowsMessage<Fault>(HasSubstr("a shape is a quad, a cube or a sphere")))
        << words;
  }
}

// The built-in shapes are closed up of whole quads, each face turned the way its normals point.
TEST(Mesh, TheBuiltInShapesAreWholeQuadsFacingOutwards) {
  const std::tuple<const char*, Ptr<Mesh>, size_t, Bounds> shapes[] = {
      {"quad", Mesh::Quad(), 4, Bounds{kZero, {1, 1, 0}}},
      {"cube", Mesh::Cube(), 6 * 4, Bounds{kZero, kOne}},
      {"sphere", Mesh::Sphere(), 24 * 12 * 4, Bounds{kZero, kOne}},
  };
  for (const auto& [name, mesh, corners, bounds] : shapes) {
    SCOPED_TRACE(name);
    const auto vertices = mesh->Vertices();
    const auto indices = mesh->Indices();
    ASSERT_EQ(vertices.size(), corners);
    ASSERT_EQ(indices.size(), corners / 4 * 6);
    EXPECT_TRUE(Approximately(mesh->LocalBounds().center, bounds.center));
    EXPECT_TRUE(Approximately(mesh->LocalBounds().size, bounds.size));
    for (const Vertex& vertex : vertices) {
      EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
      EXPECT_NEAR(Length(vertex.normal), 1, 1e-5f);
    }
    int faces = 0;
    int outwards = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vertex& a = vertices[indices[i]];
      const Vec3 face =
          Cross(vertices[indices[i + 1]].position - a.position, vertices[indices[i + 2]].position - a.position);
      // A quad at a pole has two corners in one place, so one of its triangles has no area and no
      // direction to compare.
      if (Length(face) < 1e-6f) continue;  // at a pole of the sphere
      ++faces;
      // Adding 1 or taking 1 away makes the sum reach the number of faces in size only if all of
      // them turn the same way. Either winding passes, a mixture does not.
      outwards += Dot(face, a.normal) < 0 ? 1 : -1;
    }
    EXPECT_EQ(std::abs(outwards), faces) << "every face turns one way";
  }
}

// Each bone's box holds only the vertices that it moves; a bone that a renderer has no node for stays with the
// renderer.
TEST(Mesh, EachBoneBoundsOnlyTheVerticesItMoves) {
  const auto mesh = New<Mesh>();
  mesh->SetQuads(Mesh::Cube()->Vertices());
  std::vector<VertexSkin> skin;
  for (const Vertex& vertex : mesh->Vertices()) {
    // The third bone is named by every vertex but carries no weight, which must not be enough to
    // give it a box.
    skin.push_back({.bones = {vertex.position.y > 0, 2, 2, 2}, .weights = {1, 0, 0, 0}});
  }
  // The limit itself is accepted, and one bone more is refused.
  EXPECT_NO_THROW(mesh->SetSkin(skin, std::vector<Mat4>(Mesh::kMaxBones, Mat4(1))));
  EXPECT_THROW(mesh->SetSkin(skin, std::vector<Mat4>(Mesh::kMaxBones + 1, Mat4(1))), Fault);
  mesh->SetSkin(skin, {Mat4(1), Mat4(1), Mat4(1)});
  const auto boxes = mesh->BoneBounds();
  ASSERT_EQ(boxes.size(), 3u);
  // All the corners of the lower half lie at one height, so the box is flat: its height is 0.
  EXPECT_EQ(boxes[0], (Bounds{{0, -0.5f, 0}, {1, 0, 1}}));
  EXPECT_EQ(boxes[1], (Bounds{{0, 0.5f, 0}, {1, 0, 1}}));
  EXPECT_FALSE(boxes[2]) << "a bone of no weight bounds nothing";

  const auto figure = Place<SkinnedMeshRenderer>({10, 0, 0});
  EXPECT_EQ(figure->WorldBounds(), (Bounds{{10, 0, 0}, kZero})) << "without a mesh";
  figure->SetMesh(New<Mesh>(std::vector<Vertex>(Mesh::Cube()->Vertices().begin(), Mesh::Cube()->Vertices().end()),
                            std::vector<uint32_t>(Mesh::Cube()->Indices().begin(), Mesh::Cube()->Indices().end())));
  EXPECT_EQ(figure->WorldBounds(), (Bounds{{10, 0, 0}, kOne})) << "with a mesh of no skin";
  figure->SetMesh(mesh);
  const Ref<Node> top = Node::Create("top");
  top->SetPosition({0, 3, 0});
  // Only the first bone gets a node; the other two have none and follow the renderer at x 10.
  figure->SetBones({top});
  // The lower corners move with the node to y 2.5 around x 0, and the upper ones stay at y 0.5
  // around x 10. Together they span x -0.5 to 10.5 and y 0.5 to 2.5, hence a centre of 5 and 1.5.
  EXPECT_EQ(figure->WorldBounds(), (Bounds{{5, 1.5f, 0}, {11, 2, 1}}))
      << "the lower half on the node, the upper on the renderer";

  mesh->SetQuads(Mesh::Quad()->Vertices());
  EXPECT_TRUE(mesh->Skin().empty() && mesh->BindPoses().empty() && mesh->BoneBounds().empty())
      << "new corners drop the skin";
  // Quads need corners in fours, so three are refused.
  EXPECT_THROW(mesh->SetQuads(std::span(Mesh::Quad()->Vertices()).first(3)), Fault);
}

// A mesh gives its buffers back to the device when it goes, that of its skin too.
TEST(Mesh, LeavesNoBufferBehind) {
  OffScreen screen{16, 16};
  auto mesh = std::make_unique<Mesh>();
  mesh->SetQuads(Mesh::Quad()->Vertices());
  mesh->SetSkin(std::vector<VertexSkin>(4), {Mat4(1)});
  // This creates the buffers and leaves the mesh's vertex array and its skin's buffer bound. The
  // queries below rely on that, so nothing that binds may come between.
  mesh->Gpu();
  GLint layout = 0;
  GLint indices = 0;
  GLint skin = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indices);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &skin);
  GLint vertices = 0;
  // The vertex buffer is no longer the bound one, so it is found through the first attribute,
  // which remembers the buffer it reads from.
  glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &vertices);
  // Each handle must be a real one and the two buffers distinct, or their absence later would
  // prove nothing.
  ASSERT_TRUE(layout && indices && skin && vertices && skin != vertices);
  mesh = nullptr;
  EXPECT_FALSE(glIsVertexArray(layout));
  for (const GLint buffer : {indices, skin, vertices}) EXPECT_FALSE(glIsBuffer(buffer)) << buffer;
}

TEST(Mesh, RefusesGeometryThatWouldReadOutsideIt) {
  Mesh mesh({{.position = {1, 0, 0}}, {.position = {1, 4, 0}}, {.position = {3, 0, 0}}}, {0, 1, 2});
  // In turn: an index 2 with only two vertices, a part that starts at index 3 where there are only
  // three indices, and a vertex tied to bone 1 where only bone 0 has a pose.
  EXPECT_THROW(mesh.SetGeometry({{}, {}}, {0, 1, 2}), Fault);
  EXPECT_THROW(mesh.SetGeometry({{}}, {0, 0, 0}, {{3, 3}}), Fault);
  EXPECT_THROW(mesh.SetSkin({{}, {}, {.bones = {1}}}, {Mat4(1)}), Fault);
  // The refused calls must leave the mesh as it was: the corners still span x 1 to 3 and y 0 to 4.
  EXPECT_EQ(mesh.LocalBounds(), (Bounds{{2, 2, 0}, {2, 4, 0}}));
  mesh.RecalculateNormals();
  // The first edge crossed with the second, (0, 4, 0) by (2, 0, 0), gives (0, 0, -8), which points
  // back along z.
  EXPECT_EQ(mesh.Vertices()[0].normal, kBack);
}

}  // namespace
}  // namespace kelm
