// The main screen's announcement of the next function to open: its name, icon, level and, on a tap, its description.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class sp2dUILabel;
struct FunctionunlockFunctionnoticeConfig;

class FunctionPreview : public Component {
 public:
  void OnClickThumb();
  void OnClickClose();
  void OnPlayerLevelUp();
  void OnTaskUpdate(const Any& update);

  Ref<sp2dUILabel> thumbFuncName;
  Ref<sp2dUILabel> thumbUnlock;
  Ref<Sprite> thumbIcon;
  Ref<Node> thumbTip;
  Ref<Node> detailPanel;
  Ref<sp2dUILabel> detailFuncName;
  Ref<sp2dUILabel> detailDesc;
  Ref<sp2dUILabel> detailUnlock;
  Ref<Sprite> detailIcon;

  // The row shown, in notice order; -1 before the panel first shows.
  int NewIndex() const { return newIndex; }

 private:
  void OnShown() override;
  void OnDestroyed() override;
  void Fill();
  bool Finished() const { return newIndex >= funcList.Count(); }
  void Finish();

  List<Row<FunctionunlockFunctionnoticeConfig>> funcList;
  int newIndex = -1;
  bool m_started = false;
  bool m_hearsLevel = false;
};

}  // namespace kelm
