/*
 * Counts clean-up requests and frees nothing: each request bumps a tally in the Counts value that
 * the current engine supplies, and the getters read it back.
 */
#include "engine/Resources.h"

#include "engine/Engine.h"

namespace engine {
namespace {
struct Counts {
    int unloads = 0;
    int collections = 0;
};
Counts& CurrentCounts() {
    return Engine::Current().Static<Counts>();
}
}  // namespace

void Resources::UnloadUnusedAssets() {
    ++CurrentCounts().unloads;
}

void Resources::Collect() {
    ++CurrentCounts().collections;
}

int Resources::UnloadUnusedAssetsCount() {
    return CurrentCounts().unloads;
}

int Resources::CollectCount() {
    return CurrentCounts().collections;
}

}  // namespace engine
