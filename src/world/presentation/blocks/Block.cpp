/*
 * Builds a row of gates from one loaded model and keeps them in a common pose. OnLoadComplete
 * clears the old row, lines up copies under a holder node, and applies the remembered state. The
 * number of gates is read only at that moment, so it must be set before the model arrives, while
 * the open state may change at any time.
 */
#include "world/presentation/blocks/Block.h"

#include "core/utility/Nodes.h"
#include "engine/physics/BoxCollider.h"
#include "ui/widgets/UIUtility.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

void Block::SetBornState(bool open) {
  mIsOpen = open;
  UpdateBlockAnimation(open ? enumBlockState::Opened : enumBlockState::Closed);
}

void Block::ToState(bool open) {
  if (std::exchange(mIsOpen, open) == open) return;
  UpdateBlockAnimation(open ? enumBlockState::CloseToOpen : enumBlockState::OpenToClose);
}

void Block::SetBlockNum(int gates) { mBlockNum = std::max(gates, 1); }

void Block::SetBlockPath(const std::string& path) { SetPath(path); }

void Block::ShowTopInfo(bool shown) { m_topInfo->set_visible(shown); }

void Block::UpdateBlockAnimation(enumBlockState state) {
  for (const Ref<Node>& gate : blockList) {
    // Gates that are gone or have no control are passed over.
    if (const auto control = gate ? gate->GetComponent<BlockAnimationCtrl>() : nullptr)
      control->SetBlockAnimation(state);
  }
}

bool Block::OnLoadComplete(const Ref<Node>& model) {
  if (!model) return false;
  if (!blockObj) {
    blockObj = Node::Create("Gates");
    // The base gets the holder in place of the model, once; later models only refill it.
    SceneSprite::OnLoadComplete(blockObj);
  }
  ClearGates();
  LineUp(model);
  colliderSize = {0, UIUtility::GetRendererBoundsInChildren(blockObj).size.y, 0};
  // The new gates take at once whatever state was asked for during loading.
  SetBornState(mIsOpen);
  return true;
}

void Block::LineUp(const Ref<Node>& gate) {
  const Ref<BoxCollider> box = gate->GetComponent<BoxCollider>();
  const float width = box ? box->size.x : 1;
  gate->SetParent(blockObj);
  Utility::SetLayer(gate, layer());
  for (int i = 0; i < mBlockNum; ++i) {
    const Ref<Node> copy = blockList.Add(i == 0 ? gate : gate->Instantiate(blockObj));
    copy->SetName(fmt::format("_{}", i));
    // Centres the row on the holder: three gates of width 2 stand at -2, 0 and 2, and two at -1
    // and 1.
    copy->SetLocal(kRight * width * (i - (mBlockNum - 1) / 2.0f), kNoRotation, kOne);
  }
}

// The first gate is the loader's, which gives it back itself.
void Block::ClearGates() {
  for (int i = 1; i < blockList.Count(); ++i) {
    if (blockList[i]) blockList[i]->Destroy();
  }
  blockList.Clear();
}

void Block::ReSet() {
  SceneSprite::ReSet();
  ClearLoadData();
  ClearGates();
}

}  // namespace kelm
