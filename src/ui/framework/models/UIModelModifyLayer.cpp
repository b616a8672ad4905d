/*
 * Moves nodes between the plain interface layer and the top one as models come and go. One
 * component asks the slot manager each frame, the other listens to its signal, and both act on
 * their own node.
 */
#include "ui/framework/models/UIModelModifyLayer.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/UIModelToTextureMgr.h"

namespace kelm {

COMPONENT(UIModelModifyLayer, Component);

void UIModelModifyLayer::OnShown() { Show(); }

void UIModelModifyLayer::Update() {
  // Sets the layer only when the answer has changed.
  if (modelShow != UIModelToTextureMgr::Inst().HasModelShow()) Show();
}

void UIModelModifyLayer::Show() {
  modelShow = UIModelToTextureMgr::Inst().HasModelShow();
  Utility::SetLayer(GetNode(), modelShow ? Layer::kUITop : Layer::kUI);
}

COMPONENT(UI2OtherModelLayer, Component);

void UI2OtherModelLayer::OnShown() {
  WhileShown::Of(this).Listen(UIModelToTextureMgr::Inst().OtherModelRetn, {this, &UI2OtherModelLayer::OtherModelShow});
  OtherModelShow(true);
}

void UI2OtherModelLayer::OtherModelShow(bool show) { Utility::SetLayer(GetNode(), show ? Layer::kUITop : Layer::kUI); }

}  // namespace kelm
