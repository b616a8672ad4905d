/*
 * Wraps a tree of nodes as an asset: Parse has ReadTemplate build the tree, Instantiate copies it
 * and the destructor destroys it. Files of both endings go through the same Parse.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TemplateReader.h"

namespace kelm {
namespace {

Ptr<Asset> DecodeTemplate(const AssetFile& file) { return Template::Parse(file.contents, file.path); }

const AssetDecoder kDecoders[] = {{".xml", &DecodeTemplate}, {".scene", &DecodeTemplate}};

}  // namespace

Template::Template(Ref<Node> root) : m_root(std::move(root)) {}

Template::~Template() {
  if (m_root) m_root->Destroy();
}

Ptr<Template> Template::Parse(std::string_view xml, const std::string& fileName) {
  return New<Template>(ReadTemplate(xml, fileName));
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const { return m_root->Instantiate(parent); }

}  // namespace kelm
