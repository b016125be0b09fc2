/*
 * Collects what a request will send. The factories fix the method and URL, and the setters return
 * the request itself so that calls can be chained. The body setters first pass through
 * SwitchBody(), which keeps at most one kind of body. Headers are checked as they are added.
 */
#include "web/Request.h"

#include <stdexcept>
#include <utility>

namespace web {
namespace {

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

Request::Request(HttpMethod method, std::string url) : _method(method), _url(std::move(url)) {}

Request Request::Get(std::string url) {
    return Request(HttpMethod::Get, std::move(url));
}

Request Request::Delete(std::string url) {
    return Request(HttpMethod::Delete, std::move(url));
}

Request Request::Put(std::string url, base::Bytes body, std::string contentType) {
    Request request(HttpMethod::Put, std::move(url));
    request.SetBody(std::move(body), std::move(contentType));
    return request;
}

Request Request::Post(std::string url) {
    return Request(HttpMethod::Post, std::move(url));
}

Request& Request::AddHeader(std::string name, std::string value) {
    // A colon would end the name early and a line break would begin another header line, so both
    // are refused before anything is stored.
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name))
        throw std::invalid_argument("invalid header name \"" + name + "\"");
    if (HasLineBreak(value)) throw std::invalid_argument("line break in the value of header " + name);
    _headers.push_back({std::move(name), std::move(value)});
    return *this;
}

Request& Request::SetBody(base::Bytes bytes, std::string contentType) {
    SwitchBody(BodyKind::Raw);
    _body = std::move(bytes);
    _contentType = std::move(contentType);
    return *this;
}

Request& Request::SetBody(std::string_view text, std::string contentType) {
    return SetBody(base::Bytes(text.begin(), text.end()), std::move(contentType));
}

Request& Request::AddFormField(std::string name, std::string value) {
    SwitchBody(BodyKind::Form);
    _formFields.push_back({std::move(name), std::move(value)});
    return *this;
}

Request& Request::AddMultipartField(std::string name, std::string value) {
    SwitchBody(BodyKind::Multipart);
    MultipartPart part;
    part.name = std::move(name);
    part.value = std::move(value);
    _parts.push_back(std::move(part));
    return *this;
}

Request& Request::AddMultipartFile(std::string name, std::string fileName, std::string contentType,
                                   base::Bytes bytes) {
    SwitchBody(BodyKind::Multipart);
    // MultipartPart::IsFile() knows a file by its non-empty file name; without this default the
    // part would go out as a text field and its bytes would be left behind.
    if (fileName.empty()) fileName = "file";
    _parts.push_back({std::move(name), {}, std::move(fileName), std::move(contentType), std::move(bytes)});
    return *this;
}

Request& Request::SetTimeout(double seconds) {
    // Negative numbers and NaN fail the comparison and become 0, which means no limit.
    _timeoutSeconds = seconds > 0 ? seconds : 0;
    return *this;
}

Request& Request::SetFollowRedirects(bool on) {
    _followRedirects = on;
    return *this;
}

Request& Request::SetMaxResponseBytes(std::size_t bytes) {
    _maxResponseBytes = bytes;
    return *this;
}

void Request::SwitchBody(BodyKind kind) {
    // Calls of the same kind keep what is there, which is how form fields and parts accumulate.
    // Going from Form to Multipart clears the fields, and going back starts with an empty form.
    if (_kind == kind) return;
    _kind = kind;
    _body.clear();
    _contentType.clear();
    _formFields.clear();
    _parts.clear();
}

}  // namespace web
