#pragma once
// The small key/value record: typed values under text keys, kept in memory
// and stored as one preference text "DataRecord" of the form
// "|key:value|key:value" (cells in the order their keys were first set).
//
// The stored form has no escaping, so a key holding "|" or ":" or a value
// holding "|" would corrupt every later cell on the next load. Such writes
// are refused with an error line and leave the record unchanged.
// Numbers are written and read in the invariant form ("." decimal point).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Morvik {

class IDataRecord {
public:
    virtual ~IDataRecord() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void AddInt(const std::string& key, int offset) = 0;
};

// The process-wide record; main thread only.
class DataRecord {
public:
    static constexpr const char* PREFERENCE_KEY = "DataRecord";

    // The record, made and loaded on first use.
    static IDataRecord* S();
    // A null record is ignored (the current one stays).
    static void SetInstance(std::unique_ptr<IDataRecord> record);

private:
    static inline std::unique_ptr<IDataRecord> s_Record;
};

class DataRecord_Default : public IDataRecord {
public:
    class RecordCell {
    public:
        RecordCell(std::string key, std::string value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

        const std::string& key() const { return m_Key; }
        const std::string& stringValue() const { return m_Value; }
        void set_stringValue(std::string value) { m_Value = std::move(value); }
        // True only for the text "1".
        bool boolValue() const { return m_Value == "1"; }
        void set_boolValue(bool value) { m_Value.assign(1, value ? '1' : '0'); }
        // 0 for an empty text; fallback when the text is not a number.
        int intValue(int fallback = 0) const;
        void set_intValue(int value);
        float floatValue(float fallback = 0) const;
        // General form with at most 7 significant digits.
        void set_floatValue(float value);

    private:
        std::string m_Key;
        std::string m_Value;
    };

    void Init() override;
    void Reset() override;
    void Save() override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void AddInt(const std::string& key, int offset) override;

    // Saves the store; a quit hook for whoever owns the store (nothing calls it by itself).
    void OnApplicationQuit() { Save(); }

    // The stored form of the current cells.
    std::string Serialise() const;
    bool isDirty() const { return m_IsMapDirty; }

private:
    const RecordCell* Find(const std::string& key) const;
    // The cell for key, created at the end when new; null when the key is refused.
    RecordCell* Touch(const std::string& key);
    bool ValueAllowed(const std::string& key, const std::string& value) const;
    void Parse(std::string_view text);

    // Cells in first-set order, with an index by key.
    std::vector<RecordCell> m_DataMap;
    std::unordered_map<std::string, std::size_t> m_Index;
    bool m_IsMapDirty = false;
};

}  // namespace Morvik
