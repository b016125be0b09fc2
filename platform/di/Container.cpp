/*
 * Makes, shares and tears down bound objects, looking them up by type here and then in the parent.
 * Resolving finds the binding and passes it to Instantiate, whose factory may resolve further
 * types from the same container; the stack of bindings being made exposes cycles and supplies the
 * chain for error texts. Build first makes objects and then initialises them, whereas an object
 * made later is initialised at once. Dispose marks the container as disposed before it runs any
 * hook, so resolving from it during teardown throws.
 */
#include "di/Container.h"

#include <stdexcept>

#include "base/Log.h"
#include "di/ResolveError.h"

namespace di {
namespace {

// Hooks detected on the object itself come first, and interface types it was explicitly bound as
// fill the gaps. The pointers are raw and stay valid only while the binding holds its instance; an
// unmade binding yields none.
Binding::Hooks HooksOf(const Binding& b) {
    Binding::Hooks hooks;
    if (!b.instance) return hooks;
    if (b.detectHooks) hooks = b.detectHooks(b.instance);
    if (!hooks.initializable)
        if (auto p = b.As(typeid(IInitializable)))
            hooks.initializable = static_cast<IInitializable*>(p.get());
    if (!hooks.disposable)
        if (auto p = b.As(typeid(IDisposable))) hooks.disposable = static_cast<IDisposable*>(p.get());
    return hooks;
}

// Clears the "being made" mark of a binding however its factory ends.
class CreatingScope {
public:
    CreatingScope(Binding& b, std::vector<const Binding*>& chain) : _b(b), _chain(chain) {
        _b.creating = true;
        _chain.push_back(&_b);
    }
    // Nested scopes end first, so the last chain entry is this scope's own. This also runs when
    // the factory throws, which leaves the binding free for another attempt.
    ~CreatingScope() {
        _b.creating = false;
        _chain.pop_back();
    }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;

private:
    Binding& _b;
    std::vector<const Binding*>& _chain;
};

}  // namespace

// The token holds a pointer to this container that Dispose sets to null, which is how Lazy handles
// notice the end.
Container::Container() : _token(std::make_shared<Container*>(this)) {}

Container::Container(std::shared_ptr<Container> parent) : Container() {
    _parent = std::move(parent);
}

Container::~Container() {
    Dispose();
}

Binding& Container::NewBinding(const std::type_info& type) {
    if (_disposed) throw std::logic_error("di: cannot bind " + TypeName(type) + " in a disposed container");
    if (_building || _built)
        throw std::logic_error("di: cannot bind " + TypeName(type) + " after the container was built");
    // Each binding is allocated separately, so the reference handed to a builder survives growth
    // of the vector.
    _bindings.push_back(std::make_unique<Binding>());
    return *_bindings.back();
}

std::string Container::Chain() const {
    std::string out;
    for (const Binding* b : _creating) {
        if (!out.empty()) out += " -> ";
        out += b->Name();
    }
    return out;
}

bool Container::HasKey(std::type_index type) const {
    for (const auto& b : _bindings)
        if (b->Matches(type)) return true;
    return _parent && _parent->HasKey(type);
}

std::shared_ptr<void> Container::ResolveKey(const std::type_info& type, bool required) {
    if (_disposed) throw ResolveError("di: cannot resolve " + TypeName(type) + " from a disposed container");
    Binding* found = nullptr;
    int count = 0;
    for (auto& b : _bindings) {
        if (!b->Matches(type)) continue;
        if (!found) found = b.get();
        ++count;
    }
    // Ambiguity is reported before anything is made, and a match here hides the parent's bindings.
    if (count > 1)
        throw ResolveError("di: " + TypeName(type) + " is bound " + std::to_string(count) +
                           " times in one container; resolve one of the bound types instead");
    if (!found) {
        if (_parent)
            if (auto p = _parent->ResolveKey(type, false)) return p;
        if (!required) return nullptr;
        std::string message = "di: no binding for " + TypeName(type);
        if (!_creating.empty()) message += " (needed by " + Chain() + ")";
        throw ResolveError(message);
    }
    Instantiate(*found);
    return found->As(type);
}

std::vector<std::shared_ptr<void>> Container::ResolveAllKey(const std::type_info& type) {
    if (_disposed) throw ResolveError("di: cannot resolve " + TypeName(type) + " from a disposed container");
    std::vector<std::shared_ptr<void>> out;
    for (auto& b : _bindings) {
        if (!b->Matches(type)) continue;
        // Unlike a single resolve, several matches are expected, and unmade lazy singles are made
        // too.
        Instantiate(*b);
        out.push_back(b->As(type));
    }
    if (_parent)
        for (auto& p : _parent->ResolveAllKey(type)) out.push_back(std::move(p));
    return out;
}

void Container::Instantiate(Binding& b) {
    if (b.instance) return;
    // Still being made means its own factory led back here. With A, B and C on the stack and C
    // asking for B, the loop skips A and the message reads B -> C -> B.
    if (b.creating) {
        std::string chain;
        bool inCycle = false;
        for (const Binding* c : _creating) {
            if (c == &b) inCycle = true;
            if (inCycle) chain += c->Name() + " -> ";
        }
        throw ResolveError("di: dependency cycle: " + chain + b.Name() +
                           " (break it with a Lazy handle on one side)");
    }
    {
        CreatingScope scope(b, _creating);
        auto made = b.factory(*this);
        if (!made) throw ResolveError("di: the factory of " + b.Name() + " made nothing");
        b.instance = std::move(made);
    }
    // The scope has ended and the instance is set, so Initialize may resolve this same type
    // without being taken for a cycle. While Build is still making objects neither flag is set,
    // and initialisation waits.
    if (_building || _built) InitializeBinding(b);
}

void Container::InitializeBinding(Binding& b) {
    if (b.initialized || !b.instance) return;
    // Marked before the call, so a resolve from within Initialize cannot start it a second time.
    b.initialized = true;
    if (auto* init = HooksOf(b).initializable) init->Initialize();
}

void Container::Build() {
    if (_disposed) throw std::logic_error("di: cannot build a disposed container");
    if (_building || _built) throw std::logic_error("di: the container was already built");
    // Bindings cannot be added from here on, so indices stay valid while objects are made.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = *_bindings[i];
        if (b.factory && (b.eager || b.initializableType)) Instantiate(b);
    }
    // Set only once the objects exist; from here a lazy single first made inside some Initialize
    // is initialised at once, and the loop then passes over it.
    _building = true;
    for (std::size_t i = 0; i < _bindings.size(); ++i) InitializeBinding(*_bindings[i]);
    _building = false;
    _built = true;
}

void Container::Dispose() {
    if (_disposed) return;
    _disposed = true;
    *_token = nullptr;
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) {
        Binding& b = **it;
        auto* disposable = HooksOf(b).disposable;
        if (!disposable) continue;
        // A hook that throws a std::exception is logged, so the remaining objects still get their
        // turn.
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            base::Log::Error("di: disposing " + b.Name() + " failed: " + e.what());
        }
    }
    // Objects are released only after the hooks have run, so a Dispose can still use other objects
    // of this container. Resetting one by one fixes the reverse order.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->instance.reset();
    _bindings.clear();
}

}  // namespace di
