/*
 * Drives a set of libcurl transfers from the caller's thread. Send puts a transfer on the list;
 * Poll moves the transfers on, matches finished ones by their easy handle and then calls back;
 * WaitForActivity lets the caller sleep in between. A transfer leaves the list before its
 * completion callback runs.
 */
#include "web/WebClient.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "web/CurlGlobal.h"
#include "web/Transfer.h"

namespace web {
namespace {

CurlMulti MakeMulti() {
    EnsureCurlGlobal();
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) throw std::runtime_error("curl_multi_init failed");
    return CurlMulti(multi, [](CURLM* m) { curl_multi_cleanup(m); });
}

}  // namespace

WebClient::WebClient() : _multi(MakeMulti()) {}

WebClient::~WebClient() {
    // A RequestHandle can keep its transfer alive longer than the client, so each is detached
    // while the multi handle still exists; the members are destroyed after this body.
    for (const auto& transfer : _transfers) transfer->Detach();
    _transfers.clear();
}

std::shared_ptr<RequestHandle> WebClient::Send(Request request, Callbacks callbacks) {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(callbacks));
    transfer->Start(_multi);
    // A transfer that failed in Start is listed too, which is how the next Poll finds it and
    // delivers its error.
    _transfers.push_back(transfer);
    return std::make_shared<RequestHandle>(std::move(transfer));
}

void WebClient::Poll() {
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not outlive the removal of its handle: copy it first.
        CURL* const easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const auto found = std::find_if(_transfers.begin(), _transfers.end(),
                                        [easy](const auto& transfer) { return transfer->Easy() == easy; });
        if (found != _transfers.end()) (*found)->Finish(code);
    }

    // Deliver from a snapshot: requests sent, finished or aborted by the callbacks wait for the
    // next Poll.
    const std::vector<std::shared_ptr<Transfer>> snapshot = _transfers;
    std::vector<std::shared_ptr<Transfer>> finished;
    for (const auto& transfer : snapshot)
        if (transfer->IsDone()) finished.push_back(transfer);
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsDone(); });
    // Progress goes first, so a finished request can report its last fractions before its
    // completion drops the callbacks.
    for (const auto& transfer : snapshot) transfer->DeliverProgress();
    for (const auto& transfer : finished) transfer->DeliverCompletion();
}

bool WebClient::HasPending() const {
    return !_transfers.empty();
}

void WebClient::WaitForActivity(int maxMs) {
    if (maxMs <= 0 || _transfers.empty()) return;
    // A request already done, for example by an abort, awaits only the next Poll; sleeping would
    // delay its completion.
    if (std::any_of(_transfers.begin(), _transfers.end(),
                    [](const auto& transfer) { return transfer->IsDone(); }))
        return;
    curl_multi_poll(_multi.get(), nullptr, 0, maxMs, nullptr);
}

}  // namespace web
