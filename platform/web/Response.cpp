/*
 * Names results and reads a response's body and headers. Text() copies the bytes without checking
 * or converting their encoding.
 */
#include "web/Response.h"

namespace web {

const char* ResultName(Result result) {
    switch (result) {
        case Result::Success:
            return "Success";
        case Result::ConnectionError:
            return "ConnectionError";
        case Result::ProtocolError:
            return "ProtocolError";
        case Result::DataProcessingError:
            return "DataProcessingError";
        case Result::Aborted:
            return "Aborted";
    }
    return "Unknown";
}

std::string Response::Text() const {
    return std::string(body.begin(), body.end());
}

std::optional<std::string> Response::Header(std::string_view name) const {
    // With two Set-Cookie lines this returns the first; a caller that needs both has to walk the
    // headers itself.
    for (const auto& header : headers)
        if (HeaderNameEquals(header.name, name)) return header.value;
    return std::nullopt;
}

}  // namespace web
