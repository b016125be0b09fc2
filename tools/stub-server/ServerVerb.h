#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/stub-server/StubServer.h"

namespace stub {

// "<path> <size> <sha256>", the line `server files` prints for a stored file.
std::string FormatStoredFile(const StoredFile& file);

// Runs the words after "server" against the stand-in:
//   account NAME PASSWORD | fault ENDPOINT MODE [nth K] | refuse | clear | files
// (`files` prints one FormatStoredFile line each to `out`). Returns an error text for words that
// do not make a command, or empty when it ran.
std::string RunServerVerb(StubServer& server, const std::vector<std::string>& words, std::ostream& out);

}  // namespace stub
