/*
 * Describes how a mix ad's template is laid out, as rows that map table columns to fields and a
 * table type that looks them up by id. The values are kept as read: turning a size into screen
 * units and splitting the clickable areas is left to the caller.
 */
#pragma once
// The "ad_native_view" table: the template and size of each mix interface,
// keyed by the interface's name.
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDAdNativeView : public TableRow<TDAdNativeView> {
public:
    static constexpr std::string_view NAME = "TDAdNativeView";

    const std::string& id() const { return m_Id; }
    const std::string& layoutName() const { return m_LayoutName; }
    // "Pixel" or "Ratio" (of the screen's width or height).
    const std::string& widthType() const { return m_WidthType; }
    // Means nothing without widthType: 0.5 under "Ratio" is half the screen's width, but under
    // "Pixel" it is half a pixel.
    float width() const { return m_Width; }
    // Clickable areas, separated by "|".
    const std::string& interactiveArea() const { return m_InteractiveArea; }
    const std::string& heightType() const { return m_HeightType; }
    float height() const { return m_Height; }

    // Built on the first call and shared from then on. Each entry pairs a column name with the
    // member that receives it, so a new field needs an entry here to be filled.
    static const TableColumns<TDAdNativeView>& Columns() {
        static const TableColumns<TDAdNativeView> columns{
            {"Id", &TDAdNativeView::m_Id},
            {"LayoutName", &TDAdNativeView::m_LayoutName},
            {"WidthType", &TDAdNativeView::m_WidthType},
            {"Width", &TDAdNativeView::m_Width},
            {"InteractiveArea", &TDAdNativeView::m_InteractiveArea},
            {"HeightType", &TDAdNativeView::m_HeightType},
            {"Height", &TDAdNativeView::m_Height},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_LayoutName;
    std::string m_WidthType;
    float m_Width = 0;
    std::string m_InteractiveArea;
    std::string m_HeightType;
    float m_Height = 0;
};

class TDAdNativeViewTable : public TDTable<TDAdNativeViewTable, TDAdNativeView, &TDAdNativeView::id> {
public:
    static constexpr std::string_view FILE_NAME = "ad_native_view";
};

}  // namespace Morvik
