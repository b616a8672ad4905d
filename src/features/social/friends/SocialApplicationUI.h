// The friend applications received, newest first, to agree to or refuse one by one or all at once.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class AudioChannel;
class Button;
class ListItemContainer;
class SocialApplyItemData;

class SocialApplicationUI : public Component {
 public:
  static constexpr int clearAudio = 580140038;

  void ShowData();
  void RefreshData(const Any& change);
  void SelectedEvent(const Any& selection);

  void Agree(const Ref<Node>& button);
  void Refuse(const Ref<Node>& button);
  void AllAgree();
  void AllRefuse();
  void Close();

 private:
  void OnShown() override;
  void OnHidden() override;
  void Answer(const Ref<Node>& button, bool agree);
  void StopSound();

  Ref<ListItemContainer> container;
  Ref<Node> empty;
  Ref<Button> clear;
  Ref<Button> agree;
  Ref<SocialApplyItemData> currentItem;
  Ref<AudioChannel> audio;
};

}  // namespace kelm
