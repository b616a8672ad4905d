// Short lines such as a condition's progress, shown one under another over the main screen; each stays two seconds
// and fades out, three at most at a time.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class TaskChangeTips;

class TaskChangeTipsUI : public UIprefabData<TaskChangeTipsUI, TaskChangeTips> {
 public:
  static void addText(const std::string& text);
  // Drops the waiting lines and hides the overlay; after every scene load.
  static void TryClose();

 private:
  void _addText(const std::string& text);
  void _close();
  void onUpdateData() override;

  List<std::string> _texts;  // waiting for the overlay
};

}  // namespace kelm
