#pragma once
// The guide tables: "guide" lists the guides (their start triggers, the jump
// triggers that skip them, the guide that must come first), "guide_step" the
// steps of every guide in play order (their triggers, commands and the step
// that must come first). Steps of one guide rise by id in play order; the
// first and last steps are the first and last rows of the guide in the file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDGuide : public TableRow<TDGuide> {
public:
    static constexpr std::string_view NAME = "TDGuide";

    int id() const { return m_Id; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& commonParam() const { return m_CommonParam; }
    int requireGuideId() const { return m_RequireGuideId; }
    const std::string& jumpTrigger() const { return m_JumpTrigger; }
    // False when the table had no "CommonParam" column: "#" items then stay texts.
    bool hasCommonParam() const { return m_HasCommonParam; }
    void set_hasCommonParam(bool has) { m_HasCommonParam = has; }

    static const TableColumns<TDGuide>& Columns() {
        static const TableColumns<TDGuide> columns{
            {"Id", &TDGuide::m_Id},
            {"Trigger", &TDGuide::m_Trigger},
            {"CommonParam", &TDGuide::m_CommonParam},
            {"RequireGuideId", &TDGuide::m_RequireGuideId},
            {"JumpTrigger", &TDGuide::m_JumpTrigger},
        };
        return columns;
    }

private:
    int m_Id = 0;
    std::string m_Trigger;
    std::string m_CommonParam;
    int m_RequireGuideId = 0;
    std::string m_JumpTrigger;
    bool m_HasCommonParam = true;
};

class TDGuideTable : public TDTable<TDGuideTable, TDGuide, &TDGuide::id> {
public:
    static constexpr std::string_view FILE_NAME = "guide";

    static TableParseResult Parse(const TableBytes* fileData);

    // The row of that id; a missing one is an error here (a guide the table lost).
    static RowPtr GetData(int id);
};

class TDGuideStep : public TableRow<TDGuideStep> {
public:
    static constexpr std::string_view NAME = "TDGuideStep";

    int id() const { return m_Id; }
    int guideID() const { return m_GuideID; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& command() const { return m_Command; }
    const std::string& commonParam() const { return m_CommonParam; }
    // False when the row had no "CommonParam" column: "#" items then stay texts.
    bool hasCommonParam() const { return m_HasCommonParam; }
    void set_hasCommonParam(bool has) { m_HasCommonParam = has; }
    int requireStepId() const { return m_RequireStepId; }
    bool keyFrame() const { return m_KeyFrame; }

    static const TableColumns<TDGuideStep>& Columns() {
        static const TableColumns<TDGuideStep> columns{
            {"Id", &TDGuideStep::m_Id},
            {"GuideID", &TDGuideStep::m_GuideID},
            {"Trigger", &TDGuideStep::m_Trigger},
            {"Command", &TDGuideStep::m_Command},
            {"CommonParam", &TDGuideStep::m_CommonParam},
            {"RequireStepId", &TDGuideStep::m_RequireStepId},
            {"KeyFrame", &TDGuideStep::m_KeyFrame},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_GuideID = 0;
    std::string m_Trigger;
    std::string m_Command;
    std::string m_CommonParam;
    int m_RequireStepId = 0;
    bool m_KeyFrame = false;
    bool m_HasCommonParam = true;
};

class TDGuideStepTable : public TDTable<TDGuideStepTable, TDGuideStep, &TDGuideStep::id> {
public:
    static constexpr std::string_view FILE_NAME = "guide_step";

    static TableParseResult Parse(const TableBytes* fileData);

    static RowPtr GetData(int id);
    // The steps of a guide in file order (a new list; empty when it has none).
    static std::vector<RowPtr> GetDataAsGuideID(int guideID);
    static RowPtr GetGuideFirstStep(int guideID);
    static RowPtr GetGuideLastStep(int guideID);
};

}  // namespace Morvik
