#pragma once
// Base of the outside-service adapters. The adapter keeps the record it was
// initialised with (owned by the configuration asset, which outlives it) and
// passes the whole configuration on to DoAdapterInit without reading it.
#include "framework/core/actor/SDKAdapterConfig.h"

namespace Morvik {

class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;
    virtual int GetPriorityScore() const = 0;
    virtual bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) = 0;
};

// Virtual, so an adapter may also implement a service interface that is an ISDKAdapter.
class AbstractSDKAdapter : public virtual ISDKAdapter {
public:
    // The record's priority, or 0 before a record was given.
    int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }
    bool InitWithConfig(const SDKConfig* config, const SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }
    const SDKAdapterConfig* adapterConfig() const { return m_AdapterConfig; }

protected:
    virtual bool DoAdapterInit(const SDKConfig* /*config*/, const SDKAdapterConfig* /*adapterConfig*/) { return true; }

    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

}  // namespace Morvik
