// The full chat of the main screen. It slides in from the left, shows one channel at a time, and answers the links
// that ask to join a team.
#pragma once

#include "base/Math.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ChatExtend;
class ChatMain;

class ChatUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReShow() override;
  bool Init() override;
  bool UnInit() override;

  void CloseBtn();
  void ShowExtend();
  void Finish();
  // A team link: applies to join that player's team.
  void RefreshData(const Any& argument);

  float moveTime = 0.3f;

 private:
  void Register() override;
  void UnRegister() override;
  void Update() override;

  Ref<ChatMain> data;
  Ref<ChatExtend> extend;
  Vec3 dataLocalPostion{0};
  Vec3 designPos{0};  // As the template places it, against the left edge of a screen of the design width.
  Vec3 pos{0};
  Vec3 destPos{0};
  int moveFlag = 0;  // 0 still, 1 sliding in, 2 sliding out
  float duration = 0;
  bool isCloseing = false;
};

}  // namespace kelm
