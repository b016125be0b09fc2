#pragma once

namespace di {

// Implemented by bound objects that release something when their container is disposed
// (a scene unload disposes the scene's container).
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace di
