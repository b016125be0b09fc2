#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/Progressor.h"

using ui::Image;
using ui::Progressor;

TEST(Progressor, ASubscriberHearsTheCurrentValueAtOnceAndTheFillFollowsEveryChange) {
    testing_support::TestEngine t;
    auto& bar = t->CreateObject("Bar");
    auto& fill = bar.AddComponent<Image>("bar");
    ASSERT_EQ(fill.FillAmount(), 1.0f);
    auto& progressor = bar.AddComponent<Progressor>(&fill);
    EXPECT_EQ(fill.FillAmount(), 0.0f) << "the bar shows the value it starts at";

    std::vector<float> heard;
    auto subscription = progressor.OnProgressChanged().Subscribe([&](float v) { heard.push_back(v); });
    EXPECT_EQ(heard, std::vector<float>{0.0f});

    struct Case {
        float set;
        float value;
        bool reported;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c :
         {Case{0.0f, 0.0f, false}, Case{0.25f, 0.25f, true}, Case{0.25f, 0.25f, false},
          Case{nan, 0.25f, false}, Case{2.0f, 1.0f, true}, Case{-1.0f, 0.0f, true}, Case{0.9f, 0.9f, true}}) {
        SCOPED_TRACE(c.set);
        heard.clear();
        progressor.SetProgress(c.set);
        EXPECT_EQ(progressor.Value(), c.value);
        EXPECT_EQ(fill.FillAmount(), c.value);
        EXPECT_EQ(heard, c.reported ? std::vector<float>{c.value} : std::vector<float>{});
    }

    std::vector<float> late;
    auto lateSubscription = progressor.OnProgressChanged().Subscribe([&](float v) { late.push_back(v); });
    EXPECT_EQ(late, std::vector<float>{0.9f});

    // A fill image given later shows the value at once.
    auto& other = t->CreateObject("Other").AddComponent<Image>("bar");
    progressor.SetFillImage(&other);
    EXPECT_FLOAT_EQ(other.FillAmount(), 0.9f);
}
