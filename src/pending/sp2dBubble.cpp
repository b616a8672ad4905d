/*
 * Draws no bubble: text updates are dropped, and OnLoadComplete returns false for any node.
 */
#include "world/presentation/plates/sp2dBubble.h"

namespace kelm {

sp2dBubble::sp2dBubble() = default;
void sp2dBubble::UpdateData(const std::string&, uint64_t) {}
void sp2dBubble::Update(const Ref<SceneSprite>&) {}
bool sp2dBubble::OnLoadComplete(const Ref<Node>&) { return {}; }

}  // namespace kelm
