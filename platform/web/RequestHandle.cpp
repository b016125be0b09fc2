/*
 * Forwards to the transfer, whose ownership the handle shares, so state and progress can be read
 * for as long as the handle exists.
 */
#include "web/RequestHandle.h"

#include <utility>

#include "web/Transfer.h"

namespace web {

RequestHandle::RequestHandle(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

void RequestHandle::Abort() {
    _transfer->Abort();
}

bool RequestHandle::IsDone() const {
    return _transfer->IsDone();
}

double RequestHandle::UploadProgress() const {
    return _transfer->UploadProgress();
}

double RequestHandle::DownloadProgress() const {
    return _transfer->DownloadProgress();
}

}  // namespace web
