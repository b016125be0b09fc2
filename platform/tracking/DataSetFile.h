#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Files.h"

namespace tracking {

// One image target as a data set describes it: its name, its printed size in metres (width,
// height) and whether the tracker follows it.
struct TargetSpec {
    std::string name;
    glm::vec2 size{0};
    bool enabled = true;
    bool operator==(const TargetSpec&) const = default;
};

// A data set on the disk: `<name>.xml`, which lists the targets, and `<name>.dat` beside it,
// which holds their features. The XML is
//   <DataSet name="SET"> <ImageTarget name="page-2" size="0.240 0.240" enabled="true" /> ... </DataSet>
// and the DAT, little-endian:
//   "VXDS", u16 version (1), u16 target count, then per target in the XML's order:
//   u8 name length, the name, and 32 bytes of features (the SHA-256 of "SET/<target name>").
struct DataSetContents {
    std::string name;
    std::vector<TargetSpec> targets;
};

// Reads the data set whose XML is `xml` (the DAT is the same path with ".dat"). Nullopt, with
// `error` saying why, when either file is missing or unreadable, malformed or truncated, or when
// the two disagree.
std::optional<DataSetContents> ReadDataSetFiles(const std::filesystem::path& xml, std::string& error);

// The DAT that agrees with `contents` (names of at most 255 bytes).
base::Bytes EncodeDataSetDat(const DataSetContents& contents);

}  // namespace tracking
