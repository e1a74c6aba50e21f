#pragma once
// The intrusive reference count every shared object carries. Objects start
// owned by nobody (count 0); the holder that a factory returns takes the
// first reference, and the Release that brings the count from 1 to 0
// deletes the object through its virtual destructor.
//
// An object also hands out, on request, a life token: a small shared flag
// that outlives it and reads "gone" from the moment its deletion starts.
// Delegates keep their owner's token, so a handler left on another object's
// event after its owner went does nothing instead of calling freed memory.

namespace Core {

class CLifeToken {
public:
    CLifeToken(const CLifeToken&) = delete;
    CLifeToken& operator=(const CLifeToken&) = delete;

    bool IsAlive() const { return m_alive; }
    int AddRef() { return ++m_refCount; }
    int Release() {
        int old = m_refCount--;
        if (old == 1) {
            delete this;
            return 0;
        }
        return old - 1;
    }

private:
    friend class CRefCount;
    explicit CLifeToken(bool alive) : m_alive(alive) {}
    ~CLifeToken() = default;

    int m_refCount = 0;
    bool m_alive;
};

class CRefCount {
public:
    CRefCount() = default;
    // A copied object is a new object: it starts unowned whatever the source's
    // count, with a life of its own.
    CRefCount(const CRefCount&) : m_refCount(0) {}
    CRefCount& operator=(const CRefCount&) { return *this; }
    virtual ~CRefCount() {
        EndLife();
        if (m_life) m_life->Release();
    }

    // One pair of bodies for every class; they are deliberately not virtual
    // so that no class can change the ownership rules.
    int AddRef() { return ++m_refCount; }
    // Returns the new count, or 0 when the object was deleted. A count that
    // is already 0 or below just goes further down and deletes nothing.
    int Release() {
        int old = m_refCount--;
        if (old == 1) {
            // Gone before the first destructor body runs: handlers reached
            // from inside the destruction find their owner already gone.
            EndLife();
            delete this;
            return 0;
        }
        return old - 1;
    }

    int GetRefCount() const { return m_refCount; }

    // The object's life token, made on first request; the caller references
    // it for as long as it keeps it.
    CLifeToken* GetLifeToken() const {
        if (!m_life) {
            m_life = new CLifeToken(!m_ended);
            m_life->AddRef();
        }
        return m_life;
    }

private:
    void EndLife() {
        m_ended = true;
        if (m_life) m_life->m_alive = false;
    }

    int m_refCount = 0;
    bool m_ended = false;
    mutable CLifeToken* m_life = nullptr;
};

}  // namespace Core
