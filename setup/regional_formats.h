// Today's date and the time now in the user's regional formats.
#pragma once

#include <string>

namespace kovrin::setup {

std::string ShortDateText();
std::string LongTimeText();

}  // namespace kovrin::setup
