/*
 * Turns a report's bands into pages of positioned elements. Lay prepares one band, with places
 * counted from its top; Place finds room for it, breaking or cutting where needed, and Emit copies
 * it to a page. The body is laid out first, then the footers, and last the texts that depend on
 * the page count, since the count is known only when the body is done. The Layouter carries the
 * position on the page and the print context through these steps and is used for one run.
 */
#include <algorithm>
#include <cmath>

#include "platform/db/datasets/DataSet.h"
#include "platform/report/Document.h"
#include "platform/report/TextMetrics.h"
#include "platform/text/DateTime.h"

namespace vorda::report {

std::vector<std::string> Document::Texts(int page) const
{
    std::vector<std::string> out;
    // A page out of range throws std::out_of_range; a negative one turns into a huge index and
    // does so too.
    for (const Element& e : pages.at(static_cast<std::size_t>(page)).elements)
        if (e.kind == Element::Kind::Text) out.insert(out.end(), e.lines.begin(), e.lines.end());
    return out;
}

std::vector<std::string> Document::AllTexts() const
{
    std::vector<std::string> out;
    for (int page = 0; page < PageCount(); ++page) {
        auto texts = Texts(page);
        out.insert(out.end(), texts.begin(), texts.end());
    }
    return out;
}

namespace {

// An element of a band being laid out, with the text item whose words wait for the page count.
struct Laid {
    Element element;
    // Null for elements whose text is final at once.
    const ReportText* deferred = nullptr;
};

// One printing of a band: its elements placed from the band's top, and its height as printed.
struct BandLayout {
    double height = 0;
    std::vector<Laid> elements;
};

// Where a text of a page waits for the page count.
struct Deferred {
    int page;
    // An index rather than a pointer, as the vectors of pages and elements still grow and would
    // leave a pointer dangling.
    std::size_t element;
    const ReportText* item;
};

class Layouter {
public:
    explicit Layouter(Report& report);
    Document Run();

private:
    BandLayout Lay(ReportBand& band);
    Laid LayItem(const ReportComponent& item);
    Laid LayText(const ReportText& item, double x, double y, double width, double height);
    void ShiftWithBand(BandLayout& band, const ReportBand& source, const std::vector<const ReportComponent*>& items);
    void Place(BandLayout band);
    void Emit(const BandLayout& band, double top, int page);
    void PlaceIfAny(BandType type);
    void StartPage();
    void LayDetails();
    void LayFooters();
    void FillPageCounts();
    double FooterHeight() const;
    ReportBand* Visible(BandType type) const;

