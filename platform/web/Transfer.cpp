/*
 * Runs one request on a libcurl easy handle, from setup to the delivered result. Start()
 * configures the handle and adds it to the shared multi handle; while that is driven, the static
 * callbacks store body bytes, header lines and byte counts in the transfer. Finish(), Abort() or
 * Fail() then fixes the result and moves the state from Running to Done. The two Deliver methods
 * are where the user's callbacks are called, and DeliverCompletion() ends in Delivered, after
 * which nothing more is reported.
 */
#include "web/Transfer.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"
#include "web/UrlText.h"

namespace web {
namespace {

constexpr long kMaxRedirects = 32;
constexpr const char* kAllowedProtocols = "http,https,file";
// Leaves out file, so a server's redirect cannot lead to a local file.
constexpr const char* kRedirectProtocols = "http,https";
constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
// libcurl must never see a null body pointer: it would read the body from stdin instead.
constexpr char kEmptyBody[] = "";

// Sorts failures for Finish(): these codes mean that the body could not be decoded or stored, and
// other codes count as connection errors. OnWrite() returning 0 arrives here as CURLE_WRITE_ERROR.
bool IsDataProcessingFailure(CURLcode code) {
    return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_OUT_OF_MEMORY ||
           code == CURLE_FILESIZE_EXCEEDED;
}

// libcurl gives a total of 0 while the size is unknown, which yields 0 here instead of a division
// by zero. 50 of 200 bytes gives 0.25, and a count beyond the total is held at 1.
double Fraction(curl_off_t now, curl_off_t total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<double>(now) / static_cast<double>(total), 0.0, 1.0);
}

std::string_view TrimSpace(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The parameter has been moved from by the time _url is built, so the URL is read from _request,
// which must be initialised first. The response keeps the URL as the caller wrote it.
Transfer::Transfer(Request request, Callbacks callbacks)
    : _request(std::move(request)), _callbacks(std::move(callbacks)), _url(NormaliseFileUrl(_request.Url())) {
    _response.url = _request.Url();
}

// The easy handle has to leave the multi handle before it is freed.
Transfer::~Transfer() {
    RemoveFromMulti();
}

// Failures are not returned to the caller: they are recorded as a Done result, which
// DeliverCompletion() reports like that of a finished transfer.
void Transfer::Start(const CurlMulti& multi) {
    _multi = multi;
    _easy.reset(curl_easy_init());
    if (!_easy) {
        Fail(Result::DataProcessingError, CURLE_FAILED_INIT);
        return;
    }
    if (const CURLcode code = Configure(); code != CURLE_OK) {
        Fail(Result::DataProcessingError, code);
        return;
    }
    if (curl_multi_add_handle(multi.get(), _easy.get()) != CURLM_OK) {
        Fail(Result::DataProcessingError, CURLE_FAILED_INIT);
        return;
    }
    // Set only after the add succeeded, so that RemoveFromMulti() does nothing on the failure
    // paths above.
    _inMulti = true;
    if (base::Log::TraceOn()) base::Log::Trace("web: start " + Describe());
}

// libcurl keeps raw pointers to this object and its error buffer, so the transfer must stay at one
// address while the handle is in use.
CURLcode Transfer::Configure() {
    CURL* easy = _easy.get();
    CURLcode code = CURLE_OK;
    // The first failing option stays in code and turns the later calls into no-ops, so one check
    // at the end covers them all.
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, _url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, _errorBuffer.data());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
    set(CURLOPT_FOLLOWLOCATION, _request.FollowRedirects() ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Every encoding libcurl was built with is accepted and decoded.
    set(CURLOPT_ACCEPT_ENCODING, "");
    // Rounds to whole milliseconds, at least 1, because libcurl reads 0 as no timeout: 1.5 s gives
    // 1500, and 0.0001 s would round to 0 but gives 1.
    if (_request.Timeout() > 0)
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.Timeout() * 1000.0 + 0.5)));
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnTransferInfo);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    if (code != CURLE_OK) return code;
    return ConfigureMethodAndBody();
}

