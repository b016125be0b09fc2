#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "web/HttpHeader.h"

namespace web {

enum class HttpMethod { Get, Put, Post, Delete };

// "GET", "PUT", "POST" or "DELETE".
const char* MethodName(HttpMethod method);

// One name/value pair of a URL-encoded form.
struct FormField {
    std::string name;
    std::string value;
};

// One part of a multipart form: a text field (empty file name and content type) or a file.
struct MultipartPart {
    std::string name;
    std::string value;        // text fields
    std::string fileName;     // file parts
    std::string contentType;  // file parts
    base::Bytes bytes;        // file parts
    bool IsFile() const { return !fileName.empty(); }
};

// What to send: a method, a URL, header lines in order, and at most one kind of body. Setting
// one kind of body discards any other kind set before. The URL may be http://, https:// or
// file://; a file URL may hold the path as it is (spaces and non-ASCII letters are escaped
// when the request is sent).
class Request {
public:
    enum class BodyKind { None, Raw, Form, Multipart };
    static constexpr const char* kOctetStream = "application/octet-stream";

    Request(HttpMethod method, std::string url);

    static Request Get(std::string url);
    static Request Delete(std::string url);
    static Request Put(std::string url, base::Bytes body, std::string contentType = kOctetStream);
    static Request Post(std::string url);

    HttpMethod Method() const { return _method; }
    const std::string& Url() const { return _url; }

    // Sent in the order added. A Content-Type header given here replaces the one the body
    // implies. Throws std::invalid_argument for a name that is empty or holds ':' or a line
    // break, and for a value that holds a line break.
    Request& AddHeader(std::string name, std::string value);
    const std::vector<HttpHeader>& Headers() const { return _headers; }

    // Raw bytes sent as they are, with this content type.
    Request& SetBody(base::Bytes bytes, std::string contentType = kOctetStream);
    Request& SetBody(std::string_view text, std::string contentType);
    // application/x-www-form-urlencoded, names and values escaped when sent.
    Request& AddFormField(std::string name, std::string value);
    // multipart/form-data. A file part given no content type is sent as kOctetStream, whatever
    // its file name.
    Request& AddMultipartField(std::string name, std::string value);
    Request& AddMultipartFile(std::string name, std::string fileName, std::string contentType,
                              base::Bytes bytes);

    BodyKind Kind() const { return _kind; }
    const base::Bytes& Body() const { return _body; }
    // The content type of a raw body.
    const std::string& ContentType() const { return _contentType; }
    const std::vector<FormField>& FormFields() const { return _formFields; }
    const std::vector<MultipartPart>& MultipartParts() const { return _parts; }

    // The whole transfer fails with a ConnectionError once it has run this long, counted on
    // the wall clock. 0 (the default) means no limit.
    Request& SetTimeout(double seconds);
    double Timeout() const { return _timeoutSeconds; }

    // On by default, at most 32 redirects, to http:// and https:// only.
    Request& SetFollowRedirects(bool on);
    bool FollowRedirects() const { return _followRedirects; }

    // The most bytes the response body may hold once decoded (gzip and the like inflated); a
    // transfer that goes past it is stopped and fails with a DataProcessingError saying so.
    // 0 (the default) means no limit.
    Request& SetMaxResponseBytes(std::size_t bytes);
    std::size_t MaxResponseBytes() const { return _maxResponseBytes; }

private:
    void SwitchBody(BodyKind kind);

    HttpMethod _method;
    std::string _url;
    std::vector<HttpHeader> _headers;
    BodyKind _kind = BodyKind::None;
    base::Bytes _body;
    std::string _contentType;
    std::vector<FormField> _formFields;
    std::vector<MultipartPart> _parts;
    double _timeoutSeconds = 0;
    bool _followRedirects = true;
    std::size_t _maxResponseBytes = 0;
};

}  // namespace web
