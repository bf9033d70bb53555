/*
 * Scores stored vectors against a target and keeps the list ordered by that score, lowest first.
 * SortData writes a score into each shared source object and reorders the list; Query and GetData
 * then read from that order, so an index holds only until the next sort. Vectors of unequal length
 * are compared over the dimensions they share. The tester at the end fills an engine with fixed
 * points and prints a short ranking on demand.
 */
#include "framework/core/helpers/VectorEngine.h"

#include <algorithm>
#include <cmath>

#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// The target's dimensions that both vectors hold.
std::size_t SharedDimensions(const IVectorData& target, const IVectorData& source) {
    // A negative dimension becomes 0 before the cast; otherwise it would turn into a huge unsigned
    // count.
    const std::size_t dimension = static_cast<std::size_t>(std::max(target.vectorDimension(), 0));
    return std::min({target.vectorRawData().size(), source.vectorRawData().size(), dimension});
}

}  // namespace

// Storage starts zeroed and has no elements for a negative dimension, though m_VectorDimension
// keeps the number as it was passed.
VectorData::VectorData(int dimension)
    : m_VectorRawData(static_cast<std::size_t>(std::max(dimension, 0))), m_VectorDimension(dimension) {}

float VectorData::operator[](int i) const {
    if (i < 0 || i >= static_cast<int>(m_VectorRawData.size())) return 0;
    return m_VectorRawData[static_cast<std::size_t>(i)];
}

bool VectorData::Set(int i, float value) {
    if (i < 0 || i >= static_cast<int>(m_VectorRawData.size())) return false;
    m_VectorRawData[static_cast<std::size_t>(i)] = value;
    return true;
}

// An empty weight list is filled with ones; a list of another length is kept as given, and Weight
// supplies 1 past its end.
VectorEngine::VectorEngine(int dimension, std::vector<float> weight)
    : m_Dimension(dimension), m_DiamensionWeight(std::move(weight)) {
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(static_cast<std::size_t>(std::max(dimension, 0)), 1.0f);
}

void VectorEngine::AddSourceData(DataPtr data) {
    // Dropping null here lets SortData dereference the entries without checking them.
    if (data) m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(const std::vector<DataPtr>& data) {
    for (const DataPtr& item : data) AddSourceData(item);
}

// No square root is taken, since the order by distance stays the same without it. With unit
// weights, target (3, 4) and source (0, 0) give 9 + 16 = 25.
float VectorEngine::SqrMagnitude(const IVectorData& target, const IVectorData& source) {
    const std::vector<float>& t = target.vectorRawData();
    const std::vector<float>& s = source.vectorRawData();
    const std::size_t n = SharedDimensions(target, source);
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        m_CalculateTemp = t[i] - s[i];
        sum += m_CalculateTemp * m_CalculateTemp * Weight(i);
    }
    return sum;
}

void VectorEngine::SortData(const IVectorData& target) {
    // All scores are set before sorting, because the comparison reads only stored scores.
    // set_vectorScore passes each one through AdjustValue, so a subclass can change its rank.
    for (std::size_t i = m_SourceDataList.size(); i-- > 0;)
        m_SourceDataList[i]->set_vectorScore(SqrMagnitude(target, *m_SourceDataList[i]));
    // NaN scores (from a subclass's AdjustValue) sort last rather than break the sort.
    std::sort(m_SourceDataList.begin(), m_SourceDataList.end(), [](const DataPtr& a, const DataPtr& b) {
        const bool aNaN = std::isnan(a->vectorScore());
        const bool bNaN = std::isnan(b->vectorScore());
        // When just one score is NaN, the other goes first; two NaNs count as equal. This keeps
        // the ordering consistent, which std::sort requires.
        if (aNaN != bNaN) return bNaN;
        return !aNaN && VectorDataComparer(*a, *b) < 0;
    });
}

