#pragma once

#include <curl/curl.h>

#include <memory>

namespace web {

// Owning handles for libcurl's objects.
struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlSlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct CurlMimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct CurlStringDeleter {
    void operator()(char* text) const { curl_free(text); }
};

using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlSlist = std::unique_ptr<curl_slist, CurlSlistDeleter>;
using CurlMime = std::unique_ptr<curl_mime, CurlMimeDeleter>;
using CurlString = std::unique_ptr<char, CurlStringDeleter>;
// The multi handle is shared so that a transfer can take itself out of it while the client lives.
using CurlMulti = std::shared_ptr<CURLM>;

}  // namespace web
