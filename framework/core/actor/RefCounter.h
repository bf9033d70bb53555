#pragma once
// A counted reference; OnZeroRef runs when the count drops from 1 to 0.
namespace Morvik {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;
    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

class RefCounter : public IRefCounter {
public:
    int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    // May go below 0 without effect.
    void SubRef() override {
        if (--m_RefCount == 0) OnZeroRef();
    }
    virtual void OnZeroRef() {}

protected:
    int m_RefCount = 0;
};

}  // namespace Morvik
