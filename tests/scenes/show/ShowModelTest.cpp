/*
 * Checks the two jobs of ShowModel: keeping the list of tracked target ids, which announces its
 * changes, and finding the model data of an id. Each list case replays its reports against a new
 * model while three handlers write what they see into one vector of strings. A single comparison
 * then covers the content and the order of the events. The lookups run on the entries from
 * Settings(), where one id deliberately has two types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rx/Disposable.h"
#include "scenes/show/model/ShowModel.h"

namespace {

using vexo::project::so::ModelData;
using vexo::scene::show::model::ShowModel;

// The id card-1 stands twice, first as Card and then as Cake, so the type a lookup returns tells
// which of the two entries it took.
std::shared_ptr<ShowModel::Settings> Settings() {
    auto settings = std::make_shared<ShowModel::Settings>();
    for (const auto& [id, type] :
         std::vector<std::pair<std::string, ModelData::ModelType>>{{"page-2", ModelData::ModelType::Page},
                                                                   {"card-1", ModelData::ModelType::Card},
                                                                   {"box", ModelData::ModelType::Box},
                                                                   {"card-1", ModelData::ModelType::Cake}}) {
        ModelData data;
        data.id = id;
        data.type = type;
        settings->dataList.push_back(data);
    }
    return settings;
}

// Each step is a found (+) or lost (-) report; the list after all of them and the events seen.
struct ListCase {
    // Becomes the last part of the test's name, so gtest accepts only letters, digits and
    // underscores, and no two cases may share one.
    const char* name;
    // The first character is the report and the rest is the id, hyphens included: "-page-2" is the
    // loss of "page-2".
    std::vector<std::string> steps;
    std::vector<std::string> expected;
    std::vector<std::string> events;
};

// Carries no state of its own; it gives TEST_P a fixture with a ListCase as its parameter.
class TrackedList : public testing::TestWithParam<ListCase> {};

TEST_P(TrackedList, KeepsEveryReportInOrderOfArrival) {
    const ListCase& c = GetParam();
    ShowModel model(Settings());
    auto& list = model.TrackedList();
    std::vector<std::string> events;
    rx::CompositeDisposable subscriptions;
    // Count() is read inside the handler, so the text also shows that the list has already changed
    // when the event is raised: the first add reads "at 0 of 1", not "of 0".
    subscriptions.Add(list.ObserveAdd().Subscribe([&](const rx::CollectionAddEvent<std::string>& e) {
        events.push_back("add " + e.Value + " at " + std::to_string(e.Index) + " of " +
                         std::to_string(list.Count()));
    }));
    // The index is where the entry stood before its removal, while the count is the one after it.
    // Losing the first of two entries reads "at 0 of 1".
    subscriptions.Add(list.ObserveRemove().Subscribe([&](const rx::CollectionRemoveEvent<std::string>& e) {
        events.push_back("remove " + e.Value + " at " + std::to_string(e.Index) + " of " +
                         std::to_string(list.Count()));
    }));
    // Each add or remove is followed by its count event, and a report that changes nothing raises
    // neither. Subscribing raises no count by itself, as the empty case shows.
    subscriptions.Add(
        list.ObserveCountChanged().Subscribe([&](int n) { events.push_back("count " + std::to_string(n)); }));
    for (const auto& step : c.steps) {
        const std::string id = step.substr(1);
        if (step[0] == '+')
            list.Add(id);
        else
            list.Remove(id);
    }
    EXPECT_EQ(list.Items(), c.expected);
    EXPECT_EQ(events, c.events);
}

// In the last case the list is box, card-1, box when box is lost. Taking the first match leaves
// card-1, box and reports index 0; taking the last would leave box, card-1 and report index 2.
INSTANTIATE_TEST_SUITE_P(
    ShowModel, TrackedList,
    testing::Values(ListCase{"StartsEmpty", {}, {}, {}},
                    ListCase{"FoundTwiceStandsTwice",
                             {"+page-2", "+page-2"},
                             {"page-2", "page-2"},
                             {"add page-2 at 0 of 1", "count 1", "add page-2 at 1 of 2", "count 2"}},
                    ListCase{"OneLossRemovesOneEntry",
                             {"+page-2", "+page-2", "-page-2"},
                             {"page-2"},
                             {"add page-2 at 0 of 1", "count 1", "add page-2 at 1 of 2", "count 2",
                              "remove page-2 at 0 of 1", "count 1"}},
                    ListCase{"ALossOfAnUnlistedIdDoesNothing",
                             {"+box", "-card-1"},
                             {"box"},
                             {"add box at 0 of 1", "count 1"}},
                    ListCase{"ALossRemovesTheFirstEqualEntry",
                             {"+box", "+card-1", "+box", "-box"},
                             {"card-1", "box"},
                             {"add box at 0 of 1", "count 1", "add card-1 at 1 of 2", "count 2",
                              "add box at 2 of 3", "count 3", "remove box at 0 of 2", "count 2"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(ShowModel, LooksUpTheFirstEntryOfAnIdAndRaisesForAnIdWithoutOne) {
    // The model is const, so the lookups must stay callable without changing it.
    const ShowModel model(Settings());
    EXPECT_EQ(model.GetModelType("page-2"), ModelData::ModelType::Page);
    EXPECT_EQ(model.GetModelType("box"), ModelData::ModelType::Box);
    // The first of two entries with the same id.
    EXPECT_EQ(model.GetModelType("card-1"), ModelData::ModelType::Card);
    EXPECT_TRUE(model.HasModelData("card-1"));
    // HasModelData answers false for an unknown id, whereas the getters below raise an error for
    // one.
    EXPECT_FALSE(model.HasModelData("page-1"));
    // Ordinal: no case folding, no trimming.
    for (const std::string id : {"page-1", "", "Page-2", "page-2 "}) {
        EXPECT_THROW(model.GetModelData(id), ShowModel::UnknownTargetError) << id;
        EXPECT_THROW(model.GetModelType(id), ShowModel::UnknownTargetError) << id;
    }
    // The loop above has asserted that this id throws; here the message is read, which must name
    // the id in single quotes.
    try {
        model.GetModelData("page-1");
    } catch (const ShowModel::UnknownTargetError& e) {
        EXPECT_NE(std::string(e.what()).find("'page-1'"), std::string::npos) << e.what();
    }
}

}  // namespace
