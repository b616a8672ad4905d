/*
 * Shows a plot's spoken line with its speaker's name and hides itself when the duration is over.
 */
#include "features/guides/plots/PlotDialog.h"

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "features/guides/plots/PlotStep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {

COMPONENT(PlotDialog, Component, FIELDS(LName, LContent));

void PlotDialog::Init(const std::string& name, const std::string& content, const std::string& fontSize,
                      float duration) {
  // A size that is not a number leaves the label's font size as it was.
  if (const auto size = ParseInt(fontSize)) LContent->SetFontSize(*size);
  const auto& property = GameData::Inst().m_playerProperty;
  // The name "player" becomes the player's own once the properties exist; before that the word
  // itself is shown.
  const std::string speaker = name == "player" && property ? property->name : name;
  LName->SetText(speaker);
  LContent->SetText(PlotStep::WithPlayerName(content));
  LName->GetNode()->SetActive(!speaker.empty());
  m_inst = this;
  StartRoutine(HideSelf(duration));
}

Routine PlotDialog::HideSelf(float duration) {
  co_await WaitSeconds(duration);
  SetActive(false);
}

}  // namespace kelm
