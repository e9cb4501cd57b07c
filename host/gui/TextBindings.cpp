// The bindings of the text controls: labels, single-line edits, memos and rich edits.

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidgetAction>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui::standard {
namespace {

// ---- Label, DBText

class LabelBinding final : public Typed<ui::Label, QLabel> {
public:
    // Captions are data, so plain text is forced: under QLabel's default automatic format a
    // caption holding tags such as "<b>" could be rendered as markup.
    LabelBinding(FormWindow& w, ui::Label& c) : Typed(w, c, new QLabel) { widget_->setTextFormat(Qt::PlainText); }
    bool AutoSize() const override { return Model().AutoSize() && !Model().WordWrap(); }
    bool GrowsToContents() const override { return !Model().WordWrap(); }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }

protected:
    QPalette::ColorRole BackgroundRole() const override
    {
        return Model().Transparent() ? QPalette::NoRole : QPalette::Window;
    }
    // The buddy decides how an ampersand is treated. QLabel turns "&" into a shortcut mark when it
    // has a buddy, so the caption then goes over whole; without a buddy, or when the focus control
    // has no widget in this window, the caption goes through PlainCaption first.
    void Sync(std::string_view) override
    {
        ui::Label& label = Model();
        QWidget* buddy = label.FocusControl() ? Window().WidgetOf(*label.FocusControl()) : nullptr;
        widget_->setBuddy(buddy);
        widget_->setText(buddy ? ToQt(label.Caption()) : PlainCaption(label.Caption()));
        widget_->setWordWrap(label.WordWrap());
        widget_->setAlignment(HorizontalOf(label.GetAlignment()) | Qt::AlignTop);
    }
};

// ---- Edits: Edit, DBEdit, MaskEdit, DateEdit, SpinEdit and any other single-line CustomEdit

// The host's date-time number of a calendar day and back (days since 1899-12-30).
constexpr qint64 kJulianDayOfDayZero = 2415019;
// The cast drops the time of day, so 1.75 gives day 1, which is 1899-12-31.
QDate DateOf(double days)
{
    return QDate::fromJulianDay(kJulianDayOfDayZero + static_cast<qint64>(days));
}
// The inverse of DateOf for whole days: 1899-12-31 is Julian day 2415020 and gives 1.0, a date at
// midnight.
double DaysOf(QDate date)
{
    return static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero);
}

// The model owns the text, the caret and the selection. Sync pushes them into the QLineEdit, and
// TakeSelection carries back what the mouse or the widget changed. The Syncing() test in
// TakeSelection keeps the two directions from feeding each other.
class EditBinding final : public Typed<ui::CustomEdit, QLineEdit> {
public:
    EditBinding(FormWindow& w, ui::CustomEdit& c) : Typed(w, c, new QLineEdit)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        QObject::connect(widget_, &QLineEdit::cursorPositionChanged, Guard(), [this] { TakeSelection(); });
        QObject::connect(widget_, &QLineEdit::selectionChanged, Guard(), [this] { TakeSelection(); });
        // The extra buttons depend on the model's dynamic type, since one binding serves every
        // CustomEdit. ShowCalendar relies on this test when it casts the model to DateEdit without
        // checking.
        if (dynamic_cast<ui::DateEdit*>(&c)) AddCalendar();
        if (dynamic_cast<ui::SpinEdit*>(&c)) AddArrows();
    }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }
    // A box with a calendar's or arrows' buttons keeps room for a few characters beside them.
    bool GrowsToContents() const override { return !widget_->actions().isEmpty(); }
    // A click into a masked box (a date) selects the part clicked (its day, month or year), so
    // that what is typed replaces that part instead of shifting digits into the next ones.
    bool MousePress(QWidget*, QPoint pos) override
    {
        auto* masked = dynamic_cast<ui::MaskEdit*>(&Model());
        // A box that isn't masked, or that doesn't have the focus yet, is reported as not handled,
        // so the section is picked by a click into a box that is already focused.
        if (!masked || !masked->IsMasked() || !Model().Focused()) return false;
        const int position = widget_->cursorPositionAt(pos);
        Act([masked, position] { masked->SelectSection(position); });
        return true;
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::CustomEdit& edit = Model();
        const auto* masked = dynamic_cast<const ui::MaskEdit*>(&edit);
        const QString shown = ToQt(masked && masked->IsMasked() ? masked->EditText() : edit.DisplayText());
        // QLineEdit::setText drops the selection, moves the caret to the end and clears the undo
        // history, so an unchanged text is not set again.
        if (widget_->text() != shown) widget_->setText(shown);
        widget_->setReadOnly(edit.ReadOnly());
        widget_->setAlignment(HorizontalOf(edit.GetAlignment()) | Qt::AlignVCenter);
        // This must come after setText, which would undo it. The else branch matters too:
        // setCursorPosition removes a selection left in the widget when the model has none.
        if (edit.SelLength() > 0)
            widget_->setSelection(edit.SelStart(), edit.SelLength());
        else
            widget_->setCursorPosition(edit.SelStart());
    }

