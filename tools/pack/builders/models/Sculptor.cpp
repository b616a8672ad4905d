/*
 * Walks the element tree once and turns it into nodes, geometry and a template in XML. Enter gives
 * an element its own copy of the outer Scope, while m_model, m_settings, m_ground and m_salt are
 * shared by the whole walk. Solids pass through AddFace, which moves them into the space of the
 * node that MeshNode picks. Order matters: the rig's bones must be the first nodes, a ground must
 * come before what stands on it, and settings are read once the children have made their shapes.
 */
#include "tools/pack/builders/models/Sculptor.h"

#include <cctype>

#include "base/Text.h"
#include "tools/pack/builders/models/GltfWriter.h"

namespace kelm {
namespace {

constexpr char kPalettePath[] = "Model/Parts/Palette.part";
constexpr char kMainMeshName[] = "mesh";
// AllowOwn accepts these besides an element's own attributes, and DeclareColors must not take them
// for names of colours.
constexpr std::string_view kCommonAttributes = "at on turn scale bone color shade vary rough";
constexpr int kMaxDepth = 40;
constexpr int kMaxCount = 10000;
constexpr int kTriesPerScattered = 20;
constexpr float kClearOfPaths = 1.2f;

void AllowOwn(const XmlElement& element, std::string_view attributes) {
  element.AllowOnly(fmt::format("{} {}", kCommonAttributes, attributes));
}

// The fallback is checked too, so one below `least` makes the attribute required: AddRepeats
// passes 0 with a least of 1.
int GetCount(const XmlElement& element, std::string_view attribute, int fallback, int least, int most) {
  const int count = element.Get(attribute, fallback);
  if (count < least || count > most) element.Fail("{} must be from {} to {}", attribute, least, most);
  return count;
}

std::vector<Vec2> GetPoints(const XmlElement& element, std::string_view attribute, int least) {
  const auto points = element.Get<List<Vec2>>(attribute);
  if (points.Count() < least) element.Fail("{} needs at least {} points", attribute, least);
  return points.View();
}

Solids::Solid ReadSolid(const XmlElement& element) {
  if (element.Name() == "box") {
    AllowOwn(element, "size top bevel");
    return Solids::Box(element.Get<Vec3>("size"), element.Get("top", Vec2(1)), element.Get("bevel", 0.0f));
  }
  if (element.Name() == "ball") {
    AllowOwn(element, "size detail");
    // Each step of detail makes four faces of one: 20 at detail 0, 80 at 1, and 5120 at the limit
    // of 4.
    return Solids::Ball(element.Get<Vec3>("size"), GetCount(element, "detail", 1, 0, 4));
  }
  if (element.Name() == "rod") {
    AllowOwn(element, "from to radius sides");
    const Vec2 radii = element.Get<Vec2>("radius");
    const int sides = GetCount(element, "sides", 6, 3, 64);
    return Solids::Rod(element.Get("from", kZero), element.Get<Vec3>("to"), radii.x, radii.y, sides);
  }
  if (element.Name() == "lathe") {
    AllowOwn(element, "profile sides");
    return Solids::Lathe(GetPoints(element, "profile", 2), GetCount(element, "sides", 8, 3, 64));
  }
  if (element.Name() == "prism") {
    AllowOwn(element, "outline depth");
    return Solids::Prism(GetPoints(element, "outline", 3), element.Get<float>("depth"));
  }
  element.Fail("there is no shape <{}>", element.Name());
}

bool Mirrors(const Mat4& matrix) { return glm::determinant(matrix) < 0; }

// ReadModel looks for this exact text to find the geometries that need a search tree.
constexpr char kCollider[] = "<MeshCollider/>";

}  // namespace

Sculptor::Sculptor(ReadSource readSource) : m_readSource(std::move(readSource)) {}

ModelData Sculptor::Build(const XmlElement& description, ReadSource readSource) {
  Sculptor sculptor(std::move(readSource));
  sculptor.ReadModel(description);
  return std::move(sculptor.m_model);
}

void Sculptor::ReadModel(const XmlElement& description) {
  AllowOwn(description, "rig controller box layer with solid material");
  if (const auto palette = FindSource(kPalettePath)) {
    Scope scope;
    // m_palette is still empty here, so a palette colour can name another only if that one is
    // already in this scope.
    for (const XmlElement& colors : palette->Children()) DeclareColors(colors, scope);
    m_palette = scope.colors;
  }
  if (description.Has("rig")) {
    const auto rig = FindSource(description.Get<std::string>("rig") + ".rig");
    if (!rig) description.Fail("there is no such rig");
    m_rig = Rig(*rig);
    // The bones become nodes 0, 1, 2 and so on, so a bone's index is also its node's index. The
    // skin, Scope::bone and m_settings rely on this, so no node may be added earlier.
    m_model.nodes = m_rig.Nodes();
    auto& skin = m_model.skins.emplace_back();
    for (const Rig::Bone& bone : m_rig.Bones()) {
      const Mat4 toModel = Compose(bone.position, bone.axes, kOne);
      m_settings[skin.bones.size()].toModel = toModel;
      skin.bones.push_back(skin.bones.size());
      // The inverse takes a point from the model's space into that of the bone at rest.
      skin.bindPoses.push_back(glm::inverse(toModel));
    }
  }
  const Scope scope = Enter(description, {});
  AddChildren(description, scope);
  // This follows the children because a material and a solid need their shapes to exist, and it
  // precedes TemplateXml, which prints the settings.
  ReadSettings(description, scope);
  m_model.templateXml = TemplateXml();
  for (const auto& [node, settings] : m_settings) {
    if (settings.components.find(kCollider) == std::string::npos) continue;
    // Search trees wait until the walk is over, since AddFace may add to a geometry at any time
    // before that.
    PrepareSearchTree(m_model.geometries[*m_model.nodes[node].geometry]);
  }
}

std::optional<XmlElement> Sculptor::FindSource(const std::string& path) {
  // A missing file is kept as an empty entry, so a path is read once at most, however often a part
  // is used.
  const auto [entry, isNew] = m_sources.try_emplace(path);
  if (!isNew) return entry->second;
  if (auto text = m_readSource(path)) entry->second = XmlElement::Parse(std::move(*text), path);
  return entry->second;
}

Color Sculptor::ColorOf(const XmlElement& element, std::string_view attribute, const Scope& scope) const {
  const auto text = element.Get<std::string>(attribute);
  // Names declared around the element hide those of the palette, and only a word that is neither
  // is read as hex.
  if (scope.colors.contains(text)) return scope.colors.at(text);
  if (m_palette.contains(text)) return m_palette.at(text);
  const auto color = Color::FromHex(text);
  if (!color) element.Fail("{}: there is no colour \"{}\"", attribute, text);
  return *color;
}

// The outermost word counts, so that whoever uses a part can recolour it.
void Sculptor::DeclareColors(const XmlElement& element, Scope& scope) const {
  const auto reserved = Split(kCommonAttributes, ' ');
  for (const std::string& name : element.AttributeNames()) {
    if (name == "part" || std::ranges::count(reserved, name) > 0) continue;
    // try_emplace keeps a colour that is already there, but ColorOf runs first, so a bad value
    // fails even when it is overridden.
    scope.colors.try_emplace(name, ColorOf(element, name, scope));
  }
}

Vec3 Sculptor::OnGround(Vec3 point) const {
  return {point.x, m_ground ? m_ground->HeightAt({point.x, point.z}) : point.y, point.z};
}

Sculptor::Scope Sculptor::Enter(const XmlElement& element, Scope scope) const {
  if (++scope.depth > kMaxDepth) element.Fail("nested too deeply: does a part use itself?");
  // An `on` of "3 4" means x 3 and z 4 at height 0; `at` wins if both are given.
  const Vec2 place = element.Get("on", Vec2(0));
  const Vec3 position = element.Get("at", Vec3(place.x, 0, place.y));
  scope.toModel *= Compose(position, element.Get("turn", kNoRotation), element.Get("scale", kOne));
  // Column 3 is the translation. If there is a ground by now, its height replaces whatever height
  // the outer elements and `at` gave.
  if (element.Has("on")) scope.toModel[3] = Vec4(OnGround(scope.toModel[3]), 1);

  if (element.Has("bone")) {
    const std::string alias = ForSide(element.Get<std::string>("bone"), scope.side);
    scope.bone = m_rig.Find(alias);
    if (!scope.bone) element.Fail("there is no bone \"{}\"", alias);
  }
  if (element.Has("color")) scope.color = ColorOf(element, "color", scope);
  // Shade multiplies on the way down, so 0.5 inside 0.5 gives 0.25, while vary and rough replace
  // the outer value.
  scope.shade *= element.Get("shade", 1.0f);
  scope.vary = element.Get("vary", scope.vary);
  scope.rough = element.Get("rough", scope.rough);
  return scope;
}

void Sculptor::AddChildren(const XmlElement& element, Scope scope) {
  for (const XmlElement& child : element.Children()) {
    if (child.Name() == "colors") {
      // This changes the loop's own scope, so the colours hold for the siblings that follow, not
      // for those before, and end with the holder.
      DeclareColors(child, scope);
    } else {
      Add(child, scope);
    }
  }
}

void Sculptor::Add(const XmlElement& element, const Scope& outer) {
  const std::string_view kind = element.Name();
  // A capital letter marks a component. Its XML goes as it stands to the node around it, without
  // Enter, so that its attributes are not taken for places or colours.
  if (std::isupper(static_cast<unsigned char>(kind.front()))) {
    SettingsOf(outer).components += element.ToXml();
    return;
  }
  const Scope scope = Enter(element, outer);
  if (kind == "pair") return AddPair(element, scope);
  if (kind == "repeat") return AddRepeats(element, scope);
  if (kind == "scatter") return AddScattered(element, scope);
  if (kind == "use") return AddUsed(element, scope);
  if (kind == "node") return AddNode(element, scope);
  if (kind == "ground") return AddGround(element, scope);
  // Whatever is left must be a shape; ReadSolid fails on a name it does not know.
  if (kind != "group") return AddSolid(ReadSolid(element), scope);
  AllowOwn(element, "");
  AddChildren(element, scope);
}

void Sculptor::AddPair(const XmlElement& element, Scope scope) {
  AllowOwn(element, "");
  scope.side = Side::Right;
  AddChildren(element, scope);
  scope.side = Side::Left;
  // Negating the x axis mirrors the children about the pair's own middle plane. It also flips the
  // sign of the determinant, which is how AddFace knows to reverse the corners.
  scope.toModel[0] *= -1;
  AddChildren(element, scope);
}

void Sculptor::AddRepeats(const XmlElement& element, Scope scope) {
  AllowOwn(element, "count step spin");
  const Mat4 step = Compose(element.Get("step", kZero), element.Get("spin", kNoRotation), kOne);
  for (int left = GetCount(element, "count", 0, 1, kMaxCount); left > 0; --left) {
    AddChildren(element, scope);
    // The step is taken in the axes of the previous copy, so spins add up. A count of 3 with a
    // step of "1 0 0" gives x 0, 1 and 2; with a spin of 90 degrees about y as well, four copies
    // stand at the corners of a square.
    scope.toModel *= step;
  }
}

void Sculptor::AddScattered(const XmlElement& element, const Scope& scope) {
  AllowOwn(element, "count within sizes apart clear");
  const auto choices = element.Children();
  if (choices.empty()) element.Fail("there is nothing to scatter");
  const size_t count = GetCount(element, "count", 0, 1, kMaxCount);
  const Vec2 within = element.Get<Vec2>("within");
  const Vec2 sizes = element.Get("sizes", Vec2(1));
  const float apart = element.Get("apart", 0.0f);
  const float clear = element.Get("clear", kClearOfPaths);
  // Kept in a local because the shapes added below may raise m_salt too. A draw depends only on
  // this and the attempt, so the same description gives the same places.
  const int salt = ++m_salt;

  std::vector<Vec3> taken;
  // Refused places use up attempts, so a crowded area may end with fewer than `count` copies, and
  // that is no error.
  for (size_t attempt = 0; attempt < count * kTriesPerScattered && taken.size() < count; ++attempt) {
    const auto draw = [&](int which) { return Solids::NoiseAt(Vec3(attempt, which, 0), salt) / 2; };  // -0.5..0.5
    const Vec3 scale(Lerp(sizes.x, sizes.y, draw(0) + 0.5f));
    Scope placed = scope;
    // A `within` of "10 4" spreads x over -5..5 and z over -2..2 about the scope's origin, in its
    // own axes.
    placed.toModel *= Compose({draw(1) * within.x, 0, draw(2) * within.y}, FromEuler(0, draw(3) * 360, 0), scale);
    const Vec3 spot = OnGround(placed.toModel[3]);
    const bool crowded = std::ranges::any_of(taken, [&](Vec3 other) { return Distance(other, spot) < apart; });
    if (crowded || (m_ground && !m_ground->IsWild({spot.x, spot.z}, clear))) continue;
    placed.toModel[3] = Vec4(spot, 1);
    // Choices take turns by what was placed, not by attempt: with three of them the order is 0, 1,
    // 2, 0.
    Add(choices[taken.size() % choices.size()], placed);
    taken.push_back(spot);
  }
}

void Sculptor::AddUsed(const XmlElement& element, Scope scope) {
  const auto path = element.Get<std::string>("part");
  auto part = FindSource(path + ".part");
  if (!part) part = FindSource(path + ".model");
  if (!part) element.Fail("there is no part or model \"{}\"", path);
  // Declared before the part's own children are read, so colours given here win over the part's.
  DeclareColors(element, scope);
  // Only the place, the looks and the children of the part's root count. ReadSettings is not
  // called for it, so the rig, controller, box and material of a used model are ignored.
  AddChildren(*part, Enter(*part, scope));
}

void Sculptor::AddNode(const XmlElement& element, Scope scope) {
  AllowOwn(element, "name box layer with solid");
  const Vec3 position = scope.toModel[3];
  // Only the directions of z and y are used, which keeps scale and mirroring out of the node;
  // AddFace puts both into the corners instead.
  const Quat rotation = LookRotation(scope.toModel[2], scope.toModel[1]);
  // A bone in the scope wins over the node around it. It is cleared below so that what lies inside
  // hangs on the new node.
  const auto parent = scope.bone ? scope.bone : scope.node;
  const Mat4 toModel = Compose(position, rotation, kOne);
  const Mat4 local = parent ? glm::inverse(m_settings[*parent].toModel) * toModel : toModel;

  const std::string name = ForSide(element.Get<std::string>("name"), scope.side);
  // The template finds nodes by path, so two children of one parent may not share a name. In a
  // pair the name needs "{S}", unless the sides hang on different parents.
  const auto isTwin = [&](const ModelData::Item& other) { return other.parent == parent && other.name == name; };
  if (std::ranges::any_of(m_model.nodes, isTwin)) element.Fail("there is a node \"{}\" here already", name);
  scope.node = m_model.nodes.size();
  scope.bone.reset();
  m_model.nodes.emplace_back(name, parent, local[3], LookRotation(local[2], local[1]));
  m_settings[*scope.node] = {toModel, fmt::format(" id=\"{}\"", name)};
  AddChildren(element, scope);
  ReadSettings(element, scope);
}

void Sculptor::AddGround(const XmlElement& element, const Scope& scope) {
  element.AllowOnly("size center cell color cliff swell vary shade");
  // Heights are looked up by the model's x and z, so a ground that was moved, turned or scaled
  // would not match them.
  if (scope.toModel != Mat4(1)) element.Fail("the ground lies at the model's origin");
  m_ground.emplace(element, [&](const XmlElement& from, std::string_view name) { return ColorOf(from, name, scope); });
  for (Solids::Face& face : m_ground->Faces()) AddFace(std::move(face), scope, true);
}

void Sculptor::AddSolid(Solids::Solid solid, const Scope& scope) {
  // Roughened before it is placed, so the scale of the scope stretches the bumps as well.
  if (scope.rough > 0) Solids::Roughen(solid, scope.rough, ++m_salt);
  for (Solids::Face& face : solid) AddFace(std::move(face), scope);
}

void Sculptor::AddFace(Solids::Face face, const Scope& scope, bool isGround) {
  // This comes first because it may add a node and a geometry, and growing those vectors would
  // invalidate the reference taken below.
  const size_t node = MeshNode(scope);
  const Mat4 toNode = scope.node ? glm::inverse(m_settings[node].toModel) * scope.toModel : scope.toModel;
  for (Vec3& corner : face) corner = TransformPoint(toNode, corner);
  // Mirroring turns the winding round; reversing the corners keeps the normal pointing outwards.
  if (Mirrors(toNode)) std::ranges::reverse(face);

  // The noise is drawn once from the first three corners, so the whole face shares it: shade 1
  // with vary 0.1 gives 0.9 to 1.1.
  const float brightness = scope.shade * (1 + scope.vary * Solids::NoiseAt(face[0] + face[1] + face[2], 0));
  Vertex vertex{.normal = Solids::NormalOf(face)};
  auto& geometry = m_model.geometries[*m_model.nodes[node].geometry];
  const uint32_t first = geometry.vertices.size();
  for (const Vec3& corner : face) {
    const Color color = isGround ? m_ground->ColorAt({corner.x, corner.z}, vertex.normal) : scope.color;
    vertex.position = corner;
    vertex.color = (color * brightness).WithAlpha(color.a);
    if (isGround) vertex.uv = m_ground->UvAt({corner.x, corner.z});
    geometry.vertices.push_back(vertex);
    // In a skinned mesh a vertex names one bone, the first of the rig if the scope has none, so a
    // shape moves stiffly with it.
    if (m_model.nodes[node].skin) geometry.skin.push_back({.bones = {static_cast<uint8_t>(scope.bone.value_or(0))}});
  }
  // The face is cut as a fan about its first corner: four corners give 0 1 2 and 0 2 3.
  for (uint32_t i = 1; i + 1 < face.size(); ++i)
    geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i + 1});
}

