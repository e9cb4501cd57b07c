#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/datasets/DataSource.h"
#include "platform/text/Strings.h"
#include "platform/ui/Component.h"
#include "platform/ui/Control.h"
#include "platform/ui/Types.h"

// The report model: a report of bands (title, page header, column header, detail over a
// dataset, summary, page footer) holding labels, data texts, memos that grow with their text,
// lines, shapes and system variables (page number, page count, print date). Reports are
// components, so a form's resource can hold one with its bands and items:
//
//   object Relatorio: Report
//     Orientation = poPortrait
//     DataSource = DS_Inconsistencia
//     BeforePrint = RelatorioBeforePrint
//     object ppTitleBand1: ReportBand
//       BandType = btTitle
//       Height = 12
//       object ppLabel1: ReportLabel
//         Caption = 'Relação'
//         Left = 0
//         Top = 2
//         Width = 190
//         Height = 6
//       end
//     end
//   end
//
// Every position and size is in millimetres; font sizes are in points.
namespace vorda::report {

enum class BandType { Title, Header, ColumnHeader, Detail, Summary, Footer };
enum class Orientation { Portrait, Landscape };
enum class SystemVariableType { PageNo, PageCount, PageNoDesc, PrintDate, PrintDateTime, Time };
enum class LinePosition { Top, Bottom, Left, Right };
// Where Print sends the pages: the preview window, the printer (a PDF in the print folder) or
// the file named by TextFileName.
enum class DeviceType { Screen, Printer, PdfFile };

struct ReportFont {
    std::string name = "Arial";
    double size = 10;
    ui::FontStyles style;
    ui::Color color = ui::colors::Black;
};

class Report;
class ReportBand;

// The page number and count while pages are made, and the moment of printing.
struct PrintContext {
    int pageNo = 1;
    int pageCount = 1;
    double printedAt = 0;
};

// An element of a band, placed from the band's top left corner.
class ReportComponent : public ui::Component {
public:
    explicit ReportComponent(ui::Component* owner) : ui::Component(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }

