/*
 * Shows the game's cursor picture through the engine's Cursor and keeps a scene node under the
 * pointer. The first use of inst builds that node, and showing it starts a load unless a texture
 * is already held. The load ends in onLoadComplete, which passes a texture or null to
 * onSetCursorTexture, and null there falls back on a picture in the package folder. From then on
 * FixedStep moves the node and decides whether the Cursor is seen.
 */
#include "hud/MouseIcon.h"

#include "base/Files.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "resources/LoadParams.h"
#include "resources/ResMgr.h"
#include "ui/framework/InterfaceRoot.h"

namespace kelm {

constexpr float kCursorDepth = -1000;

Ref<MouseIcon> MouseIcon::inst() {
  if (_inst) return _inst;
  const Ref<Node> node = Node::Create("mousecursor_MousePointer");
  // The static _inst outlives a scene, so the node that it refers to has to as well.
  node->KeepAcrossScenes();
  node->SetLocalZ(kCursorDepth);
  _inst = node->AddComponent<MouseIcon>();
  return _inst;
}

void MouseIcon::show() { inst()->setVisible(true); }

void MouseIcon::hide() { inst()->setVisible(false); }

void MouseIcon::OnCreated() { loader.loadComplete = {this, &MouseIcon::onLoadComplete}; }

void MouseIcon::OnDestroyed() { loader.Destroy(); }

void MouseIcon::setVisible(bool visible) {
  SetActive(visible);
  if (!visible) {
    // FixedStep may have turned the Cursor off in favour of a child node, so hiding this component
    // turns it on again.
    Cursor::SetVisible(true);
  } else if (!cursorTexture) {
    load(iconpath);
  }
}

void MouseIcon::load(const std::string& path) { loader.SetPath(path); }

void MouseIcon::onLoadComplete(const std::string& path, const Any& resource) {
  const Ptr<LoadParams> record = ResMgr::Inst().getLoadData(path);
  // A missing record counts as a failure just as an unknown one does, and the resource is then not
  // looked at.
  const bool failed = !record || record->isUnKnown;
  onSetCursorTexture(failed ? nullptr : As<Texture>(resource));
  if (failed) loader.ClearLoadData();
}

void MouseIcon::onSetCursorTexture(const Ptr<Texture>& texture) {
  cursorTexture = texture ? texture : ReadLocalPicture();
  if (!cursorTexture) return;
  Cursor::SetPicture(cursorTexture->Pixels(), {cursorTexture->Width(), cursorTexture->Height()}, hotSpot);
}

// Without it the system's own cursor stays, which is no fault.
Ptr<Texture> MouseIcon::ReadLocalPicture() {
  const auto file = Files::TryReadText(Application::PackageFolder() + "/res/cursor.png");
  if (!file) return nullptr;
  const Ptr<Texture> picture = Texture::TryDecode(std::vector<uint8_t>(file->begin(), file->end()));
  if (!picture) Log::Warning("The cursor picture could not be made from its texture");
  return picture;
}

void MouseIcon::FixedStep() {
  const Ref<Camera> camera = InterfaceRoot::GetCamera();
  if (!camera) return;
  const Vec2 pointer = camera->ScreenToWorldPoint({Input::MousePosition(), 0});
  // x and y follow the pointer, while z keeps the depth that inst gave the node.
  GetNode()->SetLocalPosition({pointer, GetNode()->LocalPosition().z});
  // A child stands in for a missing picture.
  Cursor::SetVisible(cursorTexture || GetNode()->ChildCount() == 0);
}

}  // namespace kelm
