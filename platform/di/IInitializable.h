#pragma once

namespace di {

// Implemented by bound objects that need a start-up step once the whole container is built
// (every eager single exists, so Initialize may use any of them).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace di
