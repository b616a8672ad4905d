// The mail window: the inbox and the write page behind two tabs.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class MailRecieve;
class MailWrite;
class ToggleGroup;

class MailUI : public IWin {
 public:
  // Trims a mailbox of 100 or more to the newest 100, and opens on the inbox with its first mail.
  void Open(const Ptr<IWinParam>& winParam) override;
  void CloseBtn();
  void GroupChange(const Ref<ToggleGroup>& changed);
  // The write page, whether or not sending is unlocked.
  void WriteButtonClick();

  Ref<MailRecieve> recieve;
  Ref<MailWrite> write;
  Ref<ToggleGroup> group;

 private:
  void ShowPage(int index);
};

}  // namespace kelm
