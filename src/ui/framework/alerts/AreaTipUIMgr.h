// The banner with the name of the area that the player has walked into, in the colour of its owner.
#pragma once

#include "base/Color.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class AreaTipUIMgr : public IWin {
 public:
  // From the start of a scene load until the next banner, which is taller and also names the map.
  static inline bool intoNewMap = false;

  // Shows the scene logic's current area.
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReSet() override;

  // 0 for neutral, 1 for the player's camp and 2 for another.
  int GetAreaBelong(int areaCampId) const;
  Color GetCampDistinguishColor(int areaCampId) const;

  // Closes the banner if it is fading. Unless `r` is negative, a fade of that many seconds follows.
  void TweenFadeOut(float r);

 private:
  void LayOut();
  void FadeStep();

  Ref<Sprite> m_bgLeft;
  Ref<Sprite> m_bgRight;
  Ref<sp2dUILabel> m_mapName;
  Ref<sp2dUILabel> m_campBelong;
  Ref<sp2dUILabel> m_areaName;
  List<Ref<Node>> m_bgs;  // A decoration for each belonging.
  float m_DisplayTime = 4;

  float m_TweenFadeOut_c = 0;  // Steps done, and in all.
  float m_TweenFadeOut_max = 1;
};

}  // namespace kelm
