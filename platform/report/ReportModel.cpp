/*
 * Implements the report's object tree: a Report holds bands, a band holds elements, and text
 * elements work out what they print from the data set or the print context. The StaticInfo
 * functions describe the classes so that form resources can create them and set their properties
 * by name. Resource loading reaches the tree through InsertChildObject, which checks the child's
 * type and calls Add. Add and Remove keep the parent's list and the child's back pointer in step,
 * and the Notification methods clear them when a component is freed. Print hands the whole report
 * to PrintReport.
 */
#include "platform/report/ReportModel.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "platform/db/datasets/DataSource.h"
#include "platform/report/EnumNames.h"
#include "platform/report/Printing.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Grids.h"

namespace vorda::report {

namespace {

using ui::ClassBuilder;
using ui::PropertyTraits;
using ui::PropertyValue;

// The font of an element as a resource writes it: Font.Name, Font.Size, Font.Style, Font.Color.
template <class C>
ClassBuilder<C>& FontProperties(ClassBuilder<C>& b)
{
    // Each part of the font has its own parser and writer, so a resource can set Font.Size alone
    // and leave the rest as it was. Returning the builder lets the caller go on to Build.
    return b
        .Custom(
            "Font.Name", [](C& c, const PropertyValue& v) { c.Font.name = PropertyTraits<std::string>::Parse(v); },
            [](const C& c) { return PropertyTraits<std::string>::Show(c.Font.name); })
        .Custom(
            "Font.Size", [](C& c, const PropertyValue& v) { c.Font.size = PropertyTraits<double>::Parse(v); },
            [](const C& c) { return PropertyTraits<double>::Show(c.Font.size); })
        .Custom(
            "Font.Style", [](C& c, const PropertyValue& v) { c.Font.style = PropertyTraits<ui::FontStyles>::Parse(v); },
            [](const C& c) { return PropertyTraits<ui::FontStyles>::Show(c.Font.style); })
        .Custom(
            "Font.Color", [](C& c, const PropertyValue& v) { c.Font.color = PropertyTraits<ui::Color>::Parse(v); },
            [](const C& c) { return PropertyTraits<ui::Color>::Show(c.Font.color); });
}

template <class C>
ClassBuilder<C> TextClass(std::string name, const ui::ClassInfo* parent)
{
    // C must derive from ReportText, as the accessors below are its members. The builder is
    // returned unbuilt, so a caller can add properties of its own before Build.
    ClassBuilder<C> b(std::move(name), parent);
    b.Property("Alignment", &ReportText::GetAlignment, &ReportText::SetAlignment)
        .Property("WordWrap", &ReportText::WordWrap, &ReportText::SetWordWrap)
        .Property("Stretch", &ReportText::Stretch, &ReportText::SetStretch);
    return b;
}

std::string FormattedValue(const db::Field& field, const std::string& mask)
{
    // Nulls leave here before any mask is applied, so an empty date or number is never formatted
    // as if it held a value.
    if (mask.empty() || field.IsNull()) return ui::DisplayText(field, field.Value());
    if (field.DataType() == db::FieldType::DateTime) return text::FormatDateTime(mask, field.AsDateTime());
    if (db::IsNumericType(field.DataType())) return text::FormatFloat(mask, field.AsFloat());
    // Masks apply to dates and numbers only; a field of another type prints its plain text even
    // when a mask is set.
    return field.AsString();
}

// Registers the report's classes for form resources when the platform loads.
const bool kReportClassesRegistered = [] {
    // Lists the classes a resource can name; the bases ReportComponent and ReportText are left
    // out. A new element class has to be added here as well as given a StaticInfo. Asking for an
    // info also builds those of its parents, so the order of this list does not matter.
    for (const ui::ClassInfo* info :
         {&Report::StaticInfo(), &ReportBand::StaticInfo(), &ReportLabel::StaticInfo(), &ReportDBText::StaticInfo(),
          &ReportMemo::StaticInfo(), &ReportSystemVariable::StaticInfo(), &ReportLine::StaticInfo(),
          &ReportShape::StaticInfo()})
        ui::RegisterClass(*info);
    return true;
}();

}  // namespace

// ---- Elements

const ui::ClassInfo& ReportComponent::StaticInfo()
{
    // Built once, on the first call, and shared from then on. The derived classes name this info
    // as their parent, so position, size, visibility and font are described only here.
    static const ui::ClassInfo info = [] {
        ClassBuilder<ReportComponent> b("ReportComponent", &ui::Component::StaticInfo());
        b.Property("Left", &ReportComponent::Left, &ReportComponent::SetLeft)
            .Property("Top", &ReportComponent::Top, &ReportComponent::SetTop)
            .Property("Width", &ReportComponent::Width, &ReportComponent::SetWidth)
            .Property("Height", &ReportComponent::Height, &ReportComponent::SetHeight)
            .Property("Visible", &ReportComponent::Visible, &ReportComponent::SetVisible)
            .Property("ShiftWithParent", &ReportComponent::ShiftWithParent, &ReportComponent::SetShiftWithParent);
        return FontProperties(b).Build();
    }();
    return info;
}

const ui::ClassInfo& ReportText::StaticInfo()
{
    static const ui::ClassInfo info = TextClass<ReportText>("ReportText", &ReportComponent::StaticInfo()).Build();
    return info;
}

const ui::ClassInfo& ReportLabel::StaticInfo()
{
    static const ui::ClassInfo info = ClassBuilder<ReportLabel>("ReportLabel", &ReportText::StaticInfo())
                                          .Property("Caption", &ReportLabel::Caption, &ReportLabel::SetCaption)
                                          .Build();
    return info;
}

const ui::ClassInfo& ReportDBText::StaticInfo()
{
    static const ui::ClassInfo info =
        ClassBuilder<ReportDBText>("ReportDBText", &ReportText::StaticInfo())
            .Property("DataField", &ReportDBText::DataField, &ReportDBText::SetDataField)
            .Property("DisplayFormat", &ReportDBText::DisplayFormat, &ReportDBText::SetDisplayFormat)
            .Build();
    return info;
}

std::string ReportDBText::TextOf(const PrintContext&) const
{
    // The data set is reached through the band and its report at each call. An element outside a
    // band, or a band outside a report, therefore prints nothing instead of failing.
    Report* report = Band() ? Band()->GetReport() : nullptr;
    db::DataSet* data = report ? report->DataSet() : nullptr;
    // A closed or empty data set also gives empty text, and the field name is looked up only after
    // this test. The value is that of the record the data set stands on at the time of the call.
    if (!data || !data->Active() || data->IsEmpty()) return {};
    return FormattedValue(data->FieldByName(dataField_), displayFormat_);
}

ReportMemo::ReportMemo(ui::Component* owner) : ReportDBText(owner)
{
    // Only starting values: both are properties inherited from ReportText, so a resource can still
    // turn them off.
    SetWordWrap(true);
    SetStretch(true);
}

const ui::ClassInfo& ReportMemo::StaticInfo()
{
    static const ui::ClassInfo info = ClassBuilder<ReportMemo>("ReportMemo", &ReportDBText::StaticInfo())
                                          .Property("Lines", &ReportMemo::Lines, &ReportMemo::SetLines)
                                          .Build();
    return info;
}

std::string ReportMemo::TextOf(const PrintContext& context) const
{
    // A data field takes precedence: once one is set, the memo's own lines are not printed, even
    // if the field is empty.
    return DataField().empty() ? lines_.Text() : ReportDBText::TextOf(context);
}

const ui::ClassInfo& ReportSystemVariable::StaticInfo()
{
    static const ui::ClassInfo info =
        ClassBuilder<ReportSystemVariable>("ReportSystemVariable", &ReportText::StaticInfo())
            .Property("VarType", &ReportSystemVariable::VarType, &ReportSystemVariable::SetVarType)
            .Property("DisplayFormat", &ReportSystemVariable::DisplayFormat, &ReportSystemVariable::SetDisplayFormat)
            .Build();
    return info;
}

std::string ReportSystemVariable::TextOf(const PrintContext& context) const
{
    const auto& settings = text::CurrentFormatSettings();
    const auto dated = [&](const std::string& fallback) {
        // The time comes from the context, not from the clock, so all variables printed with the
        // same context show the same moment. DisplayFormat replaces the fallback when set; the
        // page number cases do not use it.
        return text::FormatDateTime(displayFormat_.empty() ? fallback : displayFormat_, context.printedAt);
    };
    switch (varType_) {
        case SystemVariableType::PageNo:
            return std::to_string(context.pageNo);
        case SystemVariableType::PageCount:
            return std::to_string(context.pageCount);
        case SystemVariableType::PageNoDesc:
            // On page 2 of 5 this gives "Página 2 de 5".
            return "Página " + std::to_string(context.pageNo) + " de " + std::to_string(context.pageCount);
        case SystemVariableType::PrintDate:
            return dated(settings.ShortDateFormat);
        case SystemVariableType::PrintDateTime:
            return dated(settings.ShortDateFormat + " " + settings.LongTimeFormat);
        case SystemVariableType::Time:
            return dated(settings.LongTimeFormat);
    }
    return {};
}

bool ReportSystemVariable::NeedsPageCount() const
{
    // Has to name the same types whose branch in TextOf reads context.pageCount; a new type that
    // prints the total belongs here too.
    return varType_ == SystemVariableType::PageCount || varType_ == SystemVariableType::PageNoDesc;
}

const ui::ClassInfo& ReportLine::StaticInfo()
{
    static const ui::ClassInfo info = ClassBuilder<ReportLine>("ReportLine", &ReportComponent::StaticInfo())
                                          .Property("Position", &ReportLine::Position, &ReportLine::SetPosition)
                                          .Property("Weight", &ReportLine::Weight, &ReportLine::SetWeight)
                                          .Build();
    return info;
}

const ui::ClassInfo& ReportShape::StaticInfo()
{
    // "Brush.Color" is one property with a dot in its name, not a nested object, and maps straight
    // to the shape's colour.
    static const ui::ClassInfo info =
        ClassBuilder<ReportShape>("ReportShape", &ReportComponent::StaticInfo())
            .Property("Brush.Color", &ReportShape::BrushColor, &ReportShape::SetBrushColor)
            .Build();
    return info;
}

// ---- Bands

const ui::ClassInfo& ReportBand::StaticInfo()
{
    static const ui::ClassInfo info = ClassBuilder<ReportBand>("ReportBand", &ui::Component::StaticInfo())
                                          .Property("BandType", &ReportBand::GetBandType, &ReportBand::SetBandType)
                                          .Property("Height", &ReportBand::Height, &ReportBand::SetHeight)
                                          .Property("Visible", &ReportBand::Visible, &ReportBand::SetVisible)
                                          .Event("BeforePrint", &ReportBand::BeforePrint)
                                          .Build();
    return info;
}

void ReportBand::InsertChildObject(ui::Component* child)
{
    // Resources may nest any component, so the type is tested here and a wrong child stops the
    // loading with an error that names its class.
    auto* item = dynamic_cast<ReportComponent*>(child);
    if (!item) throw ui::EComponentError("a report band holds report elements, not a " + child->ClassName());
    Add(item);
}

void ReportBand::Add(ReportComponent* item)
{
    // Without this test, adding an element again would take it out and put it back at the end of
    // the list.
    if (item->band_ == this) return;
    // An element belongs to one band at most. The old band must let go first, because Remove sets
    // band_ to null and would wipe out the new value if it ran later.
    if (item->band_) item->band_->Remove(item);
    item->band_ = this;
    items_.push_back(item);
    // Asks to be told when the element is freed, so that Notification can take it off the list
    // before the pointer goes stale.
    FreeNotification(item);
}

void ReportBand::Remove(ReportComponent* item)
{
    // Expects an element of this band: the back pointer is cleared whether or not the element was
    // in the list. The element itself is not freed.
    std::erase(items_, item);
    item->band_ = nullptr;
}

void ReportBand::Notification(ui::Component* component, ui::Operation operation)
{
    if (operation != ui::Operation::Remove) return;
    // The report may be freed before its bands. With the pointer cleared, ReportDBText::TextOf
    // finds no report and returns empty text. The loop below returns right after Remove, since
    // erasing from items_ makes its iterators invalid.
    if (component == report_) report_ = nullptr;
    // Found by address: a component freed without Free is told about as its base class.
    for (ReportComponent* item : items_)
        if (static_cast<ui::Component*>(item) == component) return Remove(item);
}

void ReportComponent::Notification(ui::Component* component, ui::Operation operation)
{
    // The other direction of the link: when the band goes first, the element forgets it and can
    // later be added to another band.
    if (operation == ui::Operation::Remove && component == band_) band_ = nullptr;
}

// ---- Report

const ui::ClassInfo& Report::StaticInfo()
{
    static const ui::ClassInfo info = [] {
        ClassBuilder<Report> b("Report", &ui::Component::StaticInfo());
        // Paper size and orientation are stored apart and combined in PageWidth and PageHeight, so
        // a resource may set them in any order. The device is read and written by name through
        // kDevices.
        b.Property("PaperWidth", &Report::PaperWidth, &Report::SetPaperWidth)
            .Property("PaperHeight", &Report::PaperHeight, &Report::SetPaperHeight)
            .Property("Orientation", &Report::GetOrientation, &Report::SetOrientation)
            .Property("DataSource", &Report::DataSource, &Report::SetDataSource)
            .Property("DeviceType", &Report::DeviceTypeName, &Report::SetDeviceType)
            .Property("TextFileName", &Report::TextFileName, &Report::SetTextFileName)
            .Property("Title", &Report::Title, &Report::SetTitle)
            .Event("BeforePrint", &Report::BeforePrint)
            .Event("AfterPrint", &Report::AfterPrint);
        using Margin = std::pair<const char*, double Report::*>;
        // Pairs each property name with the member it sets, so one loop can describe all the
        // margins.
        const Margin margins[] = {{"Margins.Left", &Report::MarginLeft},
                                  {"Margins.Right", &Report::MarginRight},
                                  {"Margins.Top", &Report::MarginTop},
                                  {"Margins.Bottom", &Report::MarginBottom}};
        // The lambdas capture the member pointer by value because they are kept in the class info,
        // which outlives this local table.
        for (const auto& [name, field] : margins)
            b.Custom(
                name, [field](Report& r, const PropertyValue& v) { r.*field = PropertyTraits<double>::Parse(v); },
                [field](const Report& r) { return PropertyTraits<double>::Show(r.*field); });
        return b.Build();
    }();
    return info;
}

// Naming the flag here only counts as a use of it; the registration is done by its initialiser,
// not by creating a report.
Report::Report(ui::Component* owner) : ui::Component(owner)
{
    (void)kReportClassesRegistered;
}

double Report::PageWidth() const
{
    // The paper size is kept as for portrait and swapped for landscape: paper of 210 by 297 gives
    // a page width of 297 and, in PageHeight, a height of 210.
    return orientation_ == report::Orientation::Portrait ? paperWidth_ : paperHeight_;
}

double Report::PageHeight() const
{
    return orientation_ == report::Orientation::Portrait ? paperHeight_ : paperWidth_;
}

void Report::SetDataSource(db::DataSource* source)
{
    sourceLink_.SetDataSource(source);
}

db::DataSet* Report::DataSet() const
{
    // A data set given directly wins over the one behind the data source, which is asked at each
    // call and so follows later changes to the link.
    return dataSet_ ? dataSet_ : sourceLink_.GetDataSet();
}

namespace {
// Serves both directions, SetDeviceType and DeviceTypeName, so a device added here can be read and
// written alike.
constexpr std::pair<std::string_view, DeviceType> kDevices[] = {
    {"Screen", DeviceType::Screen}, {"Printer", DeviceType::Printer}, {"PDFFile", DeviceType::PdfFile}};
}

void Report::SetDeviceType(const std::string& name)
{
    // Letter case does not matter: "pdffile" selects PdfFile, and DeviceTypeName later gives it
    // back as "PDFFile".
    for (const auto& [text, device] : kDevices)
        if (text::EqualsIgnoringAsciiCase(text, name)) {
            device_ = device;
            return;
        }
    // Reached only when no name matched; the device set before stays in place.
    throw std::invalid_argument("unknown report device '" + name + "'");
}

std::string Report::DeviceTypeName() const
{
    for (const auto& [text, device] : kDevices)
        if (device == device_) return std::string(text);
    return {};
}

void Report::InsertChildObject(ui::Component* child)
{
    auto* band = dynamic_cast<ReportBand*>(child);
    if (!band) throw ui::EComponentError("a report holds bands, not a " + child->ClassName());
    Add(band);
}

void Report::Add(ReportBand* band)
{
    // Follows the same steps as ReportBand::Add: no change for a band already here, release by the
    // old report before the new pointer is set, and a request to be told when the band is freed.
    if (band->report_ == this) return;
    if (band->report_) band->report_->Remove(band);
    band->report_ = this;
    bands_.push_back(band);
    FreeNotification(band);
}

void Report::Remove(ReportBand* band)
{
    // As with elements, the band is detached but not freed, and must belong to this report.
    std::erase(bands_, band);
    band->report_ = nullptr;
}

ReportBand* Report::BandOf(BandType type) const
{
    // If several bands share a type, the one added first is returned, visible or not; null means
    // the report has none, so callers must test for it.
    for (ReportBand* band : bands_)
        if (band->GetBandType() == type) return band;
    return nullptr;
}

void Report::Notification(ui::Component* component, ui::Operation operation)
{
    // Only removal matters here. The search compares addresses, as in ReportBand::Notification,
    // and must end with the first match because Remove changes bands_ during the loop.
    if (operation != ui::Operation::Remove) return;
    for (ReportBand* band : bands_)
        if (static_cast<ui::Component*>(band) == component) return Remove(band);
}

void Report::Print()
{
    // The events, the choice of device and the output all happen in PrintReport; errors from there
    // pass through to the caller.
    PrintReport(*this);
}

}  // namespace vorda::report
