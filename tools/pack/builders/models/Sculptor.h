// Builds a model from its description. README.md in this folder lists the elements.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/model/ModelData.h"
#include "engine/scene/XmlElement.h"
#include "tools/pack/builders/models/Ground.h"
#include "tools/pack/builders/models/Rig.h"

namespace kelm {

class Sculptor {
 public:
  // Gives the text of a source file, or nothing if there is none.
  using ReadSource = std::function<std::optional<std::string>(const std::string& path)>;

  static ModelData Build(const XmlElement& description, ReadSource readSource);

 private:
  // What an element hands down to those inside it.
  struct Scope {
    Mat4 toModel{1};
    std::optional<size_t> node;  // none stands for the model's root
    std::optional<size_t> bone;
    Side side = Side::Middle;
    std::map<std::string, Color> colors;
    Color color;
    float shade = 1;
    float vary = 0;
    float rough = 0;
    int depth = 0;
  };

  // What has been said of a node besides its place.
  struct Settings {
    Mat4 toModel{1};
    std::string attributes;
    std::string components;
  };

  explicit Sculptor(ReadSource readSource);

  void ReadModel(const XmlElement& description);
  std::optional<XmlElement> FindSource(const std::string& path);
  Color ColorOf(const XmlElement& element, std::string_view attribute, const Scope& scope) const;
  void DeclareColors(const XmlElement& element, Scope& scope) const;
  Scope Enter(const XmlElement& element, Scope scope) const;
  Vec3 OnGround(Vec3 point) const;

  void AddChildren(const XmlElement& element, Scope scope);
  void Add(const XmlElement& element, const Scope& outer);
  void AddPair(const XmlElement& element, Scope scope);
  void AddRepeats(const XmlElement& element, Scope scope);
  void AddScattered(const XmlElement& element, const Scope& scope);
  void AddUsed(const XmlElement& element, Scope scope);
  void AddNode(const XmlElement& element, Scope scope);
  void AddGround(const XmlElement& element, const Scope& scope);
  void AddSolid(Solids::Solid solid, const Scope& scope);
  void AddFace(Solids::Face face, const Scope& scope, bool isGround = false);

  size_t MeshNode(const Scope& scope);
  Settings& SettingsOf(const Scope& scope) { return scope.node ? m_settings[*scope.node] : m_rootSettings; }
  void ReadSettings(const XmlElement& element, const Scope& scope);
  std::string PathOf(size_t node) const;
  std::string TemplateXml() const;

  ReadSource m_readSource;
  std::map<std::string, std::optional<XmlElement>> m_sources;
  std::map<std::string, Color> m_palette;
  Rig m_rig;
  std::optional<Ground> m_ground;
  ModelData m_model;
  std::optional<size_t> m_mainMeshNode;
  Settings m_rootSettings;
  std::map<size_t, Settings> m_settings;  // by node; bones have only their place
  int m_salt = 0;                         // makes each solid rough and each scattering random in its own way
};

}  // namespace kelm
