// A cell of the tracker's entry list: the entry's kind, name, map, state or countdown and its condition lines. It
// grows with the lines, flashes when its task completes, and a tap makes its entry the selected one.
#pragma once

#include "base/Ptr.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class MainTrackerData;
class RichText;
class Sprite;
class TaskItemData;
class sp2dUILabel;

class MainTaskItemInfo : public BaseItem {
 public:
  // Two entries of one line each fit the tracker's room, so that neither is cut.
  static constexpr int kLineHeight = 24;
  static constexpr int kBaseHeight = 62;
  static constexpr int kMostConditions = 5;

  static float GetHeightV(int c);
  static float GetHeightV(const Ptr<TaskItemData>& task);
  static int GetCondCount(const Ptr<TaskItemData>& task, int limit);

  void BindData(const Any& data) override;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void UpdateDataView() override;
  void FirstSelectItem() override;

  float getGridWidth() const;
  float getGridHeight() const;
  float getHeight() const;
  int getID() const;
  const Ptr<MainTrackerData>& Entry() const { return nData; }
  Ref<Node> SelectAnchor() const { return m_selectpos; }

  // Whether the entry has gained or lost lines since the cell took its height from it.
  bool TrackerNumChange() const;
  void updateView(const Ptr<MainTrackerData>& d, uint32_t state);
  // Writes the countdown of a timed entry; false if the entry has none running.
  bool UpdateTime();
  void HideUpdateEffect();

 private:
  void OnShown() override;
  void OnDestroyed() override;
  void CountDown();
  void Unhook();

  Ref<sp2dUILabel> m_type;
  Ref<sp2dUILabel> m_title;
  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> m_state;
  Ref<sp2dUILabel> m_map;
  Ref<Sprite> m_bg;
  List<Ref<RichText>> m_tracker;
  List<Ref<sp2dUILabel>> m_trackerCount;
  Ref<Node> m_update;
  Ref<Node> m_selectpos;
  Ptr<MainTrackerData> nData;
  int m_sizedLines = 0;
};

}  // namespace kelm
