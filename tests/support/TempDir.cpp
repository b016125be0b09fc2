/*
 * Makes a uniquely named folder under the system's temporary path and removes it, with its
 * contents, on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the X's in place, so it needs this writable string, and
    // _path is taken only afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vexo-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(_path, ec);
}

}  // namespace testing_support