private:
    // A date box drops down a calendar: the day picked becomes the box's date.
    void AddCalendar()
    {
        QAction* drop = widget_->addAction(NamedIcon("x-office-calendar"), QLineEdit::TrailingPosition);
        drop->setObjectName("calendar");
        drop->setToolTip("Calendário");
        QObject::connect(drop, &QAction::triggered, Guard(), [this] { ShowCalendar(); });
    }
    void ShowCalendar()
    {
        // The bare Model() of Binding can be null once the control is gone, so it is tested before
        // the typed Model() is used as a reference.
        if (!Binding::Model() || !Model().Enabled() || Model().ReadOnly()) return;
        auto& edit = static_cast<ui::DateEdit&>(Model());
        auto* menu = new QMenu(widget_);
        // The menu is made anew for each drop-down and goes away when closed, taking the calendar
        // and its holder action with it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        auto* calendar = new QCalendarWidget(menu);
        calendar->setObjectName("calendarPopup");
        calendar->setGridVisible(true);
        // Text that isn't a date makes Date() throw, which leaves 0 here. Zero or a negative
        // number then opens the calendar on today instead of on a day at the start of the count.
        double shown = 0;
        try {
            shown = edit.Date();
        } catch (const std::invalid_argument&) {}
        calendar->setSelectedDate(shown > 0 ? DateOf(shown) : DateOf(text::Now()));
        auto* holder = new QWidgetAction(menu);
        holder->setDefaultWidget(calendar);
        menu->addAction(holder);
        // The menu is the connection's context, so the connection ends with it. Closing first is
        // fine although the menu deletes itself on close: Qt defers that deletion to the event
        // loop, so this handler finishes before its sender is destroyed.
        QObject::connect(calendar, &QCalendarWidget::clicked, menu, [this, &edit, menu](QDate day) {
            menu->close();
            Act([&edit, day] { edit.SetDate(DaysOf(day)); });
        });
        // popup returns at once and the choice arrives later through the clicked signal. The point
        // is the box's lower left corner, so the calendar hangs below it.
        menu->popup(widget_->mapToGlobal(QPoint(0, widget_->height())));
    }
    // A spin box's arrows step its value as the arrow keys do.
    void AddArrows()
    {
        const struct {
            const char* name;
            const char* icon;
            ui::Word key;
        } arrows[] = {{"down", "go-down", 40}, {"up", "go-up", 38}};
        for (const auto& arrow : arrows) {
            QAction* action = widget_->addAction(NamedIcon(arrow.icon), QLineEdit::TrailingPosition);
            action->setObjectName(arrow.name);
            // The key is copied into the lambda because the arrows array is local to AddArrows and
            // gone by the time a button is pressed. Sending a key rather than changing the value
            // keeps stepping in one place, the model's key handling.
            QObject::connect(action, &QAction::triggered, Guard(), [this, key = arrow.key] {
                if (!Binding::Model()) return;
                ui::CustomEdit& edit = Model();
                Act([&edit, key] { ui::input::Key(edit, key); });
            });
        }
    }
    // Where the person put the caret or what they selected with the mouse, for the model's
    // typing to start from.
    void TakeSelection()
    {
        // Sync's own setText, setSelection and setCursorPosition raise the signals that lead here.
        // Without this test a half-finished sync would overwrite the model's caret with the
        // widget's.
        if (Syncing() || !Binding::Model()) return;
        ui::CustomEdit& edit = Model();
        if (widget_->hasSelectedText()) {
            // selectionStart is the left end whichever way the mouse was dragged, so the length is
            // positive.
            edit.SetSelStart(widget_->selectionStart());
            edit.SetSelLength(static_cast<int>(widget_->selectedText().size()));
        } else {
            edit.SetSelStart(widget_->cursorPosition());
            edit.SetSelLength(0);
        }
    }
};

