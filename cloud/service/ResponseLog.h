#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "web/Response.h"

namespace vexo::project::service {

// The text with the value of every member whose name ends in "token" (in any letter case:
// "access_token", "refresh_token", "id_token", "accessToken") replaced by ***, everything else
// as it is. It reads the text as JSON tokens, so it also masks inside a body that is not valid
// JSON as a whole.
std::string MaskTokens(std::string_view text);

// The most of a reply's body that its log line shows.
inline constexpr std::size_t kLoggedBodyBytes = 2048;

// The reply line of the server client: the request address, the status (green when 200), the
// body with its tokens masked (a longer body only by its first kLoggedBodyBytes and its size in
// bytes), the done, network-error and HTTP-error flags and the transport's error text, each part
// ending in a line break.
std::string ResponseMessage(const web::Response& response);

}  // namespace vexo::project::service
