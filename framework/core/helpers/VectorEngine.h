#pragma once
// Ranks source vectors by their weighted squared distance to a target and
// answers the nearest. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace Morvik {

class IVectorData {
public:
    virtual ~IVectorData() = default;
    virtual int vectorDimension() const = 0;
    virtual const std::vector<float>& vectorRawData() const = 0;
    virtual float vectorScore() const = 0;
    virtual void set_vectorScore(float value) = 0;
};

class VectorData : public IVectorData {
public:
    // Two dimensions. A subclass of another dimension passes it to the second
    // constructor (a constructor cannot ask the subclass for it).
    VectorData() : VectorData(2) {}
    explicit VectorData(int dimension);

    const std::vector<float>& vectorRawData() const override { return m_VectorRawData; }
    float vectorScore() const override { return m_VectorScore; }
    // Stores AdjustValue(value).
    void set_vectorScore(float value) override { m_VectorScore = AdjustValue(value); }
    int vectorDimension() const override { return m_VectorDimension; }
    // Subclasses may reshape scores here.
    virtual float AdjustValue(float value) { return value; }

    // Element i; 0 outside the vector.
    float operator[](int i) const;
    // False outside the vector.
    bool Set(int i, float value);

protected:
    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
    int m_VectorDimension;
};

class VectorEngine {
public:
    using DataPtr = std::shared_ptr<VectorData>;

    // Unit weights when none are given.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    const std::vector<float>& diamensionWeight() const { return m_DiamensionWeight; }
    // Null entries are skipped.
    void AddSourceData(DataPtr data);
    void AddSourceData(const std::vector<DataPtr>& data);

    // Σ (target[i] − source[i])² × weight[i] over the dimensions both vectors
    // have; a dimension without a weight weighs 1.
    float SqrMagnitude(const IVectorData& target, const IVectorData& source);
    // Scores every source and sorts them nearest first (equal scores in any order).
    void SortData(const IVectorData& target);
    // The nearest source; null when there is none.
    DataPtr Query(const IVectorData& target);
    // The element at index of the list as last sorted; null outside it.
    DataPtr GetData(int index) const;
    int count() const { return static_cast<int>(m_SourceDataList.size()); }

    // 1 when a scores more than b, −1 when less, 0 when equal.
    static int VectorDataComparer(const VectorData& a, const VectorData& b);

    // Ratio-based alternatives to SqrMagnitude.
    float SqrMagnitude2(const IVectorData& target, const IVectorData& source);
    static float CalculateSingleAxis(float target, float source);

private:
    float Weight(std::size_t i) const { return i < m_DiamensionWeight.size() ? m_DiamensionWeight[i] : 1.0f; }

    std::vector<DataPtr> m_SourceDataList;
    int m_Dimension;
    std::vector<float> m_DiamensionWeight;
    float m_CalculateTemp = 0;
};

// A named three-dimensional point.
class VectorDataTester : public VectorData {
public:
    VectorDataTester(std::string name, float a, float b, float c);
    int vectorDimension() const override { return 3; }
    std::string name;
};

// Fifteen named points on the axes and the diagonal; when m_Debug is switched
// on it switches it off and logs the three points nearest m_TargetValue.
class VectorEngineTester : public engine::Component {
public:
    bool m_Debug = false;
    engine::Vec3 m_TargetValue;

    VectorEngine* vectorEngine() const { return m_Engine.get(); }
    // The names of the count nearest points, nearest first.
    std::vector<std::string> Nearest(int count);

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<VectorEngine> m_Engine;
};

}  // namespace Morvik