// ---- Memo, DBMemo, RichEdit: positions in the model count CR LF as two characters.

// A position in one counting converted to the other: the model counts CR LF as two characters,
// Qt's document the line break as one.
int ConvertPosition(std::string_view modelText, int position, bool fromModel)
{
    std::u32string text;
    for (char32_t c : text::CodePoints(modelText)) text += c;
    int model = 0, qt = 0;
    // Both counters advance together until the one being converted from reaches the position. For
    // "a\r\nb", model position 3 stops after the line break with qt at 2, and Qt position 2 gives
    // 3 back. A model position of 2, between CR and LF, also gives 2, the place after the break. A
    // position past the end gives the end, and zero or less gives 0.
    for (std::size_t i = 0; i < text.size() && (fromModel ? model : qt) < position; ++i) {
        const bool crlf = text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n';
        model += crlf ? 2 : 1;
        qt += 1;
        // The LF was counted with its CR, so it is skipped here; a lone CR or LF counts as one on
        // both sides.
        if (crlf) ++i;
    }
    return fromModel ? qt : model;
}
int QtPosition(std::string_view modelText, int modelPosition)
{
    return ConvertPosition(modelText, modelPosition, true);
}
int ModelPosition(std::string_view modelText, int qtPosition)
{
    return ConvertPosition(modelText, qtPosition, false);
}

// What the plain memo and the rich edit share: caret, selection, wrapping and read-only state. W
// is the Qt editor class, and a derived class supplies Fill, which puts the text in. Members are
// reached through "this->" because the base class depends on W.
template <class W>
class MemoBindingT : public Typed<ui::Memo, W> {
public:
    using Base = Typed<ui::Memo, W>;
    MemoBindingT(FormWindow& w, ui::Memo& c) : Base(w, c, new W)
    {
        this->widget_->setFocusPolicy(Qt::ClickFocus);
        this->widget_->setTabChangesFocus(false);
        QObject::connect(this->widget_, &W::cursorPositionChanged, this->Guard(), [this] { TakeSelection(); });
        QObject::connect(this->widget_, &W::selectionChanged, this->Guard(), [this] { TakeSelection(); });
    }
    // In a Qt scroll area the mouse events arrive at the viewport and the key events at the editor
    // itself, so both are input widgets.
    std::vector<QWidget*> InputWidgets() const override { return {this->widget_, this->widget_->viewport()}; }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    // The text into the widget when it differs from what it shows.
    virtual void Fill(ui::Memo& memo) = 0;
    void Sync(std::string_view) override
    {
        ui::Memo& memo = this->Model();
        // Fill goes first because replacing the text resets the cursor that is set at the end of
        // this method.
        Fill(memo);
        this->widget_->setReadOnly(memo.ReadOnly());
        this->widget_->setLineWrapMode(memo.WordWrap() ? W::WidgetWidth : W::NoWrap);
        const std::string text = memo.Text();
        QTextCursor cursor = this->widget_->textCursor();
        // The first call puts the anchor at the selection's start and the second moves the caret
        // to its end, keeping the anchor. With a length of 0 both fall on the same place and
        // nothing is selected.
        cursor.setPosition(QtPosition(text, memo.SelStart()));
        cursor.setPosition(QtPosition(text, memo.SelStart() + memo.SelLength()), QTextCursor::KeepAnchor);
        this->widget_->setTextCursor(cursor);
    }

private:
    void TakeSelection()
    {
        if (this->Syncing() || !this->Binding::Model()) return;
        ui::Memo& memo = this->Model();
        const QTextCursor cursor = this->widget_->textCursor();
        const std::string text = memo.Text();
        // Each end is converted on its own and the length is their difference, since a selection
        // across line breaks is longer in the model. All of "a\r\nb" is 3 positions in Qt but 4 in
        // the model.
        const int start = ModelPosition(text, cursor.selectionStart());
        memo.SetSelStart(start);
        memo.SetSelLength(ModelPosition(text, cursor.selectionEnd()) - start);
    }
};

