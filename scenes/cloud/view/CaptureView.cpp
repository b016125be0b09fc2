/*
 * Decides which models are on show for a page by looking for the page number in their names.
 * Numbers are compared as text without leading zeros, so their length cannot cause an overflow.
 */
#include "scenes/cloud/view/CaptureView.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexo::scene::cloud::view {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `digits` without its leading zeros ("0" stays "0").
std::string_view Significant(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

}  // namespace

bool CaptureView::NameHoldsPage(const std::string& name, const std::string& id) {
    if (id.empty() || !std::all_of(id.begin(), id.end(), IsDigit)) return false;
    const std::string_view wanted = Significant(id);
    const std::string_view text = name;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        // Whole runs of digits are compared: for id "12", "page-012" gives "12" and matches, while
        // "page-112" gives "112" and does not.
        if (Significant(text.substr(i, end - i)) == wanted) return true;
        i = end;
    }
    return false;
}

// Sets each direct child on or off, so models left from the previous page disappear.
void CaptureView::ToggleModel(const std::string& id) {
    for (auto* model : modelContainer->Children()) model->SetActive(NameHoldsPage(model->Name(), id));
}

}  // namespace vexo::scene::cloud::view
