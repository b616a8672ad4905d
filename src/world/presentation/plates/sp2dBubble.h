// A speech bubble above a head. Its owner hides it again, and turns it to the camera while it shows.
#pragma once

#include "world/presentation/DisplayObject.h"

namespace kelm {

class NpcBubble;
class SceneSprite;

class sp2dBubble : public DisplayObject {
 public:
  // Loads the template when it is first needed.
  void UpdateData(const std::string& text, uint64_t ownerId = 0);
  using DisplayObject::Update;
  void Update(const Ref<SceneSprite>& owner);

 protected:
  bool OnLoadComplete(const Ref<Node>& model) override;

 private:
  void onUpdateData();

  Ref<NpcBubble> script;
  std::string bubbleData;
};

}  // namespace kelm
