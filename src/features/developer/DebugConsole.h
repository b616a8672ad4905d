// Shows the latest log lines over the game.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class DebugConsole : public Component {
 public:
  static void Show(bool shown);

 private:
  void OnShown() override;
  void Update() override;
  void OnHidden() override;
  void Remember(std::string_view line);

  static inline Ref<Node> s_console;
  static inline bool s_wanted = false;

  Ref<sp2dUILabel> m_Text;
  std::mutex m_mutex;  // Lines come from any thread.
  std::deque<std::string> m_lines;
  std::optional<LogSink> m_sink;
};

}  // namespace kelm
