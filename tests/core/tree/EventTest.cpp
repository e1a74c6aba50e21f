/*
 * Tests of delegates and events. MakeDelegate binds an owner to a member function, and CEvent1
 * keeps an ordered list of such delegates and calls each with one argument on Invoke. The fixture
 * shares one event, one log and three listeners whose handlers append their name and value to the
 * log. Some handlers change the event while it is being invoked. The tests pin down which handlers
 * still run, how equality picks the delegate to remove, what Invoke returns, and how delegates of
 * reference-counted owners stop once the owner is gone.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "core/tree/Event.h"
#include "support/LiveCounter.h"

using namespace Core;

namespace {

// Each handler records its name plus the value. The editing handlers also need `event` set, and
// use `other` as the listener they add or remove.
struct Listener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    CEvent1<void, int>* event = nullptr;
    Listener* other = nullptr;

    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "*" + std::to_string(v)); }
    void RemoveSelf(int v) {
        OnValue(v);
        event->Remove(MakeDelegate(this, &Listener::RemoveSelf));
    }
    void RemoveOther(int v) {
        OnValue(v);
        event->Remove(MakeDelegate(other, &Listener::OnValue));
    }
    void AppendOther(int v) {
        OnValue(v);
        event->Add(MakeDelegate(other, &Listener::OnValue));
    }
    void ClearAll(int v) {
        OnValue(v);
        event->Clear();
    }
    int Twice(int v) { return 2 * v; }
};

struct Left {
    virtual ~Left() = default;
    int l = 0;
};
struct Right {
    virtual ~Right() = default;
    void OnValue(int) {}
};
// Both places Right after Left, so its Right part does not start at the object's own address.
struct Both : Left, Right {};

// Counts live instances, so a test can see when the object is destroyed.
struct Tracked : CRefCount, CoreTest::Counted {};

// Drop empties the holder the test owns while the event is running. Check then records whether its
// own copy of the argument still keeps the object alive.
struct Keeper {
    THolder<Tracked>* shared = nullptr;
    bool aliveInCall = false;
    void Drop(THolder<Tracked> t) { *shared = nullptr; }
    void Check(THolder<Tracked> t) { aliveInCall = t->GetRefCount() >= 1 && CoreTest::LiveCount::Value() > 0; }
};

class EventFixture : public ::testing::Test {
protected:
    std::vector<std::string> log;
    CEvent1<void, int> event;
    // All three listeners point at this fixture's log and event, so handlers that edit the event
    // edit this one.
    Listener a{"a", &log, &event}, b{"b", &log, &event}, c{"c", &log, &event};
};

}  // namespace

// Handlers run in the order added, and a duplicate runs twice. The null delegate is not counted.
TEST_F(EventFixture, CallsHandlersInOrderAndDuplicatesTwice) {
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    event.Add(MakeDelegate(&a, &Listener::OnValue)).Add(MakeDelegate(&b, &Listener::OnValue));
    event.Add(MakeDelegate(&a, &Listener::OnValue));
    event.Add(nullptr);
    EXPECT_EQ(event.GetCount(), 3);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
    log.clear();
    // Remove takes out only the first equal entry, so a's later copy keeps running after b.
    event.Remove(MakeDelegate(&a, &Listener::OnValue));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "a2"}));
    // Removing what is not there changes nothing.
    event.Remove(MakeDelegate(&c, &Listener::OnValue));
    event.Remove(MakeDelegate(&b, &Listener::OnOther));
    EXPECT_EQ(event.GetCount(), 2);
}

// Two delegates are equal only when both owner and method match, and comparing with null gives
// false.
TEST(Delegate, EqualityIsOwnerAndMethod) {
    Listener x, y;
    auto d = MakeDelegate(&x, &Listener::OnValue);
    EXPECT_TRUE(d->Equals(MakeDelegate(&x, &Listener::OnValue)));
    EXPECT_FALSE(d->Equals(MakeDelegate(&y, &Listener::OnValue)));
    EXPECT_FALSE(d->Equals(MakeDelegate(&x, &Listener::OnOther)));
    EXPECT_FALSE(d->Equals(nullptr));
    // GetMethodSize reports the size of the stored member-function pointer.
    EXPECT_EQ(d->GetMethodSize(), static_cast<int>(sizeof(&Listener::OnValue)));

    // An owner of several bases, bound through its second base.
    Both both;
    auto viaBase = MakeDelegate(&both, &Right::OnValue);
    // The stored owner is the address of the Right part, so a delegate made from an explicit Right
    // pointer is equal to it.
    EXPECT_EQ(viaBase->GetOwner(), static_cast<Right*>(&both));
    EXPECT_TRUE(viaBase->Equals(MakeDelegate(static_cast<Right*>(&both), &Right::OnValue)));
    EXPECT_FALSE(viaBase->Equals(d));

    // A delegate returns its method's result.
    auto r = MakeDelegate(&x, &Listener::Twice);
    EXPECT_EQ(r->Invoke(21), 42);
}

// After the comparison, the probe's count is back to 1, held only by `probe`, so Equals keeps no
// extra reference.
TEST(Delegate, EqualsReleasesItsArgument) {
    Listener x;
    auto d = MakeDelegate(&x, &Listener::OnValue);
    auto probe = MakeDelegate(&x, &Listener::OnValue);
    EXPECT_TRUE(d->Equals(probe));
    EXPECT_EQ(probe->GetRefCount(), 1);
}

// The walk reads the list as it goes, so a handler appended while another handler is still ahead
// is reached in the same Invoke.
TEST_F(EventFixture, HandlerAppendedByANonLastHandlerRunsInTheSameInvoke) {
    a.other = &c;
    event.Add(MakeDelegate(&a, &Listener::AppendOther)).Add(MakeDelegate(&b, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
}

// Here the appending handler is already the last, so the walk has ended and the new handler runs
// only on the next Invoke.
TEST_F(EventFixture, HandlerAppendedByTheLastHandlerWaitsForTheNextInvoke) {
    b.other = &c;
    event.Add(MakeDelegate(&a, &Listener::OnValue)).Add(MakeDelegate(&b, &Listener::AppendOther));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    log.clear();
    event.Remove(MakeDelegate(&b, &Listener::AppendOther));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c2"}));
}

// A handler may remove itself. The walk continues with the next handler, and later invokes no
// longer call the removed one.
TEST_F(EventFixture, HandlerRemovingItselfLetsTheRestRun) {
    event.Add(MakeDelegate(&a, &Listener::RemoveSelf)).Add(MakeDelegate(&b, &Listener::OnValue));
    event.Add(MakeDelegate(&c, &Listener::OnValue));
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "b2", "c2"}));
}

// Removing a handler the walk has not yet reached keeps it from being called in this Invoke.
TEST_F(EventFixture, HandlerRemovingALaterHandlerPreventsItsCall) {
    a.other = &b;
    event.Add(MakeDelegate(&a, &Listener::RemoveOther)).Add(MakeDelegate(&b, &Listener::OnValue));
    event.Add(MakeDelegate(&c, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
}

// Clearing from inside a handler stops the walk at once, and the event stays empty.
TEST_F(EventFixture, HandlerClearingTheEventEndsTheWalk) {
    event.Add(MakeDelegate(&a, &Listener::ClearAll)).Add(MakeDelegate(&b, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    EXPECT_TRUE(event.IsEmpty());
}

// The copy keeps its own list, so resetting the original leaves the copy's handler in place.
TEST_F(EventFixture, CopyAndAssignEmpty) {
    event.Add(MakeDelegate(&a, &Listener::OnValue));
    CEvent1<void, int> copy = event;
    event = CEvent1<void, int>();
    copy.Invoke(3);
    event.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

// With no handlers, Invoke returns a value-initialised result, 0 here; with one, it returns that
// handler's result.
TEST(Event, ResultIsTheLastHandlersOrDefault) {
    Listener x;
    CEvent1<int, int> e;
    EXPECT_EQ(e.Invoke(5), 0);
    e.Add(MakeDelegate(&x, &Listener::Twice));
    EXPECT_EQ(e.Invoke(5), 10);
}

// The argument stays alive for every handler even though the first handler empties the holder that
// was passed in. Once Invoke returns, nothing holds the object and the live count is back at its
// start.
TEST(Event, HolderArgumentOutlivesEveryHandler) {
    int before = CoreTest::LiveCount::Value();
    THolder<Tracked> shared(new Tracked);
    Keeper dropper{&shared}, checker{&shared};
    CEvent1<void, THolder<Tracked>> e;
    e.Add(MakeDelegate(&dropper, &Keeper::Drop)).Add(MakeDelegate(&checker, &Keeper::Check));
    e.Invoke(shared);
    EXPECT_TRUE(checker.aliveInCall);
    EXPECT_FALSE(shared.IsValid());
    EXPECT_EQ(CoreTest::LiveCount::Value(), before);
}

namespace {

// A shared listener that may hear an event while it is being deleted.
struct SharedListener : CRefCount {
    // When firedOnDeletion is set, the destructor invokes that event, so a handler bound to this
    // object can be reached while it is being destroyed.
    std::vector<std::string>* log = nullptr;
    CEvent1<void, int>* firedOnDeletion = nullptr;
    std::string name = "s";
    ~SharedListener() override {
        if (firedOnDeletion) firedOnDeletion->Invoke(0);
    }
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    int Twice(int v) { return 2 * v; }
};

}  // namespace

// A delegate to a reference-counted owner notices when that owner is freed. Its handler is skipped
// while the others run, and calling it directly returns the default result, 0.
TEST_F(EventFixture, HandlersOfAGoneSharedOwnerDoNothingAndTheOthersStillRun) {
    THolder<SharedListener> shared(new SharedListener);
    shared->log = &log;
    event.Add(MakeDelegate(&a, &Listener::OnValue));
    event.Add(MakeDelegate(shared.Get(), &SharedListener::OnValue));
    event.Add(MakeDelegate(&b, &Listener::OnValue));
    // kept is held outside the event so it can be invoked after the owner has gone.
    auto kept = MakeDelegate(shared.Get(), &SharedListener::Twice);
    EXPECT_TRUE(kept->IsOwnerAlive());
    event.Invoke(1);

    shared = nullptr;
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "s1", "b1", "a2", "b2"}));
    EXPECT_FALSE(kept->IsOwnerAlive());
    EXPECT_EQ(kept->Invoke(21), 0);
}

TEST_F(EventFixture, AnOwnerBeingDeletedNoLongerHearsItsHandlers) {
    auto* shared = new SharedListener;
    THolder<SharedListener> holder(shared);
    shared->log = &log;
    shared->firedOnDeletion = &event;
    event.Add(MakeDelegate(shared, &SharedListener::OnValue));
    event.Add(MakeDelegate(&a, &Listener::OnValue));
    // Releasing the holder runs the destructor, which invokes the event. The handler bound to the
    // dying owner is skipped, and only a runs, with the value 0.
    holder = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
}

// An owner rebuilt in the same storage is not taken for the destroyed one. The stale delegate
// stays silent while the new owner's handler runs.
TEST(Delegate, ANewOwnerAtAGoneOwnersAddressIsAnotherOwner) {
    // Two lives in the same storage, as the allocator may hand out.
    alignas(SharedListener) unsigned char storage[sizeof(SharedListener)];
    std::vector<std::string> log;
    CEvent1<void, int> event;
    auto* first = new (storage) SharedListener;
    event.Add(MakeDelegate(first, &SharedListener::OnValue));
    // Objects made by placement new are ended by calling the destructor directly, since no holder
    // owns them.
    first->~SharedListener();
    auto* second = new (storage) SharedListener;
    second->log = &log;
    second->name = "second";
    event.Add(MakeDelegate(second, &SharedListener::OnValue));

    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second1"}));
    // Taking back the new owner's handler leaves the stale one alone.
    event.Remove(MakeDelegate(second, &SharedListener::OnValue));
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second1"}));
    // The stale delegate is still counted, because only the new owner's entry was removed.
    EXPECT_EQ(event.GetCount(), 1);
    second->~SharedListener();
}
