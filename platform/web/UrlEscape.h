#pragma once

#include <string>
#include <string_view>

namespace web {

// The text percent-encoded for one value of a URL's query (or one path segment): every byte
// but the unreserved A-Z a-z 0-9 - . _ ~ becomes %XX, so '&', '=', '#', '+', '%', '/', spaces and
// non-ASCII bytes cannot change what the URL asks for.
std::string EscapeUrlValue(std::string_view text);

}  // namespace web
