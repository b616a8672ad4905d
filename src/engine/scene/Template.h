// An inert tree of nodes to make copies of: a window, a model, a scene. Read from ".xml" and ".scene" files:
//
//   <node name="Bag" with="BagUI" layer="UI">            with: components that need no values
//     <node id="m_Title" at="0 200" rotate="0 0 5" scale="2" active="false">
//       <Label text="Bag" enabled="false"/>              a component, and its fields
//     </node>
//     <node from="UI/Prefab/Frame">                      starts as a copy of another template
//       <edit path="Close" id="m_Close"><Button click="Close"/></edit>
//     </node>
//     <Tabs pages="#first #second/Inner">                a reference: an id, then perhaps a path of names
//       <titles><item>All</item><item>Gear</item></titles>
//     </Tabs>
//   </node>
//
// A reference that is not written binds to the nearest element whose id is the field's name; a list, to all such
// elements. An element may have several ids, apart by spaces. A handler binds to the nearest component, on its own
// node or above, that has one of that name; "#id/Name" picks another. A node is on its parent's layer unless it says,
// and is named after its first id. A field `m_text` may be written as `text`; a reference as "none".
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace kelm {

class Template : public Asset {
 public:
  // Takes over a root of the inert scene.
  explicit Template(Ref<Node> root);
  ~Template() override;

  // Throws "file:line: what is wrong". An element's `source` attribute, if it has one, stands for "file:line".
  static Ptr<Template> Parse(std::string_view xml, const std::string& fileName);

  Ref<Node> Root() const { return m_root; }
  Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;

 private:
  Ref<Node> m_root;
};

}  // namespace kelm
