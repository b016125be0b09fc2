/*
 * Checks NameHoldsPage against a table of names. A page matches when one whole run of digits has
 * its value: "Model-12" holds 12 but not 2, "Model-07" holds 7, and separate runs 3 and 2 don't
 * join into 32.
 */
#include <gtest/gtest.h>

#include "scenes/read/view/PageView.h"

using vexo::scene::read::view::PageView;

TEST(ReadPageView, AModelBelongsToThePageWhoseNumberStandsInItsNameAsAWholeNumber) {
    struct Case {
        const char* name;
        int page;
        bool holds;
    };
    // A minus is no sign, so page -1 never matches here.
    const Case cases[] = {
        {"Model-1", 1, true},
        {"Model-10", 1, false},
        {"Model-21", 1, false},
        {"Model-31", 1, false},
        {"Model-12", 12, true},
        {"Model-12", 2, false},
        {"Model-07", 7, true},
        {"Page 3 model 2", 2, true},
        {"Page 3 model 2", 3, true},
        {"Page 3 model 2", 32, false},
        {"Model", 1, false},
        {"Model-1", -1, false},
        {"-1", -1, false},
        {"Model-0", 0, true},
        {"", 0, false},
        {"99999999999999999999", 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageView::NameHoldsPage(c.name, c.page), c.holds) << '"' << c.name << "\" page " << c.page;
}
