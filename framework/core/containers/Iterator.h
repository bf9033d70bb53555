#pragma once
// The iterator and visitor interfaces of the small containers.
#include <functional>

namespace Morvik {

// Valid while its container is not changed.
template <typename T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool HasNext() const = 0;
    // The default value once exhausted.
    virtual T Next() = 0;
};

template <typename T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

template <typename T>
using ListVisitorDelegate = std::function<void(const T&)>;

}  // namespace Morvik
