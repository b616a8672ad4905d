#include "engine/scene/DeferredCopy.h"

#include "engine/scene/KeptAssets.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"

namespace kelm {

// The path travels in OnCopied: it is set by the template reader, never written as a field.
COMPONENT(DeferredCopy, Component);

void DeferredCopy::Set(std::string path, Ptr<AssetSource> kept) {
  m_path = std::move(path);
  m_kept = std::move(kept);
}

void DeferredCopy::OnCopied(const Component& original) {
  const auto& deferred = static_cast<const DeferredCopy&>(original);
  Set(deferred.m_path, deferred.m_kept);
}

void DeferredCopy::OnCreated() {
  Node& node = OwnNode();
  const std::string path = m_path;
  const Ptr<AssetSource> kept = std::exchange(m_kept, nullptr);
  // Whatever happens, the copy is made once, and a copy of this node that is made later has it already.
  DestroyComponent();
  const auto source = As<Template>(Assets::FindKept(path, kept));
  if (!source) return Assets::ReportUnusable(path, typeid(Template));
  const Ref<Node> copy = source->Instantiate(&node);
  copy->SetLocalPosition(kZero);
  if (node.GetLayer() != Layer::kDefault && copy->GetLayer() == Layer::kDefault) copy->SetLayerOfTree(node.GetLayer());
  copy->SetActive(true);
}

}  // namespace kelm
