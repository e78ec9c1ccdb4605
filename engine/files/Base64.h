// Standard Base64, with padding.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);
// Empty when the text is not Base64.
std::string decodeBase64(std::string_view text);

}  // namespace engine
