#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "web/HttpHeader.h"

namespace web {

// How a request ended. HTTP error statuses and failures of the transport are told apart.
enum class Result {
    Success,              // a response with a status below 400, or a file:// read
    ConnectionError,      // the transport failed: no connection, refused, timed out, missing file...
    ProtocolError,        // the server answered with an HTTP status of 400 or more
    DataProcessingError,  // a response arrived but its body could not be decoded or stored
    Aborted,              // RequestHandle::Abort
};

// "Success", "ConnectionError", ...
const char* ResultName(Result result);

struct Response {
    Result result = Result::ConnectionError;
    // The URL as requested.
    std::string url;
    // The HTTP status of the last response received (after redirects); 0 for file:// and when
    // no response arrived.
    long responseCode = 0;
    // The body as received (decoded from gzip/deflate/brotli); kept for HTTP errors too.
    base::Bytes body;
    // The header lines of the last response, in the order received.
    std::vector<HttpHeader> headers;
    // Empty on Success. For a ProtocolError, the status line as "HTTP/<version> <code>" followed by
    // " <reason phrase>" when the server sent one, e.g. "HTTP/1.1 404 Not Found". For
    // ConnectionError and DataProcessingError, libcurl's text for the error code, e.g.
    // "Couldn't connect to server" or "Couldn't read a file:// file"; for a body past the request's
    // limit, "the response is larger than <limit> bytes". For Aborted, "Request aborted".
    std::string error;
    // libcurl's detailed message for a transport failure (may name the host or the path); often
    // empty otherwise.
    std::string errorDetail;

    bool IsSuccess() const { return result == Result::Success; }
    // The body as text (the bytes as they are, normally UTF-8).
    std::string Text() const;
    // The value of the first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace web
