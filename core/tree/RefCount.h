#pragma once
// The intrusive reference count every shared object carries. Objects start
// owned by nobody (count 0); the holder that a factory returns takes the
// first reference, and the Release that brings the count from 1 to 0
// deletes the object through its virtual destructor.

namespace Core {

class CRefCount {
public:
    CRefCount() = default;
    // A copied object is a new object: it starts unowned whatever the source's count.
    CRefCount(const CRefCount&) : m_refCount(0) {}
    CRefCount& operator=(const CRefCount&) { return *this; }
    virtual ~CRefCount() = default;

    // One pair of bodies for every class; they are deliberately not virtual
    // so that no class can change the ownership rules.
    int AddRef() { return ++m_refCount; }
    // Returns the new count, or 0 when the object was deleted. A count that
    // is already 0 or below just goes further down and deletes nothing.
    int Release() {
        int old = m_refCount--;
        if (old == 1) {
            delete this;
            return 0;
        }
        return old - 1;
    }

    int GetRefCount() const { return m_refCount; }

private:
    int m_refCount = 0;
};

}  // namespace Core
