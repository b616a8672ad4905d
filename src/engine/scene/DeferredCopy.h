// Stands for a copy of a template that is made only when its node is first active: `<node from="..." defer="true">`.
// The copy becomes the node's one child, at its origin, so the node keeps the place, name and activity that the
// template gives it. A window with many pages keeps the pages that are never shown from costing anything.
#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kelm {

class DeferredCopy : public Component {
 public:
  // `kept` reads the template and what it refers to after their bundles have gone (Assets::Keep).
  void Set(std::string path, Ptr<AssetSource> kept);
  const std::string& Path() const { return m_path; }

 private:
  void OnCreated() override;
  void OnCopied(const Component& original) override;

  std::string m_path;
  Ptr<AssetSource> m_kept;
};

}  // namespace kelm
