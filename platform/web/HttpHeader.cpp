/*
 * Compares header names byte by byte, folding only A to Z, so the current locale has no influence
 * on a match.
 */
#include "web/HttpHeader.h"

#include <algorithm>

namespace web {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HeaderNameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace web