// Shapes outside any <node> make one mesh, which bends with the rig if there is one.
size_t Sculptor::MeshNode(const Scope& scope) {
  // Made at the first loose shape, so a model without any has no such node, and ReadSettings can
  // tell.
  if (!scope.node && !m_mainMeshNode) {
    m_mainMeshNode = m_model.nodes.size();
    m_model.nodes.emplace_back(kMainMeshName);
    if (!m_model.skins.empty()) m_model.nodes.back().skin = 0;
  }
  const size_t node = scope.node ? *scope.node : *m_mainMeshNode;
  if (!m_model.nodes[node].geometry) {
    m_model.nodes[node].geometry = m_model.geometries.size();
    m_model.geometries.emplace_back();
  }
  return node;
}

void Sculptor::ReadSettings(const XmlElement& element, const Scope& scope) {
  Settings& settings = SettingsOf(scope);
  settings.attributes += fmt::format(" source=\"{}\"", element.Location());
  for (const char* name : {"layer", "with"}) {
    if (element.Has(name)) settings.attributes += fmt::format(" {}=\"{}\"", name, element.Get<std::string>(name));
  }
  if (element.Has("controller")) {
    settings.components += fmt::format("<Animator controller=\"{}\"/>", element.Get<std::string>("controller"));
  }
  if (element.Has("box")) {
    const Vec3 size = element.Get<Vec3>("box");
    // The centre is raised by half the height so that the box stands on the origin: "1 2 1" is
    // centred at 0 1 0.
    settings.components +=
        fmt::format("<BoxCollider center=\"0 {} 0\" size=\"{} {} {}\"/>", size.y / 2, size.x, size.y, size.z);
  }
  if (element.Has("material")) {
    if (!m_mainMeshNode) element.Fail("there is no shape here to have a material");
    m_settings[*m_mainMeshNode].components +=
        fmt::format("<{} materials=\"{}\"/>", m_model.skins.empty() ? "MeshRenderer" : "SkinnedMeshRenderer",
                    element.Get<std::string>("material"));
  }
  if (element.Get("solid", false)) {
    // At the root, solid means the main mesh. The check keeps colliders off nodes without
    // geometry, which ReadModel would dereference.
    const auto node = scope.node ? scope.node : m_mainMeshNode;
    if (!node || !m_model.nodes[*node].geometry) element.Fail("there is no shape here to be solid");
    m_settings[*node].components += kCollider;
  }
}

std::string Sculptor::PathOf(size_t node) const {
  const auto& item = m_model.nodes[node];
  return item.parent ? PathOf(*item.parent) + '/' + item.name : item.name;
}

std::string Sculptor::TemplateXml() const {
  std::string xml = fmt::format("<node{}>{}", m_rootSettings.attributes, m_rootSettings.components);
  for (const auto& [node, settings] : m_settings) {
    // Bones that have only a place are left out. The map is sorted by index, so a parent's edit
    // precedes those of its children.
    if (settings.attributes.empty() && settings.components.empty()) continue;
    xml += fmt::format("<edit path=\"{}\"{}>{}</edit>", PathOf(node), settings.attributes, settings.components);
  }
  return xml + "</node>";
}

}  // namespace kelm
