/*
 * Tests of THolder, a reference-counting pointer to objects that derive from CRefCount. Every test
 * object also derives from Counted, so LiveCount shows how many are alive, and tests check that it
 * returns to its start once all holders let go. The cases cover copying, assignment where the old
 * and new objects are linked or the same, conversion to a base or to an interface with a virtual
 * CRefCount base, empty holders and HolderDynamicCast.
 */
#include <gtest/gtest.h>

#include "core/tree/Holder.h"
#include "support/LiveCounter.h"

using namespace Core;
using CoreTest::Counted;
using CoreTest::LiveCount;

namespace {

struct Base : CRefCount, Counted {
    // Kind is virtual so a test can see which class a holder's object really is.
    virtual int Kind() const { return 0; }
};
struct Derived : Base {
    int Kind() const override { return 1; }
    // The returned holder has the only reference, so the count is 1.
    static THolder<Derived> Create() { return THolder<Derived>(new Derived); }
};
struct Other : Base {};

// An interface that reaches its count through a virtual base, placed after a
// first base so that the up-cast must adjust the address.
struct IUpdate : virtual CRefCount {
    virtual void Update(float) = 0;
};
// Its fields and vtable come first in Animator, so the IUpdate part starts at a different address.
struct Padding {
    double pad[3] = {};
    virtual ~Padding() = default;
};
struct Animator : Padding, IUpdate, Counted {
    void Update(float t) override { last = t; }
    float last = 0;
};

}  // namespace

// Copying adds a reference and leaving scope releases it. The object dies with its last holder.
TEST(Holder, CountsFollowTheOwners) {
    int before = LiveCount::Value();
    {
        THolder<Derived> a = Derived::Create();
        EXPECT_EQ(a->GetRefCount(), 1);
        {
            THolder<Derived> b = a;
            EXPECT_EQ(a->GetRefCount(), 2);
        }
        EXPECT_EQ(a->GetRefCount(), 1);
        EXPECT_EQ(LiveCount::Value(), before + 1);
    }
    EXPECT_EQ(LiveCount::Value(), before);
}

// AddRef and Release return the new count. A raw object starts at 0, and the Release that reaches
// 0 destroys it.
TEST(Holder, AddRefAndReleaseReturnTheNewCount) {
    int before = LiveCount::Value();
    auto* raw = new Derived;
    EXPECT_EQ(raw->AddRef(), 1);
    EXPECT_EQ(raw->AddRef(), 2);
    EXPECT_EQ(raw->Release(), 1);
    EXPECT_EQ(LiveCount::Value(), before + 1);
    EXPECT_EQ(raw->Release(), 0);
    EXPECT_EQ(LiveCount::Value(), before);
}

struct Link : CRefCount, Counted {
    // next is the only owner of the following link.
    THolder<Link> next;
};

