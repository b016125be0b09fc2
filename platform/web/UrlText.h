#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>
#include <vector>

#include "web/Request.h"

namespace web {

// "a=1&b=x%20y": names and values percent-escaped by libcurl (all but A-Z a-z 0-9 - . _ ~).
std::string EncodeForm(CURL* easy, const std::vector<FormField>& fields);

// A file:// URL made of a raw path ("file://" + path) escaped so that libcurl reads that path:
// spaces, control characters, '#', '?' and non-ASCII bytes become %XX. Other URLs are returned
// as they are.
std::string NormaliseFileUrl(std::string_view url);

// The URL without user information and query, for diagnostics.
std::string UrlForLog(std::string_view url);

}  // namespace web
