#pragma once

#include <memory>

#include "di/Container.h"
#include "di/SignalBus.h"
#include "rx/Disposable.h"

namespace vexo::core {

// The base of every presenter: the signal bus it fires on and listens to, and the
// subscriptions it owns. The container initialises it after building and disposes it with the
// container.
class PresenterBase : public di::IInitializable, public di::IDisposable {
public:
    ~PresenterBase() override = default;
    void Initialize() override {}
    void Dispose() override { Disposables.Dispose(); }

protected:
    explicit PresenterBase(std::shared_ptr<di::SignalBus> signal) : Signal(std::move(signal)) {}

    std::shared_ptr<di::SignalBus> Signal;
    rx::CompositeDisposable Disposables;
};

}  // namespace vexo::core