CURLcode Transfer::ConfigureMethodAndBody() {
    CURL* easy = _easy.get();
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    const HttpMethod method = _request.Method();
    const Request::BodyKind kind = _request.Kind();

    // A body in memory (raw bytes or the encoded form) goes out as "post fields" whatever the
    // method; a PUT or POST without a body sends an empty one.
    std::string contentType;
    // Tells BuildHeaderList() to settle the Content-Type. It stays false for multipart, where
    // libcurl writes that header itself because it must name the part boundary.
    bool usesPostFields = false;
    if (kind == Request::BodyKind::Raw || kind == Request::BodyKind::Form) {
        const char* data = kEmptyBody;
        std::size_t size = 0;
        if (kind == Request::BodyKind::Raw) {
            contentType = _request.ContentType();
            if (!_request.Body().empty()) data = reinterpret_cast<const char*>(_request.Body().data());
            size = _request.Body().size();
        } else {
            contentType = kFormContentType;
            // libcurl does not copy post fields, so the encoded form lives in a member. A raw body
            // is likewise read straight from _request, which must stay unchanged until the
            // transfer ends.
            _formBody = EncodeForm(easy, _request.FormFields());
            data = _formBody.c_str();
            size = _formBody.size();
        }
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
        set(CURLOPT_POSTFIELDS, data);
        usesPostFields = true;
    } else if (kind == Request::BodyKind::Multipart) {
        if (code == CURLE_OK) code = ConfigureMultipart();
    } else if (method == HttpMethod::Put || method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        set(CURLOPT_POSTFIELDS, kEmptyBody);
        usesPostFields = true;
    }

    // Post fields or a multipart body already make libcurl send a POST, so only other verbs are
    // overridden: PUT, DELETE, and a GET that carries a body.
    if (method == HttpMethod::Get && kind == Request::BodyKind::None)
        set(CURLOPT_HTTPGET, 1L);
    else if (method != HttpMethod::Post)
        set(CURLOPT_CUSTOMREQUEST, MethodName(method));

    // Held in a member because libcurl uses the list during the transfer without copying it.
    _headerList = BuildHeaderList(contentType, usesPostFields);
    if (_headerList) set(CURLOPT_HTTPHEADER, _headerList.get());
    return code;
}

CURLcode Transfer::ConfigureMultipart() {
    _mime.reset(curl_mime_init(_easy.get()));
    if (!_mime) return CURLE_OUT_OF_MEMORY;
    for (const auto& part : _request.MultipartParts()) {
        curl_mimepart* mimePart = curl_mime_addpart(_mime.get());
        if (mimePart == nullptr) return CURLE_OUT_OF_MEMORY;
        CURLcode code = curl_mime_name(mimePart, part.name.c_str());
        if (part.IsFile()) {
            const char* data =
                part.bytes.empty() ? kEmptyBody : reinterpret_cast<const char*>(part.bytes.data());
            // curl_mime_data copies the bytes, so unlike a raw body the part does not depend on
            // the request's memory afterwards.
            if (code == CURLE_OK) code = curl_mime_data(mimePart, data, part.bytes.size());
            if (code == CURLE_OK) code = curl_mime_filename(mimePart, part.fileName.c_str());
            // Left to itself libcurl would guess a type from the file name's extension (and give
            // most names none): a file part without a type of its own is sent as plain bytes.
            const char* type = part.contentType.empty() ? Request::kOctetStream : part.contentType.c_str();
            if (code == CURLE_OK) code = curl_mime_type(mimePart, type);
        } else if (code == CURLE_OK) {
            code = curl_mime_data(mimePart, part.value.data(), part.value.size());
        }
        if (code != CURLE_OK) return code;
    }
    return curl_easy_setopt(_easy.get(), CURLOPT_MIMEPOST, _mime.get());
}

