#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "web/Callbacks.h"
#include "web/CurlHandles.h"
#include "web/Request.h"
#include "web/Response.h"
#include "web/StatusLine.h"

namespace web {

// One request in flight: its libcurl easy handle with everything the handle points at (header
// list, form body, multipart data, error buffer), the response being received and the progress.
// Owned by WebClient while it is pending and by its RequestHandle; main thread only.
class Transfer {
public:
    Transfer(Request request, Callbacks callbacks);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Sets the easy handle up and adds it to `multi`. A request that cannot be set up is done at
    // once with a DataProcessingError.
    void Start(const CurlMulti& multi);
    // libcurl reported the transfer finished with `code`.
    void Finish(CURLcode code);
    // Stops a running transfer; it is done with Result::Aborted.
    void Abort();
    // The client is going away: the transfer stops and no callback will be called.
    void Detach();

    bool IsDone() const { return _state != State::Running; }
    CURL* Easy() const { return _easy.get(); }
    double UploadProgress() const;
    double DownloadProgress() const;

    // Calls onProgress when the fractions changed since the last call (never after an abort).
    void DeliverProgress();
    // Calls onComplete once the transfer is done, only the first time; then drops the callbacks.
    void DeliverCompletion();

private:
    enum class State { Running, Done, Delivered };

    CURLcode Configure();
    CURLcode ConfigureMethodAndBody();
    CURLcode ConfigureMultipart();
    CurlSlist BuildHeaderList(const std::string& bodyContentType, bool setsContentType) const;
    bool HasHeader(std::string_view name) const;
    void RemoveFromMulti();
    void Fail(Result result, CURLcode code);
    void OnHeaderLine(std::string_view line);
    std::string Describe() const;

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloadNow,
                              curl_off_t uploadTotal, curl_off_t uploadNow);

    Request _request;
    Callbacks _callbacks;
    State _state = State::Running;
    std::string _url;
    std::string _formBody;
    CurlEasy _easy;
    CurlSlist _headerList;
    CurlMime _mime;
    std::weak_ptr<CURLM> _multi;
    bool _inMulti = false;
    std::array<char, CURL_ERROR_SIZE> _errorBuffer{};
    Response _response;
    std::optional<StatusLine> _status;
    curl_off_t _uploadTotal = 0;
    curl_off_t _uploadNow = 0;
    curl_off_t _downloadTotal = 0;
    curl_off_t _downloadNow = 0;
    bool _complete = false;
    bool _tooLarge = false;
    double _reportedUpload = 0;
    double _reportedDownload = 0;
};

}  // namespace web