VectorEngine::DataPtr VectorEngine::Query(const IVectorData& target) {
    if (m_SourceDataList.empty()) return nullptr;
    // Every query rescores and sorts the whole list, so it also changes what GetData returns for
    // an index.
    SortData(target);
    return m_SourceDataList.front();
}

VectorEngine::DataPtr VectorEngine::GetData(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_SourceDataList[static_cast<std::size_t>(index)];
}

int VectorEngine::VectorDataComparer(const VectorData& a, const VectorData& b) {
    if (a.vectorScore() > b.vectorScore()) return 1;
    if (a.vectorScore() < b.vectorScore()) return -1;
    return 0;
}

// Adds a ratio term to the weighted square on each axis, and skips axes whose ratio is below 0.8.
// Target 9 against source 10 has ratio 0.9, so with weight 1 the axis adds 90 + 1 = 91.
float VectorEngine::SqrMagnitude2(const IVectorData& target, const IVectorData& source) {
    const std::vector<float>& t = target.vectorRawData();
    const std::vector<float>& s = source.vectorRawData();
    const std::size_t n = SharedDimensions(target, source);
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = t[i] / s[i];
        if (c < 0.8f) continue;
        float axis;
        if (c < 1.0f)
            axis = c * 100.0f;
        else if (c < 1.2f)
            axis = 100.0f + (c - 1.0f) * 1000.0f;
        else
            axis = 200.0f + (c - 1.5f) * -50.0f;
        m_CalculateTemp = t[i] - s[i];
        sum += axis + m_CalculateTemp * m_CalculateTemp * Weight(i);
    }
    return sum;
}

// Maps the ratio of the two values to a score by ranges: 9 to 10 gives about 90, and 11 to 10
// about 200.
float VectorEngine::CalculateSingleAxis(float target, float source) {
    const float r = target / source;
    if (r < 0.8f) return 0;
    if (r < 1.0f) return r * 100.0f;
    if (r < 1.2f) return 100.0f + (r - 1.0f) * 1000.0f;
    if (r < 2.0f) return 300.0f + (r - 1.2f) * -1000.0f;
    return 100;
}

VectorDataTester::VectorDataTester(std::string name_, float a, float b, float c)
    : VectorData(3), name(std::move(name_)) {
    // The base constructor has already made three elements, so these writes are within range.
    Set(0, a);
    Set(1, b);
    Set(2, c);
}

void VectorEngineTester::Awake() {
    m_Engine = std::make_unique<VectorEngine>(3);
    for (int axis = 0; axis < 3; ++axis) {
        for (int i = 1; i <= 5; ++i) {
            const float v = static_cast<float>(i);
            const std::string n = std::to_string(i);
            if (axis == 0) m_Engine->AddSourceData(std::make_shared<VectorDataTester>("X" + n, v, 0.0f, 0.0f));
            if (axis == 1) m_Engine->AddSourceData(std::make_shared<VectorDataTester>("Y" + n, 0.0f, v, 0.0f));
            // The third round puts points on the diagonal, such as "X2Y2" at (2, 2, 0).
            if (axis == 2) m_Engine->AddSourceData(std::make_shared<VectorDataTester>("X" + n + "Y" + n, v, v, 0.0f));
        }
    }
}

std::vector<std::string> VectorEngineTester::Nearest(int count) {
    std::vector<std::string> names;
    if (!m_Engine) return names;
    // Sorting comes first, so the indexes read below run from the nearest point outward.
    m_Engine->SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    for (int i = 0; i < count; ++i)
        if (auto* point = dynamic_cast<VectorDataTester*>(m_Engine->GetData(i).get())) names.push_back(point->name);
    return names;
}

void VectorEngineTester::Update() {
    if (!m_Debug) return;
    // Cleared before the work, so each switch-on logs one result and not one per frame.
    m_Debug = false;
    std::string text = "Result:";
    for (const std::string& name : Nearest(3)) text += " " + name;
    Log::i(text);
}

}  // namespace Morvik