    double Left() const { return left_; }
    void SetLeft(double v) { left_ = v; }
    double Top() const { return top_; }
    void SetTop(double v) { top_ = v; }
    double Width() const { return width_; }
    void SetWidth(double v) { width_ = v; }
    double Height() const { return height_; }
    void SetHeight(double v) { height_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    // Keeps its distance to the band's bottom when the band grows (a line under a row).
    bool ShiftWithParent() const { return shiftWithParent_; }
    void SetShiftWithParent(bool v) { shiftWithParent_ = v; }
    ReportBand* Band() const { return band_; }
    void Notification(ui::Component* component, ui::Operation operation) override;

    ReportFont Font;

private:
    friend class ReportBand;
    double left_ = 0, top_ = 0, width_ = 20, height_ = 5;
    bool visible_ = true, shiftWithParent_ = false;
    ReportBand* band_ = nullptr;
};

// A text element; with WordWrap its text breaks at the width, with Stretch its height grows to
// hold every line (and pushes the band's bottom).
class ReportText : public ReportComponent {
public:
    explicit ReportText(ui::Component* owner) : ReportComponent(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    // The text on the report's current record.
    virtual std::string TextOf(const PrintContext& context) const = 0;
    // Texts that depend on the page count are made once the pages are counted.
    virtual bool NeedsPageCount() const { return false; }

    ui::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a) { alignment_ = a; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }

private:
    ui::Alignment alignment_ = ui::Alignment::Left;
    bool wordWrap_ = false, stretch_ = false;
};

class ReportLabel : public ReportText {
public:
    explicit ReportLabel(ui::Component* owner) : ReportText(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) { caption_ = std::move(c); }
    std::string TextOf(const PrintContext&) const override { return caption_; }

private:
    std::string caption_;
};

// The value of a field of the report's dataset on the current record, as the field displays it
// (or through DisplayFormat, a number or date mask).
class ReportDBText : public ReportText {
public:
    explicit ReportDBText(ui::Component* owner) : ReportText(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(std::string f) { dataField_ = std::move(f); }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string f) { displayFormat_ = std::move(f); }
    std::string TextOf(const PrintContext& context) const override;

private:
    std::string dataField_, displayFormat_;
};

// Lines of text, or the whole value of DataField when one is named; it wraps and grows.
class ReportMemo : public ReportDBText {
public:
    explicit ReportMemo(ui::Component* owner);
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    const text::Strings& Lines() const { return lines_; }
    void SetLines(const text::Strings& lines) { lines_ = lines; }
    std::string TextOf(const PrintContext& context) const override;

private:
    text::Strings lines_;
};

class ReportSystemVariable : public ReportText {
public:
    explicit ReportSystemVariable(ui::Component* owner) : ReportText(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    SystemVariableType VarType() const { return varType_; }
    void SetVarType(SystemVariableType t) { varType_ = t; }
    // A date mask for the date and time variables (the short date format when empty).
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(std::string f) { displayFormat_ = std::move(f); }
    std::string TextOf(const PrintContext& context) const override;
    bool NeedsPageCount() const override;

private:
    SystemVariableType varType_ = SystemVariableType::PageNo;
    std::string displayFormat_;
};

// A line along one side of the element's box.
class ReportLine : public ReportComponent {
public:
    explicit ReportLine(ui::Component* owner) : ReportComponent(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    LinePosition Position() const { return position_; }
    void SetPosition(LinePosition p) { position_ = p; }
    double Weight() const { return weight_; }  // points
    void SetWeight(double w) { weight_ = w; }

private:
    LinePosition position_ = LinePosition::Top;
    double weight_ = 0.75;
};

// A filled rectangle (the grey shading behind column titles).
class ReportShape : public ReportComponent {
public:
    explicit ReportShape(ui::Component* owner) : ReportComponent(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    ui::Color BrushColor() const { return brushColor_; }
    void SetBrushColor(ui::Color c) { brushColor_ = c; }

private:
    ui::Color brushColor_ = ui::colors::Silver;
};

class ReportBand : public ui::Component {
public:
    explicit ReportBand(ui::Component* owner) : ui::Component(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(ui::Component* child) override;
    void Notification(ui::Component* component, ui::Operation operation) override;

    BandType GetBandType() const { return bandType_; }
    void SetBandType(BandType t) { bandType_ = t; }
    double Height() const { return height_; }
    void SetHeight(double h) { height_ = h; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    const std::vector<ReportComponent*>& Items() const { return items_; }
    void Add(ReportComponent* item);
    Report* GetReport() const { return report_; }

    // Before each printing of the band (once per record for the detail band): a handler may
    // change its items for this record.
    ui::NotifyEvent BeforePrint;

private:
    friend class Report;
    void Remove(ReportComponent* item);
    BandType bandType_ = BandType::Detail;
    double height_ = 10;
    bool visible_ = true;
    std::vector<ReportComponent*> items_;
    Report* report_ = nullptr;
};

class Report : public ui::Component {
public:
    explicit Report(ui::Component* owner);
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(ui::Component* child) override;
    void Notification(ui::Component* component, ui::Operation operation) override;

    // Paper: A4 (210 x 297 mm) by default; the orientation swaps width and height.
    double PaperWidth() const { return paperWidth_; }
    void SetPaperWidth(double v) { paperWidth_ = v; }
    double PaperHeight() const { return paperHeight_; }
    void SetPaperHeight(double v) { paperHeight_ = v; }
    report::Orientation GetOrientation() const { return orientation_; }
    void SetOrientation(report::Orientation o) { orientation_ = o; }
    double PageWidth() const;  // as printed, after the orientation
    double PageHeight() const;
    double MarginLeft = 6.35, MarginRight = 6.35, MarginTop = 6.35, MarginBottom = 6.35;

    db::DataSource* DataSource() const { return sourceLink_.Source(); }
    void SetDataSource(db::DataSource* source);
    // The dataset the detail band walks (through the data source unless set directly).
    db::DataSet* DataSet() const;
    void SetDataSet(db::DataSet* dataSet) { dataSet_ = dataSet; }

    DeviceType Device() const { return device_; }
    void SetDevice(DeviceType d) { device_ = d; }
    // "Screen", "Printer" or "PDFFile", as the host's code sets the device.
    void SetDeviceType(const std::string& name);
    std::string DeviceTypeName() const;
    // The output file of the PDF device.
    const std::string& TextFileName() const { return textFileName_; }
    void SetTextFileName(std::string f) { textFileName_ = std::move(f); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string t) { title_ = std::move(t); }

    const std::vector<ReportBand*>& Bands() const { return bands_; }
    ReportBand* BandOf(BandType type) const;
    void Add(ReportBand* band);

    // Prints to the device: the preview window (modal), a PDF in the print folder, or the PDF
    // file of TextFileName. BeforePrint runs first, AfterPrint after the output.
    void Print();
    // The file that the last print to the printer or to a file wrote.
    const std::filesystem::path& LastOutputFile() const { return lastOutput_; }
    void SetLastOutputFile(std::filesystem::path p) { lastOutput_ = std::move(p); }

    ui::NotifyEvent BeforePrint;
    ui::NotifyEvent AfterPrint;

private:
    friend class ReportBand;
    void Remove(ReportBand* band);
    double paperWidth_ = 210, paperHeight_ = 297;
    report::Orientation orientation_ = report::Orientation::Portrait;
    db::DataLink sourceLink_;  // lets go of the data source when it is freed
    db::DataSet* dataSet_ = nullptr;
    DeviceType device_ = DeviceType::Screen;
    std::string textFileName_, title_;
    std::vector<ReportBand*> bands_;
    std::filesystem::path lastOutput_;
};

}  // namespace vorda::report
