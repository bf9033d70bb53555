#pragma once
// An object with an explicit release: Dispose() runs DisposeGC (owned
// objects) and DisposeNGC (outside resources) once.
//
// A base destructor cannot reach a derived class's hooks, so a class that
// holds outside resources releases them in its own destructor when
// disposed() is still false.
namespace Morvik {

class DisposableObject {
public:
    virtual ~DisposableObject() = default;

    void Dispose() {
        if (m_Disposed) return;
        DisposeGC();
        DisposeNGC();
        m_Disposed = true;
    }
    bool disposed() const { return m_Disposed; }

protected:
    virtual void DisposeGC() {}
    virtual void DisposeNGC() {}

private:
    bool m_Disposed = false;
};

}  // namespace Morvik