CurlSlist Transfer::BuildHeaderList(const std::string& bodyContentType, bool setsContentType) const {
    CurlSlist list;
    const auto append = [&list](const std::string& line) {
        // For a list that is not empty this returns the same head that list already owns.
        // Ownership is therefore released before the reset below, which would otherwise free the
        // list it is about to keep.
        curl_slist* longer = curl_slist_append(list.get(), line.c_str());
        if (longer != nullptr) {
            (void)list.release();
            list.reset(longer);
        }
    };
    for (const auto& header : _request.Headers())
        // "Name;" is libcurl's way of sending a header with an empty value ("Name:" removes it).
        append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    if (setsContentType && !HasHeader("Content-Type"))
        // Without a type of our own libcurl would claim a form; an empty "Content-Type:" sends none.
        append(bodyContentType.empty() ? std::string("Content-Type:") : "Content-Type: " + bodyContentType);
    // No "Expect: 100-continue" round trip before large bodies.
    if (!HasHeader("Expect")) append("Expect:");
    return list;
}

bool Transfer::HasHeader(std::string_view name) const {
    const auto& headers = _request.Headers();
    return std::any_of(headers.begin(), headers.end(),
                       [name](const HttpHeader& header) { return HeaderNameEquals(header.name, name); });
}

void Transfer::Finish(CURLcode code) {
    // A transfer that was aborted first keeps its Aborted result, even if libcurl reports an end
    // for it later.
    if (_state != State::Running) return;
    RemoveFromMulti();
    long responseCode = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &responseCode);
    _response.responseCode = responseCode;
    // Checked before the code, since a body past the limit also ends with a write error. Fail()
    // fills in libcurl's generic text, so the specific message has to be set after it.
    if (_tooLarge) {
        Fail(Result::DataProcessingError, code);
        _response.error = fmt::format("the response is larger than {} bytes", _request.MaxResponseBytes());
        return;
    }
    if (code != CURLE_OK) {
        Fail(IsDataProcessingFailure(code) ? Result::DataProcessingError : Result::ConnectionError, code);
        return;
    }
    _complete = true;
    _state = State::Done;
    // An HTTP error is still a complete transfer, so progress reads 1 and the body is kept. A file
    // read has response code 0 and counts as success.
    if (responseCode >= 400) {
        _response.result = Result::ProtocolError;
        _response.error = _status ? _status->Text() : "HTTP " + std::to_string(responseCode);
    } else {
        _response.result = Result::Success;
    }
}

// Only records the outcome; the callback waits for DeliverCompletion(). Body bytes received so far
// stay in the response, while responseCode keeps its 0 because Finish() no longer gets past its
// state check.
void Transfer::Abort() {
    if (_state != State::Running) return;
    RemoveFromMulti();
    _state = State::Done;
    _response.result = Result::Aborted;
    _response.error = "Request aborted";
}

// Ends the transfer without telling the caller: going straight to Delivered silences both Deliver
// methods, and clearing the callbacks releases whatever they captured. A result that was Done but
// not yet delivered is dropped too.
void Transfer::Detach() {
    Abort();
    _state = State::Delivered;
    _callbacks = {};
}

void Transfer::RemoveFromMulti() {
    if (!_inMulti) return;
    _inMulti = false;
    // The lock fails once the multi handle is gone, and then there is nothing left to leave.
    if (const auto multi = _multi.lock()) curl_multi_remove_handle(multi.get(), _easy.get());
}

// Shared end of the failures in Start() and Finish(). It leaves _complete unset, so progress stays
// at the last known fractions.
void Transfer::Fail(Result result, CURLcode code) {
    RemoveFromMulti();
    _state = State::Done;
    _response.result = result;
    _response.error = curl_easy_strerror(code);
    _response.errorDetail = std::string(TrimSpace(_errorBuffer.data()));
}

double Transfer::UploadProgress() const {
    return _complete ? 1.0 : Fraction(_uploadNow, _uploadTotal);
}

