// The header of an equipment tip: the piece, its name, level, profession, fight value and score, with arrows against
// the piece worn in its place; it also decides between the wear and the take-off button.
#pragma once

#include "features/equipment/tips/EquipBaseInfos.h"

namespace kelm {

class BaseItemUi;
class EquipItem;
class EquipRefineStarUI;
class Sprite;
class UITable;
class sp2dUILabel;

class CommomInfosUI : public EquipBaseInfos {
 public:
  void ShowData();
  // The fight value split into what the base, the refining and the gems give.
  void ShowSynthesize(const Ptr<EquipItem>& item);

  bool isRandom = false;  // The piece is identified.

 private:
  Ref<sp2dUILabel> m_Name;
  Ref<sp2dUILabel> m_Lv;
  Ref<sp2dUILabel> m_Profession;
  Ref<sp2dUILabel> m_FightForce;
  Ref<sp2dUILabel> m_Score;
  Ref<sp2dUILabel> m_Synthesize;
  Ref<sp2dUILabel> m_PartName;
  Ref<Sprite> m_QualityBg;
  Ref<Node> m_WearState;
  Ref<Sprite> m_ForceCompare;
  Ref<Sprite> m_ScoreCompare;
  Ref<UITable> forceTable;
  Ref<UITable> scoreTable;
  Ref<EquipRefineStarUI> starItem;
  Ref<BaseItemUi> equipItemUI;
};

}  // namespace kelm
