/*
 * Maps a channel to its icon's sprite name with a plain switch and no state.
 */
#include "features/chat/windows/ChatSpriteHelper.h"

namespace kelm {

std::string ChatSpriteHelper::SetChatChannelIcon(ChannelType channel, bool mini) {
  switch (channel) {
    case ChannelType::World:
      return "liaotian_shij";
    case ChannelType::Camp:
      return "liaotian_zheny";
    case ChannelType::Guild:
      return "liaotian_gongh";
    case ChannelType::Team:
      return "liaotian_duiw";
    case ChannelType::Current:
      return "liaotian_dangq";
    case ChannelType::System:
      return "liaotian_xit";
    case ChannelType::Group:
      return "liaotian_zhud";
    // Horn is the only channel whose icon depends on `mini`; the others look the same in both
    // lists.
    case ChannelType::Horn:
      return mini ? "liaotian_lab_x" : "liaotian_dalb";
    case ChannelType::Firework:
      return "liaotian_yanh_x";
    // Comprehensive has no case of its own and ends here.
    default:
      return "";
  }
}

}  // namespace kelm