double Transfer::DownloadProgress() const {
    return _complete ? 1.0 : Fraction(_downloadNow, _downloadTotal);
}

void Transfer::DeliverProgress() {
    // A Done transfer that was not aborted may still report, which lets the final step to 1 go out
    // before the completion.
    if (_state == State::Delivered || (_state == State::Done && _response.result == Result::Aborted)) return;
    const double upload = UploadProgress();
    const double download = DownloadProgress();
    if (upload == _reportedUpload && download == _reportedDownload) return;
    _reportedUpload = upload;
    _reportedDownload = download;
    // A copy: the callback may abort this very request.
    if (const auto onProgress = _callbacks.onProgress) onProgress(upload, download);
}

void Transfer::DeliverCompletion() {
    if (_state != State::Done) return;
    // Set before the callback runs, so a nested call returns at the check above and the completion
    // cannot be delivered twice.
    _state = State::Delivered;
    // Dropping the callbacks also breaks any cycle through a handle they captured.
    const auto onComplete = std::move(_callbacks.onComplete);
    _callbacks = {};
    if (base::Log::TraceOn())
        base::Log::Trace(fmt::format("web: done {} -> {} {} {}", Describe(), ResultName(_response.result),
                                     _response.responseCode, _response.error));
    if (onComplete) onComplete(_response);
}

std::string Transfer::Describe() const {
    // Never header values (they may carry credentials) nor the body.
    return fmt::format(
        "{} {} ({} headers, body {} bytes)", MethodName(_request.Method()), UrlForLog(_request.Url()),
        _request.Headers().size(),
        _request.Kind() == Request::BodyKind::Form ? _formBody.size() : _request.Body().size());
}

void Transfer::OnHeaderLine(std::string_view line) {
    if (auto status = StatusLine::Parse(line)) {
        // Each response (an interim 100, a redirect, the final one) starts a fresh header block.
        _status = std::move(status);
        _response.headers.clear();
        return;
    }
    if (TrimSpace(line).empty()) return;
    // A line that starts with a space or tab continues the previous value: "A: one" followed by "
    // two" is stored as "one two".
    if ((line.front() == ' ' || line.front() == '\t') && !_response.headers.empty()) {
        auto& last = _response.headers.back().value;
        last += ' ';
        last += TrimSpace(line);
        return;
    }
    // Only the first colon separates, so "Time: 10:30" keeps "10:30" as its value. A line without
    // a colon is ignored.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    _response.headers.push_back(
        {std::string(TrimSpace(line.substr(0, colon))), std::string(TrimSpace(line.substr(colon + 1)))});
}

std::size_t Transfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    auto& body = transfer._response.body;
    // The bytes arrive decoded, so the limit holds for what an inflated body would take.
    if (const std::size_t limit = transfer._request.MaxResponseBytes();
        limit > 0 && (body.size() > limit || length > limit - body.size())) {
        // With a limit of 100 and 90 bytes stored, a chunk of 20 exceeds the 10 left and ends
        // here, while one of 10 fits. The flag lets Finish() tell this from other write errors.
        transfer._tooLarge = true;
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    try {
        body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
                    reinterpret_cast<const std::uint8_t*>(data) + length);
    } catch (const std::bad_alloc&) {
        return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    return length;
}

std::size_t Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t length = size * count;
    // An exception must not travel through libcurl's C code. Returning fewer bytes than were given
    // makes libcurl stop the transfer instead.
    try {
        static_cast<Transfer*>(self)->OnHeaderLine(std::string_view(data, length));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

// Only stores the counts, which DeliverProgress() later turns into fractions. Returning anything
// but 0 would, as a rule, make libcurl abort the transfer.
int Transfer::OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloadNow,
                             curl_off_t uploadTotal, curl_off_t uploadNow) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer._downloadTotal = downloadTotal;
    transfer._downloadNow = downloadNow;
    transfer._uploadTotal = uploadTotal;
    transfer._uploadNow = uploadNow;
    return 0;
}

}  // namespace web