    Report& report_;
    TextMetrics metrics_;
    Document document_;
    PrintContext context_;
    std::vector<Deferred> deferred_;
    // The next free position on the current page, in points.
    double y_ = 0;
    double bodyBottom_ = 0;
    // True while the page holds nothing but its header bands; Place then does not start another
    // page, which would have no more room.
    bool pageFresh_ = true;
};

Layouter::Layouter(Report& report) : report_(report)
{
    document_.width = MmToPoints(report.PageWidth());
    document_.height = MmToPoints(report.PageHeight());
    document_.title = report.Title();
    // Taken once, so every page shows the same print time.
    context_.printedAt = text::Now();
    // Fixed for all pages from the footer's set height. For A4 with margin and footer of 6.35 mm
    // (18 points) each, it is 841.89 - 18 - 18 = 805.89.
    bodyBottom_ = document_.height - MmToPoints(report.MarginBottom) - FooterHeight();
}

ReportBand* Layouter::Visible(BandType type) const
{
    ReportBand* band = report_.BandOf(type);
    return band && band->Visible() ? band : nullptr;
}

double Layouter::FooterHeight() const
{
    ReportBand* footer = Visible(BandType::Footer);
    return footer ? MmToPoints(footer->Height()) : 0;
}

Document Layouter::Run()
{
    // The order is binding: the summary follows the last record, footers need all pages to exist,
    // and page counts come after both.
    StartPage();
    LayDetails();
    PlaceIfAny(BandType::Summary);
    LayFooters();
    FillPageCounts();
    // A member is not moved by a plain return; the move spares a copy and leaves the Layouter
    // spent.
    return std::move(document_);
}

Laid Layouter::LayText(const ReportText& item, double x, double y, double width, double height)
{
    Laid laid;
    Element& e = laid.element;
    e.kind = Element::Kind::Text;
    e.x = x;
    e.y = y;
    e.width = width;
    e.font = item.Font;
    e.alignment = item.GetAlignment();
    e.lineHeight = metrics_.LineHeight(item.Font);
    e.lines = metrics_.Lines(item.TextOf(context_), item.Font, width, item.WordWrap());
    e.clip = !item.Stretch();
    // A stretching text grows to its lines but never shrinks below its set height: 3 lines of 10
    // points in a box of 11 give 30. Others keep their box and are clipped.
    e.height = item.Stretch() ? std::max(height, e.lineHeight * static_cast<double>(e.lines.size())) : height;
    // The lines made here are provisional; FillPageCounts replaces them.
    if (item.NeedsPageCount()) laid.deferred = &item;
    return laid;
}

// A line along one side of the box (x, y, w, h).
Element LineAlong(LinePosition side, double x, double y, double w, double h)
{
    Element e;
    e.kind = Element::Kind::Line;
    // For the right or bottom side the start moves across the box; the extent on the other axis
    // becomes 0, so the element is a straight line from its start.
    e.x = side == LinePosition::Right ? x + w : x;
    e.y = side == LinePosition::Bottom ? y + h : y;
    const bool horizontal = side == LinePosition::Top || side == LinePosition::Bottom;
    e.width = horizontal ? w : 0;
    e.height = horizontal ? 0 : h;
    return e;
}

Laid Layouter::LayItem(const ReportComponent& item)
{
    // The left margin is added here, so x already counts from the paper's edge, while y counts
    // from the band's top until Emit adds the band's position.
    const double x = MmToPoints(report_.MarginLeft + item.Left()), y = MmToPoints(item.Top());
    const double w = MmToPoints(item.Width()), h = MmToPoints(item.Height());
    if (const auto* text = dynamic_cast<const ReportText*>(&item)) return LayText(*text, x, y, w, h);
    Laid laid;
    if (const auto* shape = dynamic_cast<const ReportShape*>(&item)) {
        Element& e = laid.element;
        e.kind = Element::Kind::Box;
        e.x = x;
        e.y = y;
        e.width = w;
        e.height = h;
        e.color = shape->BrushColor();
        return laid;
    }
    // What is neither text nor shape ends up as a line; an item of another class gets one along
    // its top side with the default weight.
    const auto* line = dynamic_cast<const ReportLine*>(&item);
    laid.element = LineAlong(line ? line->Position() : LinePosition::Top, x, y, w, h);
    laid.element.lineWidth = line ? line->Weight() : 0.75;
    laid.element.color = item.Font.color;
    return laid;
}

void Layouter::ShiftWithBand(BandLayout& band, const ReportBand& source,
                             const std::vector<const ReportComponent*>& items)
{
    // Both lists hold the visible items in the same order, so index i means the same item in each.
    // A band set to 14 points and grown to 34 moves its shifting items down by 20.
    const double growth = band.height - MmToPoints(source.Height());
    if (growth <= 0) return;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->ShiftWithParent()) band.elements[i].element.y += growth;
}

BandLayout Layouter::Lay(ReportBand& band)
{
    // The handler comes first because it may change visibility and height, both of which are read
    // below.
    if (band.BeforePrint) band.BeforePrint(&band);
    BandLayout laid;
    laid.height = MmToPoints(band.Height());
    std::vector<const ReportComponent*> items;
    for (const ReportComponent* item : band.Items()) {
        if (!item->Visible()) continue;
        laid.elements.push_back(LayItem(*item));
        items.push_back(item);
        const Element& e = laid.elements.back().element;
        // The band grows to its lowest element but does not get smaller than its set height.
        laid.height = std::max(laid.height, e.y + e.height);
    }
    ShiftWithBand(laid, band, items);
    return laid;
}

void Layouter::Emit(const BandLayout& band, double top, int page)
{
    Page& target = document_.pages.at(static_cast<std::size_t>(page));
    for (const Laid& laid : band.elements) {
        // The index must be taken before the push, while the size is still the place the element
        // will get.
        if (laid.deferred) deferred_.push_back({page, target.elements.size(), laid.deferred});
        target.elements.push_back(laid.element);
        target.elements.back().y += top;
    }
}

// The band cut at `room`: what fits above it stays, whole lines of the texts that cross it
// included; the rest moves up to start the next page.
std::pair<BandLayout, BandLayout> Split(const BandLayout& band, double room)
{
    BandLayout head, rest;
    for (const Laid& laid : band.elements) {
        const Element& e = laid.element;
        // Boxes and lines are not divided: one that crosses the cut moves to the rest as a whole.
        if (e.y + e.height <= room) {
            head.elements.push_back(laid);
            continue;
        }
        // The whole lines that fit: with room 50, a text at 10 and lines of 12, floor(40 / 12) = 3
        // stay.
        const auto fit = e.kind == Element::Kind::Text && e.lineHeight > 0 && e.y < room
                             ? static_cast<std::size_t>(std::max(0.0, std::floor((room - e.y) / e.lineHeight)))
                             : std::size_t{0};
        // Nothing to divide, either because no line fits or because all do and just the box
        // crosses the cut; the text moves whole.
        if (fit == 0 || fit >= e.lines.size()) {
            rest.elements.push_back(laid);
            continue;
        }
        Laid top = laid, bottom = laid;
        top.element.lines.assign(e.lines.begin(), e.lines.begin() + static_cast<std::ptrdiff_t>(fit));
        top.element.height = e.lineHeight * static_cast<double>(fit);
        bottom.element.lines.assign(e.lines.begin() + static_cast<std::ptrdiff_t>(fit), e.lines.end());
        // Continuing the example with 5 lines in a height of 60: the upper part takes 36, and the
        // lower starts at 46 with a height of 24.
        bottom.element.y = e.y + top.element.height;
        bottom.element.height = e.height - top.element.height;
        head.elements.push_back(top);
        rest.elements.push_back(bottom);
    }
    // Moves the rest up by its topmost position, which keeps the distances between its elements.
    // In the example the cut is 46, so the remaining lines start at 0, and a band of 70 leaves a
    // rest of 24.
    double cut = band.height;
    for (const Laid& laid : rest.elements) cut = std::min(cut, laid.element.y);
    for (Laid& laid : rest.elements) laid.element.y -= cut;
    head.height = room;
    rest.height = band.height - cut;
    return {head, rest};
}

void Layouter::Place(BandLayout band)
{
    // A band that does not fit goes to a new page whole; it is cut below only if it is too tall
    // for a fresh page as well.
    if (y_ + band.height > bodyBottom_ && !pageFresh_) StartPage();
    while (y_ + band.height > bodyBottom_) {
        auto [head, rest] = Split(band, bodyBottom_ - y_);
        // Without this exit a band that cannot be divided would start new pages forever.
        if (head.elements.empty() || rest.elements.empty()) break;  // nothing to cut: it overflows
        Emit(head, y_, document_.PageCount() - 1);
        StartPage();
        band = std::move(rest);
    }
    Emit(band, y_, document_.PageCount() - 1);
    y_ += band.height;
    pageFresh_ = false;
}

void Layouter::PlaceIfAny(BandType type)
{
    if (ReportBand* band = Visible(type)) Place(Lay(*band));
}

void Layouter::StartPage()
{
    document_.pages.emplace_back();
    // Set before the bands are laid out, as their texts read the page number from the context.
    context_.pageNo = document_.PageCount();
    y_ = MmToPoints(report_.MarginTop);
    for (BandType type : {BandType::Header, BandType::Title, BandType::ColumnHeader}) {
        // The title band prints on the first page alone, between header and column titles.
        if (type == BandType::Title && document_.PageCount() > 1) continue;
        ReportBand* band = Visible(type);
        if (!band) continue;
        const BandLayout laid = Lay(*band);
        // Emitted directly, since Place could call StartPage again from within itself.
        Emit(laid, y_, document_.PageCount() - 1);
        y_ += laid.height;
    }
    pageFresh_ = true;
}

void Layouter::LayDetails()
{
    ReportBand* detail = Visible(BandType::Detail);
    if (!detail) return;
    db::DataSet* data = report_.DataSet();
    // Without a dataset the band prints once, as plain content; with a closed one it does not
    // print.
    if (!data) return Place(Lay(*detail));
    if (!data->Active()) return;
    const db::DataSet::Bookmark keep = data->GetBookmark();
    data->DisableControls();
    // Shared by the normal and the failing path, so the dataset gets its record back and its
    // controls enabled even if a handler throws. The bookmark is checked because the record may be
    // gone by then.
    const auto restore = [&] {
        if (keep && data->BookmarkValid(keep)) data->GotoBookmark(keep);
        data->EnableControls();
    };
    try {
        for (data->First(); !data->Eof(); data->Next()) Place(Lay(*detail));
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void Layouter::LayFooters()
{
    ReportBand* footer = Visible(BandType::Footer);
    if (!footer) return;
    // From here on no page is added, so the count is final and footers can be laid out with it.
    context_.pageCount = document_.PageCount();
    for (int page = 0; page < document_.PageCount(); ++page) {
        context_.pageNo = page + 1;
        // Each footer is laid out anew, since its handler and texts depend on the page; its top is
        // where the body's room ends.
        Emit(Lay(*footer), bodyBottom_, page);
    }
}

void Layouter::FillPageCounts()
{
    // Set again because LayFooters returns early when there is no visible footer, and other bands
    // may show the count too.
    context_.pageCount = document_.PageCount();
    for (const Deferred& d : deferred_) {
        context_.pageNo = d.page + 1;
        Element& e = document_.pages[static_cast<std::size_t>(d.page)].elements[d.element];
        // Breaks the final text to the same width but leaves the element's place and height alone,
        // so no page has to be laid out again.
        e.lines = metrics_.Lines(d.item->TextOf(context_), e.font, e.width, d.item->WordWrap());
    }
}

}  // namespace

Document LayOut(Report& report)
{
    return Layouter(report).Run();
}

}  // namespace vorda::report