class MemoBinding final : public MemoBindingT<QPlainTextEdit> {
public:
    using MemoBindingT::MemoBindingT;

protected:
    void Fill(ui::Memo& memo) override
    {
        const QString shown = LinesToQt(memo.Text());
        // setPlainText resets the undo history, the scroll position and the cursor, so it is
        // called just when the text really differs.
        if (widget_->toPlainText() != shown) widget_->setPlainText(shown);
    }
};

// The rich edit's lines in their own colours.
class RichEditBinding final : public MemoBindingT<QTextEdit> {
public:
    RichEditBinding(FormWindow& w, ui::RichEdit& c) : MemoBindingT(w, c) { widget_->setAcceptRichText(false); }

protected:
    void Fill(ui::Memo& memo) override
    {
        // The cast holds because the constructor accepts nothing but a RichEdit.
        auto& rich = static_cast<ui::RichEdit&>(memo);
        const text::Strings lines = rich.Lines();
        std::vector<QRgb> colors;
        std::vector<bool> bold;
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            colors.push_back(ResolveColor(rich.LineColor(static_cast<int>(i))).rgb());
            bold.push_back(rich.LineBold(static_cast<int>(i)));
        }
        const QString shown = LinesToQt(rich.Text());
        // The comparison is with what was last filled in, not with the widget, because the
        // widget's plain text would not show a change of colour or weight alone.
        if (shown == shownText_ && colors == shownColors_ && bold == shownBold_) return;
        shownText_ = shown;
        shownColors_ = colors;
        shownBold_ = bold;
        widget_->clear();
        QTextCursor cursor(widget_->document());
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            // A cleared document still has one empty block, which takes the first line; three
            // lines therefore need two inserted blocks.
            if (i > 0) cursor.insertBlock();
            QTextCharFormat format;
            format.setForeground(QColor::fromRgb(colors[i]));
            format.setFontWeight(bold[i] ? QFont::Bold : QFont::Normal);
            cursor.insertText(ToQt(lines[i]), format);
        }
    }

private:
    // These three describe the last fill and must change together, or a later Fill would wrongly
    // skip or repeat the rebuild.
    QString shownText_;
    std::vector<QRgb> shownColors_;
    std::vector<bool> shownBold_;
};

}  // namespace

std::span<const Entry> TextBindings()
{
    // A RichEdit is also a Memo, so its entry stands before Memo's; a search taking the first
    // match would otherwise give it the plain binding. The table is static, so the returned span
    // stays valid.
    static constexpr Entry kKinds[] = {
        Kind<ui::RichEdit, RichEditBinding>(),
        Kind<ui::Memo, MemoBinding>(),
        Kind<ui::CustomEdit, EditBinding>(),
        Kind<ui::Label, LabelBinding>(),
    };
    return kKinds;
}

}  // namespace vorda::gui::standard
