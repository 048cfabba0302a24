// A reply of the back end as the log may show it.
#pragma once

#include <string>
#include <string_view>

namespace game {

// With "***" for the value of every member whose name contains "token", and cut to `limit` bytes.
std::string ReplyLogText(std::string_view reply, std::size_t limit);

}  // namespace game
