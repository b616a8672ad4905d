// One speaker strip of the NPC window: the speaker's name, the line, and a picture of whoever says it (the NPC talked
// to, another NPC or a monster by row, or the main player), rendered through the window model service.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Math.h"
#include "config/Row.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

struct NpcNpcConfig;
struct TaskMsg;
class Actor;
class sp2dUILabel;

class NpcDlgDataItem : public NpcLoaderbase {
 public:
  static constexpr float kActorScale = 500;
  static constexpr float kPlayerFacing = 210;
  static constexpr float kOtherFacing = 150;
  static constexpr int kPictureSize = 1200;
  static constexpr float kFallbackPictureScale = 3.75f;

  // An NPC's own text; a blank line when it is empty.
  void SetData(const Row<NpcNpcConfig>& npc, const std::string& txt);
  void SetData2(const Row<NpcNpcConfig>& npc);
  // A line of a task dialogue. The caller shows or hides the strip.
  void SetData(const TaskMsg& t);
  // The message board's line.
  void SetDataStatic();
  void SetMode(bool showdlg);
  // A new list of lines begins: the NPC may play its greeting once more.
  void firstShow();
  void clearData();
  void removeTexture();
  void setShow(std::string msg, std::string name, int cid, bool cansetplayer, const Ref<Actor>& actorset);
  void _onSkip();

  // The scale of the picture for a speaker's dialogue scale.
  static float PictureScale(int dlgModelScale);

  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> m_msg;
  Ref<Node> m_model;
  Ref<Node> m_modelPicture;
  Ref<Node> m_rootNoUse;
  Delegate<void()> onSkip;
  Vec3 modelPictureInitPos{0};

 private:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroyed() override;

  Ref<Actor> _actor;
  int _modelIndex = -1;
  bool _canpower = false;
};

}  // namespace kelm
