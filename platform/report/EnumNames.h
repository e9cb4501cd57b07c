/*
 * Ties the names that stand in form resources, such as "poLandscape", to the values of the report
 * enumerations, one table per enumeration. GridPrint.cpp needs the orientation table for the
 * property of its report link.
 */
#pragma once
#include "platform/report/ReportModel.h"
#include "platform/report/Viewer.h"
#include "platform/ui/ClassBuilder.h"

// How form resources write the report's enumerations.
namespace vorda::ui {
// These names are the text found in stored forms: renaming an enumerator is harmless to them,
// while changing a string here leaves forms that use the old one without a match. A new enumerator
// needs its own pair.
VORDA_ENUM_NAMES(report::BandType, {"btTitle", report::BandType::Title}, {"btHeader", report::BandType::Header},
                 {"btColumnHeader", report::BandType::ColumnHeader}, {"btDetail", report::BandType::Detail},
                 {"btSummary", report::BandType::Summary}, {"btFooter", report::BandType::Footer});
VORDA_ENUM_NAMES(report::Orientation, {"poPortrait", report::Orientation::Portrait},
                 {"poLandscape", report::Orientation::Landscape});
VORDA_ENUM_NAMES(report::SystemVariableType, {"vtPageNo", report::SystemVariableType::PageNo},
                 {"vtPageCount", report::SystemVariableType::PageCount},
                 {"vtPageNoDesc", report::SystemVariableType::PageNoDesc},
                 {"vtPrintDate", report::SystemVariableType::PrintDate},
                 {"vtPrintDateTime", report::SystemVariableType::PrintDateTime},
                 {"vtTime", report::SystemVariableType::Time});
VORDA_ENUM_NAMES(report::LinePosition, {"lpTop", report::LinePosition::Top}, {"lpBottom", report::LinePosition::Bottom},
                 {"lpLeft", report::LinePosition::Left}, {"lpRight", report::LinePosition::Right});
VORDA_ENUM_NAMES(report::ZoomSetting, {"zsPageWidth", report::ZoomSetting::PageWidth},
                 {"zsWholePage", report::ZoomSetting::WholePage}, {"zsPercentage", report::ZoomSetting::Percentage});
}  // namespace vorda::ui
