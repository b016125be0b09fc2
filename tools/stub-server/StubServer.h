#pragma once

#include <httplib.h>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/stub-server/Credentials.h"
#include "tools/stub-server/Fault.h"
#include "tools/stub-server/LoopbackServer.h"

namespace stub {

// A file the stand-in keeps: an uploaded page file ("<folder>/<file name>") or a part of a
// received card ("cardshare/<id>/<file name>").
struct StoredFile {
    std::string path;
    std::size_t size = 0;
    std::string sha256;  // lower-case hex
};

// One part of a multipart form as it arrived.
struct FormPart {
    std::string name;
    std::string fileName;  // empty for a text part
    std::string contentType;
    std::string content;
};

struct ReceivedCard {
    int id = 0;
    std::vector<FormPart> parts;  // in the order sent
    const FormPart* Part(const std::string& name) const;
};

// A request as the stand-in received it (the body of a large upload is kept only in part).
struct Exchange {
    std::string endpoint;  // EndpointName, or empty for a request that names none
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::size_t bodySize = 0;
    std::optional<std::string> Header(const std::string& name) const;
};

// The loopback stand-ins of the maker's account and upload server and of the card-share server,
// in-process on 127.0.0.1:
//   POST /oauth/token              the OAuth password grant, client Basic credentials checked
//   GET|PUT /index.php?option=com_zumi_api&task=T
//                                  the task API (autoLogin, getUser, createFolder, updateFile,
//                                  publishWork, logout, qrLog), bearer token checked, answering
//                                  with the envelope {"err", "msg", "data"}
//   POST /cardshare/FileSave.php   the card form, answering {"error", "url"}
// Its state (clients, accounts, sessions, faults, stored files and cards) belongs to the object,
// not to any engine, so it outlives the app's restarts. All members are thread-safe.
class StubServer {
public:
    struct Options {
        // The clients and test accounts to start with; empty for none.
        std::filesystem::path accountsFile = DefaultAccountsFile();
        // The largest file updateFile stores.
        std::size_t maxFileBytes = 8u << 20;
    };

    static constexpr const char* kTokenPath = "/oauth/token";
    static constexpr const char* kTaskPath = "/index.php";
    static constexpr const char* kCardPath = "/cardshare/FileSave.php";

    // Reads the accounts file (std::runtime_error when it cannot). Listens only once started.
    StubServer();
    explicit StubServer(Options options);
    ~StubServer();
    StubServer(const StubServer&) = delete;
    StubServer& operator=(const StubServer&) = delete;

    // The test accounts and clients of the source tree (tools/stub-server/test-accounts.json).
    static std::filesystem::path DefaultAccountsFile();

    // Listens on 127.0.0.1 at `port`, or at a free one when 0. Throws std::runtime_error when the
    // port cannot be bound.
    void Start(int port = 0);
    int Port() const { return _server.Port(); }
    // "http://127.0.0.1:<port>", and the three addresses a region names.
    std::string BaseUrl() const { return _server.Url(); }
    std::string TokenUrl() const { return _server.Url(kTokenPath); }
    std::string CloudUrl() const { return _server.Url("/"); }
    std::string CardUrl() const { return _server.Url(kCardPath); }

    // Adds or replaces a client or an account (kept hashed).
    void AddClient(const std::string& id, const std::string& secret);
    void AddAccount(const std::string& name, const std::string& password, std::string nickname = "",
                    std::string level = "1");

    // Sets the fault of an endpoint (replacing the one it had); its nth count starts now.
    void SetFault(Endpoint endpoint, const Fault& fault);
    void SetFault(const FaultRule& rule) { SetFault(rule.endpoint, rule.fault); }
    std::map<Endpoint, Fault> Faults() const;
    // Stops listening: from now on a connection is refused, until Clear. Requests being held
    // (silent) are dropped.
    void Refuse();
    bool Refusing() const;
    // Removes every fault, drops the requests held by a silent fault and, when refusing, listens
    // again on the same port (std::runtime_error when something else took it meanwhile).
    // Accounts, sessions, files and cards stay.
    void Clear();

    // Every stored file, ordered by path.
    std::vector<StoredFile> Files() const;
    std::optional<std::string> FileContent(const std::string& path) const;
    std::vector<ReceivedCard> Cards() const;
    // The latest requests, oldest first (at most kJournalSize).
    std::vector<Exchange> Journal() const;
    static constexpr std::size_t kJournalSize = 1024;
    // Requests held now by a silent or a delay fault.
    int HeldRequests() const { return _server.Held(); }

private:
    struct Answer;
    struct Session {
        std::string account;
        std::string refreshToken;
    };
    struct Folder {
        std::string account;
    };
    struct FaultState {
        Fault fault;
        int seen = 0;
    };

    void Install(httplib::Server& server);
    void Serve(std::optional<Endpoint> endpoint, const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader* reader);
    std::optional<Fault> ActiveFault(Endpoint endpoint);
    Answer Handle(Endpoint endpoint, const httplib::Request& request, const std::string& body,
                  const std::vector<FormPart>& parts, bool bodyTooLarge);
    Answer Token(const httplib::Request& request, const std::string& body);
    Answer Task(Endpoint endpoint, const httplib::Request& request, const std::string& body,
                bool bodyTooLarge);
    Answer Card(const std::vector<FormPart>& parts);
    Answer FaultAnswer(Endpoint endpoint, const Fault& fault);
    void Record(std::optional<Endpoint> endpoint, const httplib::Request& request, const std::string& body,
                std::size_t bodySize);

    Options _options;
    mutable std::mutex _mutex;
    Credentials _credentials;
    std::map<std::string, Session> _sessions;
    std::map<std::string, Folder> _folders;
    int _folderCount = 0;
    std::map<std::string, std::string> _files;
    std::vector<ReceivedCard> _cards;
    std::map<Endpoint, FaultState> _faults;
    std::deque<Exchange> _journal;
    bool _refusing = false;
    LoopbackServer _server;
};

}  // namespace stub
