// The strip of the NPC window that lists what the NPC offers, one button per task or function.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class ItemContainer;
struct LinkLinkConfig;

class NpcMultDlg : public NpcLoaderbase {
 public:
  static constexpr int kMaxRowsPlaced = 5;

  void UpdateShow();
  // A task continues its dialogue; a function closes the window and follows its link, unless it is a strip of the
  // window itself.
  void OnItemClick(int index);
  void ResetBg();
  void Respos(int r);

  Ref<ItemContainer> m_btnContainer;  // on a grid view, whose spacing and cells place it

 private:
  void MultiFunCloseRetn(bool closed);
  static bool IsStripOfThisWindow(const LinkLinkConfig& link);
};

}  // namespace kelm
