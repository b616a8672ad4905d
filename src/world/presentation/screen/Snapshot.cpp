/*
 * Redirects the parent camera into a large multisampled target. A second camera, drawing after it,
 * copies that picture to the screen, and Save() encodes the same target as a PNG.
 */
#include "world/presentation/screen/Snapshot.h"

#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {

COMPONENT(Snapshot, Component, FIELDS(width, height, saveButton), HANDLERS(Save));

constexpr int kSamples = 8;

void Snapshot::OnStarted() {
  GetNode()->ResetLocal();
  m_subject = Parent()->GetComponent<Camera>();
  m_subject->targetTexture =
      New<RenderTarget>(width, height, RenderTarget::Options{.depthBuffer = true, .samples = kSamples});
  // The aspect has to follow the new target: 4096 by 4096 makes it square, whatever the screen is.
  m_subject->ResetAspect();

  const Ref<Camera> viewer = GetNode()->AddComponent<Camera>();
  // With no layers this camera draws no objects, and serves only for its afterRender call.
  viewer->cullingMask = 0;
  viewer->depth = m_subject->depth + 1;
  viewer->afterRender += {this, &Snapshot::ShowPicture};

  if (!saveButton) return;
  m_button = saveButton->Instantiate();
  m_button->GetComponent<Button>()->clicked += {this, [this](auto&&...) { Save(); }};
}

void Snapshot::OnDestroyed() {
  if (m_button) m_button->Destroy();
  // Lets the subject draw to the screen again, if it still exists.
  if (m_subject) m_subject->targetTexture = nullptr;
}

void Snapshot::ShowPicture() {
  if (m_subject->targetTexture) Graphics::Blit(m_subject->targetTexture, nullptr);
}

void Snapshot::Save() {
  // Save() is public, so it may be called before OnStarted has found the camera.
  if (!m_subject || !m_subject->targetTexture) return;
  Files::WriteAtomically(std::filesystem::absolute("Snapshot.png"),
                         Graphics::Read(m_subject->targetTexture)->EncodePng());
}

}  // namespace kelm
