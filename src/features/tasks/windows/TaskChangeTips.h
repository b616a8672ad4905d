// The script of the task change tips overlay: puts each line on the next of its labels and fades them out.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ref.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class TextMesh;

class TaskChangeTips : public UIPrefabScript {
 public:
  // The fade of one label.
  struct tweenItem {
    int index = 0;
    float start = 0;
    float total = 1;
    float time = 0;     // fade time gone
    float wait = 2.5f;  // hold time left
    float alpha = 1;
    bool isStart = false;
    float tweenTime = 0.1f;
  };

  void OnCreated() override;
  void Update() override;
  void AddText(const std::string& text);

  int shownLabel() const { return s; }

 private:
  // True once the item has faded out.
  bool updateExec(tweenItem& item, float deltaTime);

  List<Ref<TextMesh>> _labels;
  List<tweenItem> _list;
  int s = -1;  // the label used last
};

}  // namespace kelm
