// For developers, on a child of a camera: has that camera draw a very large picture, shows it, and saves it on request.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class Template;

class Snapshot : public Component {
 public:
  // To "Snapshot.png" in the working directory.
  void Save();

  int width = 4096;
  int height = 4096;
  Ptr<Template> saveButton;

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void ShowPicture();

  Ref<Camera> m_subject;
  Ref<Node> m_button;
};

}  // namespace kelm
