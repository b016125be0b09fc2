/*
 * Forwards each building call to the shared SequenceCore and returns the same handle, so calls can
 * be chained. Each goes through Timeline, which throws for a default-made handle.
 */
#include "tween/Sequence.h"

#include <stdexcept>

namespace tween {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : TweenHandle(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // Launch gets a copy of the pointer, so the core launched and the one the handle builds on are
    // the same.
    Tween::Launch(core);
    return Sequence(std::move(core));
}

SequenceCore& Sequence::Timeline() const {
    if (!_core)
        throw std::logic_error("tween: this sequence handle refers to no sequence (use Sequence::Create)");
    // The cast is unchecked; it relies on the private constructor accepting nothing but a
    // SequenceCore.
    return static_cast<SequenceCore&>(*_core);
}

Sequence& Sequence::Append(const Tween& tween) {
    Timeline().Append(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Timeline().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::Insert(double atTime, const Tween& tween) {
    Timeline().Insert(atTime, tween.Core());
    return *this;
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> callback) {
    Timeline().InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Timeline().Join(tween.Core());
    return *this;
}

}  // namespace tween
