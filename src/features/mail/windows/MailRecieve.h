// The inbox page: the list of mails, the pane of the selected one, and the buttons that act on it or on them all.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AudioChannel;
class ItemContainer;
class MailRecieveRightUI;
class sp2dUILabel;

class MailRecieve : public Component {
 public:
  static constexpr int32_t kMaxMailNum = 100;
  static constexpr int32_t selectMailAudio = 580140011;

  void BindData();
  void SelectedMail();
  void MailIndexRes(int index, const Any& mail);
  void RefreshData(const Any& retn);

  void Delete();
  void Replay();
  void Pay();
  void Back();
  void Collect();
  void ClearMail();
  void OneKeyRecieve();
  // The answers of the pay and delete questions.
  void PayAnswer(AlertReturnType answer);
  void RequestDelete(AlertReturnType answer);

  Ref<ItemContainer> container;
  Ref<sp2dUILabel> mailCount;
  Ref<Node> none;
  Ref<MailRecieveRightUI> rightObj;

 private:
  void OnShown() override;
  void OnHidden() override;
  void StopSound();

  Ref<AudioChannel> audio;
};

}  // namespace kelm
