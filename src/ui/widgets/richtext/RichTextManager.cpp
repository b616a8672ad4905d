/*
 * Between Init() and UnInit() it hears each link tap, splits the parameter at its first comma and
 * dispatches the tap again under the type.
 */
#include "ui/widgets/richtext/RichTextManager.h"

#include "base/Text.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"

namespace kelm {

bool RichTextManager::Init() {
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_RichTextBindEvent_Event,
                                     {this, &RichTextManager::OnLinkClicked});
  return true;
}

bool RichTextManager::UnInit() {
  GameEvent::Inst().RemoveListenersOf(this);
  RemoveAllListeners();
  return true;
}

void RichTextManager::OnLinkClicked(const Any& argument) {
  const Ptr<RichTextCallBack> click = As<RichTextCallBack>(argument);
  if (!click || click->param.empty()) return;

  const size_t comma = click->param.find(',');
  const std::optional<int> type = ParseInt(click->param.substr(0, comma));
  // Without a comma the whole text is parsed, so a bare "5" yields a number and must be refused
  // separately.
  if (!type || comma == std::string::npos) {
    Log::Error("Bad link parameter {0}", click->param);
    return;
  }
  // "0,123" goes to the BagItem listeners with "123". The event's own object is changed.
  click->param.erase(0, comma + 1);
  DispatchEvent(static_cast<enumRichTextLinkType>(*type), click);
}

}  // namespace kelm
