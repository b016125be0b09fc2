/*
 * Checks the dependency container through what its callers can see: which object a resolve
 * returns, when factories run, and which error comes back. Most lifecycle tests share one pattern:
 * a service writes "make", "init" and "dispose" lines into a journal owned by the test, and the
 * test compares the whole journal, so a missing, extra or misplaced step fails. The usual path is
 * bind, then Build, then Resolve, then Dispose or the destructor. The journal is declared before
 * the container because disposal still writes to it. Small model types with shared or lazy links
 * cover dependency cycles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/Container.h"
#include "di/Lazy.h"
#include "di/ResolveError.h"
#include "support/LogCapture.h"

namespace container_test {

using Journal = std::vector<std::string>;

// A single that records its lifecycle.
class Service : public di::IInitializable, public di::IDisposable {
public:
    // The line is built from _name because the name parameter has already been moved from by the
    // time the body runs.
    Service(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {
        _journal.push_back("make " + _name);
    }
    void Initialize() override { _journal.push_back("init " + _name); }
    void Dispose() override { _journal.push_back("dispose " + _name); }

private:
    std::string _name;
    // Held by reference, so the journal has to outlive every service that writes to it, including
    // one disposed by a container's destructor.
    Journal& _journal;
};

// Each N is a separate type, which lets one test bind several journalling services side by side
// without making a resolve ambiguous.
template <int N>
class Named : public Service {
public:
    using Service::Service;
};

// Has no lifecycle interface, so it gets no init or dispose step and a lazy binding of it can wait
// for its first resolve.
struct Plain {
    int value = 0;
};
struct View {
    int value = 0;
};

// Deliberately unrelated to IInitializable: a binding made under this type alone does not reveal
// that the object behind it needs initialising.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Greet tells whether Initialize has run, so a test can check it through IGreeter without access
// to the flag.
class Greeter : public IGreeter, public di::IInitializable {
public:
    std::string Greet() const override { return initialized ? "hello" : "not yet"; }
    void Initialize() override { initialized = true; }
    bool initialized = false;
};

// Needed because the two models refer to each other. ModelA owns its ModelB, while ModelB reaches
// back through a lazy handle, so no ownership loop forms.
struct ModelB;
struct ModelA {
    explicit ModelA(std::shared_ptr<ModelB> b) : b(std::move(b)) {}
    std::shared_ptr<ModelB> b;
};
struct ModelB {
    explicit ModelB(di::Lazy<ModelA> a) : a(std::move(a)) {}
    di::Lazy<ModelA> a;
};

// Both links are owning pointers filled at construction, so neither object can be finished before
// the other exists.
struct HardA;
struct HardB;
struct HardA {
    std::shared_ptr<HardB> b;
};
struct HardB {
    std::shared_ptr<HardA> a;
};

// Builds a factory for Named<N>. The name is copied into it because the factory runs after this
// call has returned; the journal is captured by reference and must still be alive then.
template <int N>
std::function<std::shared_ptr<Named<N>>(di::Container&)> Make(const std::string& name, Journal& j) {
    return [name, &j](di::Container&) { return std::make_shared<Named<N>>(name, j); };
}

}  // namespace container_test

using namespace container_test;

TEST(Container, EagerSinglesAreMadeAtBuildLazyOnFirstResolveEachOnce) {
    Journal j;
    di::Container c;
    c.BindSingle<Named<1>>(Make<1>("eager", j));
    c.BindSingle<Plain>([&j](di::Container&) {
         j.push_back("make plain");
         return std::make_shared<Plain>();
     }).AsLazy();
    // Binding alone runs no factory, not even for the eager single.
    EXPECT_TRUE(j.empty());
    c.Build();
    EXPECT_EQ(j, (Journal{"make eager", "init eager"}));
    auto p1 = c.Resolve<Plain>();
    auto p2 = c.Resolve<Plain>();
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(c.Resolve<Named<1>>(), c.Resolve<Named<1>>());
    // Two resolves of each type added just one "make plain" line. Plain is not initialisable, so
    // no init line follows it.
    EXPECT_EQ(j, (Journal{"make eager", "init eager", "make plain"}));
}

TEST(Container, InstancesResolveToTheGivenObjectOwnedOrNot) {
    di::Container c;
    auto shared = std::make_shared<Plain>(Plain{7});
    View view{9};
    c.BindInstance(shared);
    c.BindInstance(view);
    c.Build();
    EXPECT_EQ(c.Resolve<Plain>(), shared);
    // Equal addresses show that binding a plain reference hands out the caller's object and not a
    // copy.
    EXPECT_EQ(c.Resolve<View>().get(), &view);
    // The container does not own the view: dropping everything leaves it alone.
    std::weak_ptr<Plain> weak = shared;
    // Leaves the container as the last owner, so the weak pointer can expire only if Dispose lets
    // go of the object.
    shared.reset();
    c.Dispose();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(view.value, 9);
}

TEST(Container, InitialisesInBindingOrderAndDisposesInReverse) {
    Journal j;
    auto service = std::make_shared<Named<4>>("instance", j);
    Named<5> unowned("unhooked instance", j);
    // Both instances were made by the test itself, so their "make" lines are dropped before the
    // container's own work is recorded.
    j.clear();
    {
        di::Container c;
        // Bound first, made second: its factory needs the later one.
        c.BindSingle<Named<1>>([&j](di::Container& c) {
            c.Resolve<Named<2>>();
            return std::make_shared<Named<1>>("first", j);
        });
        c.BindSingle<Named<2>>(Make<2>("second", j));
        // Named is initialisable by its static type, so Build makes this one despite AsLazy, in
        // time for the init pass.
        c.BindSingle<Named<3>>(Make<3>("lazy", j)).AsLazy();
        c.BindInstance(service).WithInterfaces<di::IInitializable, di::IDisposable>();
        c.BindInstance(unowned);
        c.Build();
        // The first factory starts first but resolves the second before making its own object,
        // hence "make second" then "make first". Initialising begins once everything is made and
        // follows binding order. The unhooked instance is absent because it was bound without the
        // lifecycle interfaces.
        EXPECT_EQ(j, (Journal{"make second", "make first", "make lazy", "init first", "init second",
                              "init lazy", "init instance"}));
        j.clear();
        c.Dispose();
        // This is the reverse of binding order, not of creation order, which would have put
        // "dispose first" ahead of "dispose second".
        EXPECT_EQ(j, (Journal{"dispose instance", "dispose lazy", "dispose second", "dispose first"}));
        j.clear();
        // A repeated Dispose does nothing, and neither does the destructor that follows, as the
        // check after the block shows.
        c.Dispose();
        EXPECT_TRUE(j.empty());
        EXPECT_THROW(c.Resolve<Named<1>>(), di::ResolveError);
    }
    EXPECT_TRUE(j.empty());
}

TEST(Container, TheDestructorDisposesAndADisposeErrorDoesNotStopTheOthers) {
    struct Failing : di::IDisposable {
        void Dispose() override { throw std::runtime_error("socket already closed"); }
    };
    Journal j;
    // Declared outside the block so that it is still capturing when the container's destructor
    // logs the error.
    testing_support::LogCapture log;
    {
        di::Container c;
        c.BindSingle<Named<1>>(Make<1>("kept", j));
        // Bound last and therefore disposed first: its exception comes before "dispose kept",
        // which proves that the loop carries on.
        c.BindSingle<Failing>();
        c.Build();
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"dispose kept"}));
    EXPECT_TRUE(log.Contains("socket already closed"));
}

TEST(Container, ASingleMadeAfterBuildIsInitialisedWhenMade) {
    di::Container c;
    // The bound type is not initialisable, so the lazy binding waits for its first resolve.
    c.BindSingle<IGreeter>([](di::Container&) { return std::make_shared<Greeter>(); }).AsLazy();
    c.Build();
    // The greeting would be "not yet" if Resolve returned the object before initialising it.
    EXPECT_EQ(c.Resolve<IGreeter>()->Greet(), "hello");
}

TEST(Container, ResolvesAsEveryBoundTypeAndRejectsAmbiguity) {
    auto parent = std::make_shared<di::Container>();
    parent->BindSingle<Greeter>().As<IGreeter>();
    parent->Build();
    di::Container c(parent);
    c.BindSingle<Greeter>().As<IGreeter>();
    c.Build();
    // As adds a second type to the same binding, so both lookups give one object. The parent's
    // greeter does not make this ambiguous, because the nearest container with a binding wins.
    EXPECT_EQ(c.Resolve<IGreeter>().get(), c.Resolve<Greeter>().get());
    EXPECT_EQ(c.Resolve<IGreeter>()->Greet(), "hello");
    const auto all = c.ResolveAll<IGreeter>();
    ASSERT_EQ(all.size(), 2u);
    // ResolveAll does go up to the parent, listing the container's own objects first.
    EXPECT_EQ(all[0], c.Resolve<IGreeter>());
    EXPECT_EQ(all[1], parent->Resolve<IGreeter>());
    // Here both bindings sit in one container, so neither is nearer. Binding them is accepted; the
    // error comes at the resolve.
    di::Container d;
    d.BindSingle<Greeter>().WithInterfaces<IGreeter>();
    d.BindInstance(std::make_shared<Greeter>()).WithInterfaces<IGreeter>();
    try {
        d.Resolve<IGreeter>();
        FAIL() << "expected an ambiguity error";
    } catch (const di::ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("IGreeter is bound 2 times"), std::string::npos) << e.what();
    }
}

TEST(Container, AChildFindsItsParentsBindingsAndShadowsThem) {
    Journal j;
    auto project = std::make_shared<di::Container>();
    project->BindSingle<Named<1>>(Make<1>("project", j));
    project->BindInstance(std::make_shared<Plain>(Plain{1}));
    project->Build();
    {
        di::Container scene(project);
        scene.BindInstance(std::make_shared<Plain>(Plain{2}));
        scene.BindSingle<Named<2>>([&j](di::Container& c) {
            c.Resolve<Named<1>>();  // from the parent
            return std::make_shared<Named<2>>("scene", j);
        });
        scene.Build();
        EXPECT_EQ(scene.Resolve<Named<1>>(), project->Resolve<Named<1>>());
        EXPECT_EQ(scene.Resolve<Plain>()->value, 2);
        EXPECT_EQ(project->Resolve<Plain>()->value, 1);
        // Lookup goes from child to parent and not back down, and TryResolve reports a miss as
        // null.
        EXPECT_EQ(project->TryResolve<Named<2>>(), nullptr);
        EXPECT_EQ(scene.TryResolve<Greeter>(), nullptr);
        // Cleared as the last step in the block, so that only the scene's destruction is left in
        // the journal.
        j.clear();
    }
    // Unloading the scene disposes only the scene's objects.
    EXPECT_EQ(j, (Journal{"dispose scene"}));
    EXPECT_NE(project->TryResolve<Named<1>>(), nullptr);
}

TEST(Container, ALazyHandleBreaksATwoWayDependency) {
    di::Container c;
    c.BindSingle<ModelA>([](di::Container& c) { return std::make_shared<ModelA>(c.Resolve<ModelB>()); });
    // Only wraps the container in a handle and does not resolve ModelA, which is still being made
    // at this point.
    c.BindSingle<ModelB>([](di::Container& c) { return std::make_shared<ModelB>(di::Lazy<ModelA>(c)); });
    c.Build();
    auto a = c.Resolve<ModelA>();
    auto b = c.Resolve<ModelB>();
    EXPECT_EQ(a->b, b);
    EXPECT_FALSE(b->a.IsResolved());
    // The first use of the handle resolves the existing single; it does not make a second ModelA.
    EXPECT_EQ(&b->a.Value(), a.get());
    EXPECT_EQ(b->a->b, b);
    // The handle owns nothing, so disposing frees both (the sanitised build reports a leak otherwise).
    std::weak_ptr<ModelA> weakA = a;
    a.reset();
    c.Dispose();
    EXPECT_TRUE(weakA.expired());
    // The test still holds b, but its handle has nothing left to point to once the container is
    // disposed.
    EXPECT_THROW(b->a.Value(), di::ResolveError);
}

TEST(Container, AHardCycleThrowsNamingTheChain) {
    di::Container c;
    c.BindSingle<HardA>([](di::Container& c) { return std::make_shared<HardA>(HardA{c.Resolve<HardB>()}); });
    c.BindSingle<HardB>([](di::Container& c) { return std::make_shared<HardB>(HardB{c.Resolve<HardA>()}); });
    try {
        c.Build();
        FAIL() << "expected a cycle error";
    } catch (const di::ResolveError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cycle"), std::string::npos) << message;
        // Build starts HardA, which asks for HardB, which asks for HardA again, so the chain ends
        // with the type it began with.
        EXPECT_NE(message.find("HardA -> container_test::HardB -> container_test::HardA"), std::string::npos)
            << message;
    }
}

TEST(Container, AMissingTypeNamesTheTypeAndWhatNeededIt) {
    di::Container c;
    c.BindSingle<ModelA>([](di::Container& c) {
         return std::make_shared<ModelA>(c.Resolve<ModelB>());
     }).AsLazy();
    // Succeeds although ModelB is unbound: the lazy factory has not run, so the gap shows only at
    // the first resolve.
    c.Build();
    try {
        c.Resolve<ModelA>();
        FAIL() << "expected a resolve error";
    } catch (const di::ResolveError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "di: no binding for container_test::ModelB (needed by container_test::ModelA)");
    }
    // A failed attempt leaves nothing half made: the next one fails the same way.
    EXPECT_THROW(c.Resolve<ModelA>(), di::ResolveError);
    EXPECT_EQ(c.TryResolve<ModelB>(), nullptr);
}

TEST(Container, BindingAfterBuildIsRejected) {
    di::Container c;
    c.Build();
    // Build closes the set of bindings, so a late bind and a second Build are both logic errors,
    // not resolve errors.
    EXPECT_THROW(c.BindSingle<Plain>(), std::logic_error);
    EXPECT_THROW(c.Build(), std::logic_error);
}
