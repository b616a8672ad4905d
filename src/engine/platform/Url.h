// Web addresses: encoding their parts, making them safe to log, and showing them in the player's browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelm::Url {

// Percent-encodes every byte but letters, digits and "-._~".
std::string Escape(std::string_view text);

// The address without its user name, password, query and fragment.
std::string ForLog(std::string_view url);

// Opens an http, https or mailto address; anything else is refused with an error line. No shell is involved.
bool Open(const std::string& url);

// Takes the place of the desktop's browser.
void SetOpener(std::function<void(const std::string& url)> opener);

}  // namespace kelm::Url
