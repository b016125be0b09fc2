/*
 * Checks the reader of AR data sets, which come as an XML file and a DAT file side by side.
 * Shipped sets are read and encoded again to compare with their DAT; damaged copies in temporary
 * folders must be refused with a reason. The reader is given just the XML path and an error
 * string, and its result tests false on failure. Small hand-written sets cover disabled targets
 * and sets with no targets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "tracking/DataSetFile.h"

using testing_support::TempDir;
using testing_support::TestEngine;
using tracking::DataSetContents;
using tracking::ReadDataSetFiles;

namespace {

// Gives the XML path; callers that need the DAT swap the extension on their own copy.
std::filesystem::path Shipped(const std::string& name) {
    return TestEngine::AssetsPath() / "ArData" / (name + ".xml");
}

// The file must exist, because the result is dereferenced without a check.
std::string Text(const std::filesystem::path& p) {
    return *base::Files::ReadAllText(p);
}

// A fatal gtest assertion needs a function returning void, and it ends this helper, not the test
// that called it.
void Write(const std::filesystem::path& p, const std::string& text) {
    ASSERT_TRUE(base::Files::WriteAllTextAtomic(p, text));
}

void Write(const std::filesystem::path& p, const base::Bytes& bytes) {
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(p, bytes));
}

// Changes the first occurrence only. The assertion keeps a case from passing on undamaged text
// when the shipped XML has changed and the pattern is no longer found. Patterns for names include
// the closing quote, so card-1 does not match a longer name such as card-10.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

}  // namespace

// The shipped data sets read whole, and the writer of the DAT format gives their files back byte
// for byte.
TEST(DataSetFile, ShippedSetsReadAndTheirDatIsWhatTheWriterMakes) {
    struct Case {
        const char* name;
        std::size_t targets;
        const char* first;
        glm::vec2 firstSize;
    };
    for (const Case& c :
         {Case{"VexoBook", 30, "page-2", {0.24f, 0.24f}}, Case{"VexoBook-cn", 30, "page-2", {0.24f, 0.24f}},
          Case{"VexoCards", 10, "card-1", {0.085f, 0.12f}},
          Case{"VexoCards-cn", 10, "card-1", {0.085f, 0.12f}}}) {
        std::string error;
        const auto contents = ReadDataSetFiles(Shipped(c.name), error);
        ASSERT_TRUE(contents) << c.name << ": " << error;
        EXPECT_EQ(contents->name, c.name);
        // Fatal, because the next check indexes the first target.
        ASSERT_EQ(contents->targets.size(), c.targets) << c.name;
        EXPECT_EQ(contents->targets[0], (tracking::TargetSpec{c.first, c.firstSize, true})) << c.name;
        auto dat = Shipped(c.name);
        dat.replace_extension(".dat");
        // The encoder sees nothing but the parsed contents, so equal bytes show that the DAT holds
        // nothing that the parsed contents do not determine.
        EXPECT_EQ(tracking::EncodeDataSetDat(*contents), *base::Files::ReadAllBytes(dat)) << c.name;
    }
}

// Every way the pair of files can be missing, damaged or at odds fails the read with a reason,
// never a crash.
TEST(DataSetFile, DamagedOrDisagreeingFilesFailWithAReason) {
    // Both files are read once as intact originals; each case damages its own copies, so cases
    // cannot affect one another.
    const std::string xml = Text(Shipped("VexoCards"));
    auto datPath = Shipped("VexoCards");
    datPath.replace_extension(".dat");
    const base::Bytes dat = *base::Files::ReadAllBytes(datPath);

    struct Case {
        const char* what;
        // Left empty by the cases that just leave out a file, so it is tested before the call.
        std::function<void(std::string& xml, base::Bytes& dat)> damage;
        bool removeXml = false;
        bool removeDat = false;
    };
    // The DAT cases write at fixed offsets. A change to the layout of the format must move them
    // too, or they would damage something other than what their label says.
    const std::vector<Case> cases = {
        {"no XML", {}, true, false},
        {"no DAT", {}, false, true},
        {"XML cut short", [](std::string& x, base::Bytes&) { x.resize(x.size() / 2); }},
        {"not XML", [](std::string& x, base::Bytes&) { x = "VXDS not a data set"; }},
        {"another root",
         [](std::string& x, base::Bytes&) {
             // Renames both the opening and the closing tag, so the XML stays well formed and the
             // root's name is the one thing wrong.
             Replace(x, "<DataSet ", "<Other "), Replace(x, "</DataSet>", "</Other>");
         }},
        {"set without a name", [](std::string& x, base::Bytes&) { Replace(x, "name=\"VexoCards\"", ""); }},
        {"target without a size",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", ""); }},
        {"size of one length",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", "size=\"0.150\""); }},
        {"negative size",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", "size=\"-0.1 0.1\""); }},
        {"size that is no number",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", "size=\"nan 0.1\""); }},
        // Sizes that make no capture texture: a tenth of 1e-45 is 0 in single precision.
        {"size too small for a texture",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", "size=\"1e-45 1e-45\""); }},
        {"size of a sliver",
         [](std::string& x, base::Bytes&) { Replace(x, "size=\"0.150 0.150\"", "size=\"0.2 0.0015\""); }},
        {"enabled neither true nor false",
         [](std::string& x, base::Bytes&) {
             // The pattern runs on into the "box" element, so the flag that changes belongs to the
             // target just before it. The flag alone would match the first target in the file that
             // has it.
             Replace(x, "enabled=\"true\" />\n  <ImageTarget name=\"box\"",
                     "enabled=\"yes\" />\n  <ImageTarget name=\"box\"");
         }},
        {"a name twice",
         [](std::string& x, base::Bytes&) { Replace(x, "name=\"card-2\"", "name=\"card-1\""); }},
        {"a target the DAT lacks",
         [](std::string& x, base::Bytes&) {
             // Goes in before the closing tag, so the XML stays valid and lists 11 targets against
             // the 10 in the DAT.
             Replace(x, "</DataSet>",
                     "<ImageTarget name=\"extra\" size=\"0.1 0.1\" enabled=\"true\" />\n</DataSet>");
         }},
        {"names in another order",
         [](std::string& x, base::Bytes&) {
             // Swaps two names by way of "tmp". Renaming card-1 straight to card-2 would leave two
             // equal names, and the next replacement would take whichever came first. Afterwards
             // both files hold the same set of names, so the order is all that differs.
             Replace(x, "name=\"card-1\"", "name=\"tmp\""), Replace(x, "name=\"card-2\"", "name=\"card-1\""),
                 Replace(x, "name=\"tmp\"", "name=\"card-2\"");
         }},
        {"DAT of another set",
         [](std::string& x, base::Bytes&) { Replace(x, "name=\"VexoCards\"", "name=\"VexoCards-cn\""); }},
        {"DAT header damaged", [](std::string&, base::Bytes& d) { d[1] = 'Y'; }},
        {"DAT of another version", [](std::string&, base::Bytes& d) { d[4] = 2; }},
        {"DAT feature byte damaged", [](std::string&, base::Bytes& d) { d[20] ^= 0x01; }},
        {"DAT with bytes after its targets", [](std::string&, base::Bytes& d) { d.push_back(0); }},
        {"DAT name length beyond its end", [](std::string&, base::Bytes& d) { d[8] = 0xff; }},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a file that is left out is really absent and not a
        // leftover from the case before.
        TempDir dir;
        std::string x = xml;
        base::Bytes d = dat;
        if (c.damage) c.damage(x, d);
        if (!c.removeXml) Write(dir.Path() / "VexoCards.xml", x);
        if (!c.removeDat) Write(dir.Path() / "VexoCards.dat", d);
        std::string error;
        // The label goes into both messages, since the loop carries on after a failure.
        EXPECT_FALSE(ReadDataSetFiles(dir.Path() / "VexoCards.xml", error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // A DAT cut at any byte.
    TempDir dir;
    // The intact XML is written once; the loop below replaces just the DAT.
    Write(dir.Path() / "VexoCards.xml", xml);
    // Runs from an empty file to one byte short of the whole. The full length is left out because
    // that file reads successfully.
    for (std::size_t n = 0; n < dat.size(); ++n) {
        Write(dir.Path() / "VexoCards.dat", base::Bytes(dat.begin(), dat.begin() + static_cast<long>(n)));
        std::string error;
        EXPECT_FALSE(ReadDataSetFiles(dir.Path() / "VexoCards.xml", error)) << "cut at " << n;
    }
}

// A disabled target and an empty set are data sets like any other.
TEST(DataSetFile, ReadsEnabledFlagsAndEmptySets) {
    TempDir dir;
    // The expected contents, also used to encode the DAT, so that the two files agree.
    DataSetContents set{"Mini", {{"a", {0.1f, 0.2f}, true}, {"b", {0.3f, 0.3f}, false}}};
    // Target "a" has no enabled attribute and must read as enabled. The size of "b" has spaces
    // around it and a tab between its numbers, and must still read as 0.3 by 0.3.
    Write(dir.Path() / "Mini.xml",
          std::string("<DataSet name=\"Mini\"><ImageTarget name=\"a\" size=\"0.1 0.2\" />"
                      "<ImageTarget name=\"b\" size=\" 0.3\t0.3 \" enabled=\"false\" /></DataSet>"));
    Write(dir.Path() / "Mini.dat", tracking::EncodeDataSetDat(set));
    std::string error;
    const auto read = ReadDataSetFiles(dir.Path() / "Mini.xml", error);
    ASSERT_TRUE(read) << error;
    // Compares whole targets, so names, sizes and flags must match, in order.
    EXPECT_EQ(read->targets, set.targets);

    Write(dir.Path() / "Empty.xml", std::string("<DataSet name=\"Empty\" />"));
    Write(dir.Path() / "Empty.dat", tracking::EncodeDataSetDat({"Empty", {}}));
    const auto empty = ReadDataSetFiles(dir.Path() / "Empty.xml", error);
    // An empty set must differ from a failed read: the result tests true and its target list is
    // empty.
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->targets.empty());
}
