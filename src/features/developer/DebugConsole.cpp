/*
 * Shows the latest log lines in a label. While the console is shown, the sink passes lines to
 * Remember, and Update joins them into the text each frame. The node is loaded on the first
 * Show(true) and afterwards only switched on and off.
 */
#include "features/developer/DebugConsole.h"

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(DebugConsole, Component, FIELDS(m_Text));

void DebugConsole::Show(bool shown) {
  s_wanted = shown;
  if (s_console) return s_console->SetActive(shown);
  if (!shown) return;
  const auto adopt = [](const std::string&, const Any& copy) {
    // Two calls to Show before the first load ends can deliver two copies; the later one replaces
    // the earlier.
    if (s_console) s_console->Destroy();
    s_console = Cast<Node>(copy);
    s_console->SetParent(nullptr);
    s_console->KeepAcrossScenes();
    // Reads the latest wish on arrival, so a Show(false) during loading still counts.
    s_console->SetActive(s_wanted);
  };
  ResMgr::Inst().Load(ABType::Prefab, "UI/Prefab/DebugConsole", adopt, false, true);
}

void DebugConsole::OnShown() {
  m_sink.emplace([this](LogLevel, std::string_view line) { Remember(line); });
}

void DebugConsole::OnHidden() { m_sink.reset(); }

void DebugConsole::Update() {
  std::unique_lock lock(m_mutex);
  const std::string text = Join(m_lines, "\n");
  // Released before the label is touched, so that logging threads do not wait for the text to be
  // laid out.
  lock.unlock();
  m_Text->SetText(text);
}

void DebugConsole::Remember(std::string_view line) {
  constexpr size_t kLines = 10;
  constexpr int kLineLength = 140;
  const std::lock_guard lock(m_mutex);
  // Line breaks become spaces, so an entry stays one line; the eleventh entry pushes out the
  // oldest.
  m_lines.push_back(Utf16Cut(ReplaceAll(line, "\n", " "), kLineLength));
  if (m_lines.size() > kLines) m_lines.pop_front();
}

}  // namespace kelm
