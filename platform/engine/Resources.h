#pragma once

namespace engine {

// Asset housekeeping. Assets are held by shared pointers here, so one that nothing references
// is already freed; these calls only count themselves (per engine) so that code that asks for a
// clean-up, and tests of it, have something to call and check.
class Resources {
public:
    // Frees the assets nothing references (already done).
    static void UnloadUnusedAssets();
    // Forces a collection of unused memory (nothing to collect).
    static void Collect();

    static int UnloadUnusedAssetsCount();
    static int CollectCount();
};

}  // namespace engine
