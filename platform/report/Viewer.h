#pragma once
#include <string>

#include "platform/report/Document.h"
#include "platform/ui/Control.h"

// The report viewer: the pages of a report on screen, one at a time, with the page shown, the
// zoom and the scroll position inside the page. A renderer draws the current page with
// DrawPage at Zoom(); the model keeps everything else.
namespace vorda::report {

enum class ZoomSetting { PageWidth, WholePage, Percentage };

class ReportViewer : public ui::WinControl {
public:
    explicit ReportViewer(ui::Component* owner);
    ~ReportViewer() override;
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    void Notification(ui::Component* component, ui::Operation operation) override;

    // The report shown; its pages are made by Generate (the preview does it when it opens).
    report::Report* GetReport() const { return report_; }
    void SetReport(report::Report* report);
    void Generate();
    bool Generated() const { return generated_; }
    // Shows pages already made (a grid's print, an exported document).
    void SetDocument(Document document);
    const Document& GetDocument() const { return document_; }

    int PageCount() const { return document_.PageCount(); }
    // The page shown, from 1; 0 without pages.
    int AbsolutePageNo() const { return page_; }
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }
    // A number outside the pages shows the first or the last page.
    void GotoPage(int page);

    ZoomSetting GetZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(ZoomSetting setting);
    int ZoomPercentage() const { return zoomPercentage_; }
    // Zooms to the percentage (the setting becomes Percentage).
    void SetZoomPercentage(int percentage);
    // The scale in effect: 1 is the page at its printed size.
    double Zoom() const;
    int DeadSpace() const { return deadSpace_; }
    void SetDeadSpace(int pixels) { deadSpace_ = pixels; }

    // Scrolling inside the page, in screen pixels of the zoomed page; a step is kScrollStep.
    static constexpr int kScrollStep = 16;
    int ScrollTop() const { return scrollTop_; }
    int ScrollLeft() const { return scrollLeft_; }
    void ScrollBy(int stepsRight, int stepsDown);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const { return scrollTop_ == 0; }
    bool AtBottom() const { return scrollTop_ >= MaxScrollTop(); }
    // Ten steps up, or from the page's top to the bottom of the previous page.
    void PageUp();
    // Ten steps down, or from the page's bottom to the top of the next page.
    void PageDown();
    // Page Up and Down as above, Home and End the page's top and bottom, Ctrl+Home and Ctrl+End
    // the first and the last page, the arrows one step.
    void KeyDown(ui::Word& key, ui::ShiftState shift) override;

    // "Página 2 de 5" (empty without pages).
    std::string Status() const;
    // Prints the pages on the printer (a PDF in the print folder); returns nothing, the file
    // is LastPrintedFile().
    void Print();
    const std::string& LastPrintedFile() const { return lastPrinted_; }

    ui::NotifyEvent OnPageChange;
    ui::NotifyEvent OnStatusChange;

private:
    double PagePixelsWide() const;
    double PagePixelsHigh() const;
    int ViewWidth() const;
    int ViewHeight() const;
    int MaxScrollTop() const;
    int MaxScrollLeft() const;
    void SetScroll(int left, int top);
    void PageShown();
    void StatusChanged();

    report::Report* report_ = nullptr;
    Document document_;
    bool generated_ = false;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    int deadSpace_ = 30;
    int scrollTop_ = 0, scrollLeft_ = 0;
    std::string status_, lastPrinted_;
};

}  // namespace vorda::report
