/*
 * Starts a looping film at the component's first showing and tears it down in Close.
 */
#include "hud/loading/LoadingMedia.h"

#include "engine/scene/Registration.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSurface.h"

namespace kelm {

COMPONENT(LoadingMedia, Component, FIELDS(mediaPlayer, applyToMesh, bg));

constexpr Vec3 kBackingOffset{0, 0, 0.3f};

void LoadingMedia::Close() {
  if (!mediaPlayer) return;
  applyToMesh->SetEnabled(false);
  mediaPlayer->Stop();
  mediaPlayer->DestroyComponent();
  bg->SetActive(false);
  SetActive(false);
}

void LoadingMedia::OnShown() {
  // The flag is used up only if there is a player, so a showing without one doesn't count as the
  // first.
  if (!mediaPlayer || !std::exchange(isFirst, false)) return;
  mediaPlayer->loop = true;
  mediaPlayer->Play();
  bg->SetPosition(GetNode()->Position() + kBackingOffset);
  bg->SetActive(true);
}

}  // namespace kelm
