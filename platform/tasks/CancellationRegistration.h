#pragma once

#include <cstdint>
#include <memory>

namespace tasks {

namespace detail {
class CancellationState;
}

// A callback registered on a cancellation token; the callback is unregistered when this ends.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback (if it has not run yet); a second call does nothing.
    void Unregister();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace tasks