// Copy and move assignment from the holder itself leave the object and its count of 1 unchanged.
TEST(Holder, SelfAssignmentKeepsTheObject) {
    int before = LiveCount::Value();
    THolder<Derived> a = Derived::Create();
    Derived* raw = a.Get();
    auto& alias = a;
    a = alias;
    ASSERT_EQ(a.Get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    a = std::move(alias);
    ASSERT_EQ(a.Get(), raw);
    EXPECT_EQ(raw->GetRefCount(), 1);
    a = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Holder, AssignmentFromAFieldOfTheReleasedObject) {
    int before = LiveCount::Value();
    THolder<Link> head(new Link);
    head->next = new Link;
    Link* second = head->next.Get();
    // The only owner of `second` is a field of the object that `head` lets go.
    head = head->next;
    // second survives even though its former owner was destroyed by this assignment, so the new
    // reference was taken first.
    ASSERT_EQ(head.Get(), second);
    EXPECT_EQ(second->GetRefCount(), 1);
    EXPECT_EQ(LiveCount::Value(), before + 1);
    head = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

// Writes the count of another object into `seen` as it is destroyed.
struct Watcher : CRefCount, Counted {
    ~Watcher() override {
        if (watched) *seen = watched->GetRefCount();
    }
    CRefCount* watched = nullptr;
    int* seen = nullptr;
};

// When a = b frees X, X's destructor reads Y's count as 2, so Y was already held by both a and b
// before X went. Only Y remains alive afterwards.
TEST(Holder, AssignmentTakesTheNewReferenceBeforeTheOldObjectGoes) {
    int before = LiveCount::Value();
    int countOfYWhenXWent = 0;
    THolder<Watcher> a(new Watcher);  // X
    THolder<Watcher> b(new Watcher);  // Y
    a->watched = b.Get();
    a->seen = &countOfYWhenXWent;
    a = b;
    EXPECT_EQ(countOfYWhenXWent, 2);
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(LiveCount::Value(), before + 1);
}

// An empty holder converts to an empty holder of a base or interface type.
TEST(Holder, ConvertingAnEmptyHolderGivesAnEmptyOne) {
    THolder<Derived> empty;
    THolder<Base> converted = empty;
    EXPECT_FALSE(converted);
    THolder<IUpdate> none = THolder<Animator>();
    EXPECT_FALSE(none);
}

// Assigning a holder of the same object leaves the count at 2 and frees nothing.
TEST(Holder, AssigningAHolderOfTheSameObjectDoesNotFreeIt) {
    int before = LiveCount::Value();
    THolder<Derived> a = Derived::Create();
    THolder<Derived> b = a;
    a = b;
    EXPECT_EQ(a->GetRefCount(), 2);
    b = a;
    EXPECT_EQ(a->GetRefCount(), 2);
    a = nullptr;
    b = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

// A base holder points at the same object and adds a reference. Virtual calls reach Derived, and
// holders of different types compare equal when they hold the same object.
TEST(Holder, UpConversionSharesTheObject) {
    int before = LiveCount::Value();
    THolder<Derived> d = Derived::Create();
    {
        THolder<Base> b = d;
        EXPECT_EQ(b.Get(), d.Get());
        EXPECT_EQ(d->GetRefCount(), 2);
        EXPECT_EQ(b->Kind(), 1);
        EXPECT_TRUE(b == d);
    }
    EXPECT_EQ(d->GetRefCount(), 1);
    // The base holder can outlive every derived one and still keeps the object alive.
    THolder<Base> b = d;
    d = nullptr;
    EXPECT_EQ(LiveCount::Value(), before + 1);
    b = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

TEST(Holder, ConversionToAVirtualBaseAdjustsAndKeepsTheCount) {
    int before = LiveCount::Value();
    THolder<IUpdate> iface;
    {
        THolder<Animator> a(new Animator);
        iface = a;
        // The interface pointer is moved past Padding, so its address differs from the Animator's,
        // yet both share one count.
        EXPECT_NE(static_cast<void*>(iface.Get()), static_cast<void*>(a.Get()));
        EXPECT_EQ(a->GetRefCount(), 2);
    }
    ASSERT_TRUE(iface.IsValid());
    // After a goes, the interface holder is the only owner, and releasing it destroys the whole
    // Animator.
    EXPECT_EQ(iface->GetRefCount(), 1);
    iface->Update(0.5f);
    EXPECT_EQ(LiveCount::Value(), before + 1);
    iface = nullptr;
    EXPECT_EQ(LiveCount::Value(), before);
}

// An empty holder is false and equal to nullptr. Assigning nullptr or another empty holder to it
// does nothing.
TEST(Holder, EmptyHolder) {
    THolder<Derived> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty);
    empty = nullptr;
    empty = THolder<Derived>();
    EXPECT_TRUE(empty == nullptr);
}

// HolderDynamicCast returns a holder sharing the object when the cast succeeds, and an empty one
// for another class or an empty input. The unnamed result releases its reference at once, so the
// count goes back to 1.
TEST(Holder, DynamicCastGivesEmptyForAnotherClass) {
    THolder<Base> b = Derived::Create();
    EXPECT_TRUE(HolderDynamicCast<Derived>(b).IsValid());
    EXPECT_EQ(b->GetRefCount(), 1);
    THolder<Derived> d = HolderDynamicCast<Derived>(b);
    EXPECT_EQ(b->GetRefCount(), 2);
    EXPECT_FALSE(HolderDynamicCast<Other>(b).IsValid());
    EXPECT_FALSE(HolderDynamicCast<Derived>(THolder<Base>()).IsValid());
}
