/*
 * Ties libcurl's global setup and cleanup to a function-local static, built on the first call and
 * destroyed at exit.
 */
#include <curl/curl.h>

#include "web/CurlGlobal.h"

namespace web {
namespace {

class CurlGlobal {
public:
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

}  // namespace

void EnsureCurlGlobal() {
    static const CurlGlobal global;
}

}  // namespace web
