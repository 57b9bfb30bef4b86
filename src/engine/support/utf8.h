#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The bytes as well-formed UTF-8: each broken sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes);

}  // namespace engine
