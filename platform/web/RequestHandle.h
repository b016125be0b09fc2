#pragma once

#include <memory>

namespace web {

class Transfer;

// The caller's view of a request sent through WebClient::Send. It may outlive the client.
class RequestHandle {
public:
    // Made by WebClient::Send.
    explicit RequestHandle(std::shared_ptr<Transfer> transfer);

    // Stops the request at once if it is still running: IsDone() is true from then on, and
    // onComplete is called once, with Result::Aborted and the error "Request aborted", during
    // the next WebClient::Poll (never from inside Abort); no progress is reported after it.
    // Does nothing for a request that is already done (its own result stands).
    void Abort();
    // True once the request has a result (it may still wait for the next Poll to be delivered).
    bool IsDone() const;
    // The fractions sent and received, 0..1: 0 while the size is unknown, 1 once a complete
    // response has arrived.
    double UploadProgress() const;
    double DownloadProgress() const;

private:
    std::shared_ptr<Transfer> _transfer;
};

}  // namespace web
