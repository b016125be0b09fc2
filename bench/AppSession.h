#pragma once

#include <string>
#include <utility>

#include "app/Console.h"
#include "app/SessionLine.h"
#include "shell/core/SceneContext.h"
#include "shell/project/model/PageModel.h"

namespace bench_support {

// Runs one session line on the console, as a session file's line would run.
inline void Run(app::Console& console, const std::string& line) {
    console.Execute(app::SplitSessionLine(line));
}

// Of pages 1 to `pages`: how many the app's page model holds a recording of, and how many of those
// are held compressed.
inline std::pair<int, int> HeldRecordings(int pages) {
    const auto model =
        vexo::core::ProjectContext::Current().container->Resolve<vexo::project::model::PageModel>();
    int held = 0, compressed = 0;
    for (int page = 1; page <= pages; ++page)
        if (const auto record = model->GetRecord(page)) {
            ++held;
            compressed += record->IsCompressed() ? 1 : 0;
        }
    return {held, compressed};
}

}  // namespace bench_support
