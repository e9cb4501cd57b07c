// The bindings of the standard controls and containers, and the table that picks a control's
// binding by its platform class.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "host/gui/FormWindow.h"
#include "host/gui/GridBindings.h"
#include "host/gui/QtConvert.h"
#include "host/gui/ViewerBinding.h"
#include "platform/report/Viewer.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::gui {
namespace {

// A binding whose control is of platform class C, shown by a widget of class W.
template <class C, class W>
class Typed : public Binding {
public:
    Typed(FormWindow& window, C& control, W* widget) : Binding(window, control), widget_(widget) {}
    ~Typed() override
    {
        // A widget never placed on the window is ours to delete.
        if (widget_ && !widget_->parent()) delete widget_.data();
    }
    QWidget* Widget() const override { return widget_; }
    C& Model() const { return static_cast<C&>(*Binding::Model()); }

protected:
    QPointer<W> widget_;
};

Qt::Alignment HorizontalOf(ui::Alignment alignment)
{
    switch (alignment) {
        case ui::Alignment::Right:
            return Qt::AlignRight;
        case ui::Alignment::Center:
            return Qt::AlignHCenter;
        case ui::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// A caption without its accelerator marks ("&&" stays one "&"), for widgets that show no mnemonic.
QString PlainCaption(const std::string& caption)
{
    QString out;
    const QString text = ToQt(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        out += text[i];
    }
    return out;
}

// What a click on a graphic control or a container does: its OnClick, when it has one.
bool ClickIfHandled(Binding& binding, bool dbl)
{
    ui::Control* c = binding.Model();
    if (!c || (dbl ? !c->OnDblClick : !c->OnClick)) return false;
    binding.Window().Act([c, dbl] {
        if (dbl)
            ui::input::DblClick(*c);
        else
            ui::input::Click(*c);
    });
    return true;
}

// ---- Label, DBText

class LabelBinding final : public Typed<ui::Label, QLabel> {
public:
    LabelBinding(FormWindow& w, ui::Label& c) : Typed(w, c, new QLabel) { widget_->setTextFormat(Qt::PlainText); }
    bool AutoSize() const override { return Model().AutoSize() && !Model().WordWrap(); }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }

protected:
    QPalette::ColorRole BackgroundRole() const override
    {
        return Model().Transparent() ? QPalette::NoRole : QPalette::Window;
    }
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

QIcon NamedIcon(const std::string& name);

// The host's date-time number of a calendar day and back (days since 1899-12-30).
constexpr qint64 kJulianDayOfDayZero = 2415019;
QDate DateOf(double days)
{
    return QDate::fromJulianDay(kJulianDayOfDayZero + static_cast<qint64>(days));
}
double DaysOf(QDate date)
{
    return static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero);
}

class EditBinding final : public Typed<ui::CustomEdit, QLineEdit> {
public:
    EditBinding(FormWindow& w, ui::CustomEdit& c) : Typed(w, c, new QLineEdit)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        QObject::connect(widget_, &QLineEdit::cursorPositionChanged, Guard(), [this] { TakeSelection(); });
        QObject::connect(widget_, &QLineEdit::selectionChanged, Guard(), [this] { TakeSelection(); });
        if (dynamic_cast<ui::DateEdit*>(&c)) AddCalendar();
        if (dynamic_cast<ui::SpinEdit*>(&c)) AddArrows();
    }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::CustomEdit& edit = Model();
        const auto* masked = dynamic_cast<const ui::MaskEdit*>(&edit);
        const QString shown = ToQt(masked && masked->IsMasked() ? masked->EditText() : edit.DisplayText());
        if (widget_->text() != shown) widget_->setText(shown);
        widget_->setReadOnly(edit.ReadOnly());
        widget_->setAlignment(HorizontalOf(edit.GetAlignment()) | Qt::AlignVCenter);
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
        if (!Binding::Model() || !Model().Enabled() || Model().ReadOnly()) return;
        auto& edit = static_cast<ui::DateEdit&>(Model());
        auto* menu = new QMenu(widget_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        auto* calendar = new QCalendarWidget(menu);
        calendar->setObjectName("calendarPopup");
        calendar->setGridVisible(true);
        double shown = 0;
        try {
            shown = edit.Date();
        } catch (const std::invalid_argument&) {}
        calendar->setSelectedDate(shown > 0 ? DateOf(shown) : DateOf(text::Now()));
        auto* holder = new QWidgetAction(menu);
        holder->setDefaultWidget(calendar);
        menu->addAction(holder);
        QObject::connect(calendar, &QCalendarWidget::clicked, menu, [this, &edit, menu](QDate day) {
            menu->close();
            Act([&edit, day] { edit.SetDate(DaysOf(day)); });
        });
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
        if (Syncing() || !Binding::Model()) return;
        ui::CustomEdit& edit = Model();
        if (widget_->hasSelectedText()) {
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
    for (std::size_t i = 0; i < text.size() && (fromModel ? model : qt) < position; ++i) {
        const bool crlf = text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n';
        model += crlf ? 2 : 1;
        qt += 1;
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
    std::vector<QWidget*> InputWidgets() const override { return {this->widget_, this->widget_->viewport()}; }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    // The text into the widget when it differs from what it shows.
    virtual void Fill(ui::Memo& memo) = 0;
    void Sync(std::string_view) override
    {
        ui::Memo& memo = this->Model();
        Fill(memo);
        this->widget_->setReadOnly(memo.ReadOnly());
        this->widget_->setLineWrapMode(memo.WordWrap() ? W::WidgetWidth : W::NoWrap);
        const std::string text = memo.Text();
        QTextCursor cursor = this->widget_->textCursor();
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
        auto& rich = static_cast<ui::RichEdit&>(memo);
        const text::Strings lines = rich.Lines();
        std::vector<QRgb> colors;
        std::vector<bool> bold;
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            colors.push_back(ResolveColor(rich.LineColor(static_cast<int>(i))).rgb());
            bold.push_back(rich.LineBold(static_cast<int>(i)));
        }
        const QString shown = LinesToQt(rich.Text());
        if (shown == shownText_ && colors == shownColors_ && bold == shownBold_) return;
        shownText_ = shown;
        shownColors_ = colors;
        shownBold_ = bold;
        widget_->clear();
        QTextCursor cursor(widget_->document());
        for (std::size_t i = 0; i < lines.Count(); ++i) {
            if (i > 0) cursor.insertBlock();
            QTextCharFormat format;
            format.setForeground(QColor::fromRgb(colors[i]));
            format.setFontWeight(bold[i] ? QFont::Bold : QFont::Normal);
            cursor.insertText(ToQt(lines[i]), format);
        }
    }

private:
    QString shownText_;
    std::vector<QRgb> shownColors_;
    std::vector<bool> shownBold_;
};

// ---- Buttons and boxes: the model takes the focus and runs the click.

class ButtonBinding final : public Typed<ui::Button, QPushButton> {
public:
    ButtonBinding(FormWindow& w, ui::Button& c) : Typed(w, c, new QPushButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAutoDefault(false);
        QObject::connect(widget_, &QPushButton::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::Button& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::ButtonText; }
    void Sync(std::string_view) override
    {
        widget_->setText(ToQt(Model().Caption()));
        widget_->setDefault(Model().Default());
    }
};

// A picture named by a form (a speed button's glyph, an image's picture that is no file): an icon
// of the desktop's theme, with the style's own picture where the theme has none.
QIcon NamedIcon(const std::string& name)
{
    static constexpr struct {
        std::string_view name;
        QStyle::StandardPixmap standard;
    } kStandard[] = {
        {"go-first", QStyle::SP_MediaSkipBackward},
        {"go-previous", QStyle::SP_MediaSeekBackward},
        {"go-next", QStyle::SP_MediaSeekForward},
        {"go-last", QStyle::SP_MediaSkipForward},
        {"dialog-error", QStyle::SP_MessageBoxCritical},
        {"go-up", QStyle::SP_ArrowUp},
        {"go-down", QStyle::SP_ArrowDown},
        {"x-office-calendar", QStyle::SP_ArrowDown},
    };
    // Without a desktop's choice the icons come from the theme that the set-up installs.
    static const bool themed = [] {
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") {
            QStringList paths = QIcon::themeSearchPaths();
            const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
            for (const QString& dir :
                 QString::fromLocal8Bit(dataDirs.isEmpty() ? "/usr/local/share:/usr/share" : dataDirs)
                     .split(':', Qt::SkipEmptyParts))
                if (!paths.contains(dir + "/icons")) paths << dir + "/icons";
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName("Adwaita");
        }
        return true;
    }();
    (void)themed;
    if (name.empty()) return {};
    QIcon icon = QIcon::fromTheme(ToQt(name));
    if (!icon.isNull()) return icon;
    for (const auto& entry : kStandard)
        if (entry.name == name) return QApplication::style()->standardIcon(entry.standard);
    return {};
}

Qt::ToolButtonStyle ButtonStyleOf(const ui::SpeedButton& b, bool hasIcon)
{
    if (!hasIcon) return Qt::ToolButtonTextOnly;
    if (b.Caption().empty()) return Qt::ToolButtonIconOnly;
    return b.Layout() == "blGlyphTop" || b.Layout() == "blGlyphBottom" ? Qt::ToolButtonTextUnderIcon
                                                                       : Qt::ToolButtonTextBesideIcon;
}

class SpeedButtonBinding final : public Typed<ui::SpeedButton, QToolButton> {
public:
    SpeedButtonBinding(FormWindow& w, ui::SpeedButton& c) : Typed(w, c, new QToolButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(widget_, &QToolButton::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::SpeedButton& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::ButtonText; }
    void Sync(std::string_view) override
    {
        ui::SpeedButton& b = Model();
        widget_->setText(ToQt(b.Caption()));
        const QIcon icon = NamedIcon(b.Glyph());
        widget_->setIcon(icon);
        widget_->setToolButtonStyle(ButtonStyleOf(b, !icon.isNull()));
        widget_->setAutoRaise(b.Flat());
        widget_->setCheckable(b.GroupIndex() != 0);
        widget_->setChecked(b.Down());
    }
};

class CheckBoxBinding final : public Typed<ui::CheckBox, QCheckBox> {
public:
    CheckBoxBinding(FormWindow& w, ui::CheckBox& c) : Typed(w, c, new QCheckBox)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(widget_, &QCheckBox::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::CheckBox& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    void Sync(std::string_view) override
    {
        ui::CheckBox& b = Model();
        widget_->setText(ToQt(b.Caption()));
        widget_->setTristate(b.AllowGrayed());
        static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        widget_->setCheckState(kStates[static_cast<int>(b.State())]);
        widget_->setLayoutDirection(b.GetAlignment() == ui::Alignment::Left ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

class RadioButtonBinding final : public Typed<ui::RadioButton, QRadioButton> {
public:
    RadioButtonBinding(FormWindow& w, ui::RadioButton& c) : Typed(w, c, new QRadioButton)
    {
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAutoExclusive(false);
        QObject::connect(widget_, &QRadioButton::clicked, Guard(), [this] {
            if (Syncing() || !Binding::Model()) return;
            ui::RadioButton& b = Model();
            Act([&b] { ui::input::Click(b); });
        });
    }

protected:
    void Sync(std::string_view) override
    {
        widget_->setText(ToQt(Model().Caption()));
        widget_->setChecked(Model().Checked());
    }
};

// A radio group: a group box with one radio button per item, in its columns.
class RadioGroupBinding final : public Typed<ui::RadioGroup, QGroupBox> {
public:
    RadioGroupBinding(FormWindow& w, ui::RadioGroup& c) : Typed(w, c, new QGroupBox)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        new QGridLayout(widget_);
    }

protected:
    void Sync(std::string_view) override
    {
        ui::RadioGroup& group = Model();
        widget_->setTitle(ToQt(group.Caption()));
        std::vector<std::string> items(group.Items().begin(), group.Items().end());
        if (items != items_ || group.Columns() != columns_) Rebuild(items, group.Columns());
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i]) buttons_[i]->setChecked(static_cast<int>(i) == group.ItemIndex());
    }

private:
    void Rebuild(const std::vector<std::string>& items, int columns)
    {
        items_ = items;
        columns_ = std::max(columns, 1);
        for (auto& b : buttons_) delete b.data();
        buttons_.clear();
        auto* grid = static_cast<QGridLayout*>(widget_->layout());
        const int rows = static_cast<int>((items.size() + static_cast<std::size_t>(columns_) - 1) /
                                          static_cast<std::size_t>(columns_));
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* button = new QRadioButton(ToQt(items[i]), widget_);
            button->setObjectName(ToQt(Model().Name() + "_" + std::to_string(i)));
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoExclusive(false);
            const int index = static_cast<int>(i);
            QObject::connect(button, &QRadioButton::clicked, Guard(), [this, index] { Choose(index); });
            grid->addWidget(button, index % std::max(rows, 1), index / std::max(rows, 1));
            buttons_.emplace_back(button);
        }
    }
    void Choose(int index)
    {
        if (Syncing() || !Binding::Model()) return;
        ui::RadioGroup& group = Model();
        Act([&group, index] {
            if (!group.EnabledChain() || !group.Showing()) return;
            FocusThenDeliver(group, [&group, index] { group.ChooseItem(index); });
        });
    }
    std::vector<std::string> items_;
    int columns_ = 1;
    std::vector<QPointer<QRadioButton>> buttons_;
};

// ---- Combo boxes

QStringList ListOf(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const auto& t : texts) out << ToQt(t);
    return out;
}

class ComboBinding final : public Typed<ui::ComboBox, QComboBox> {
public:
    ComboBinding(FormWindow& w, ui::ComboBox& c) : Typed(w, c, new QComboBox)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        widget_->setEditable(c.Style() != ui::ComboStyle::DropDownList);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, Guard(), [this](int index) {
            if (Syncing() || !Binding::Model()) return;
            ui::ComboBox& combo = Model();
            Act([&combo, index] { ui::input::Choose(combo, index); });
        });
    }
    std::vector<QWidget*> InputWidgets() const override
    {
        if (widget_->lineEdit()) return {widget_, widget_->lineEdit()};
        return {widget_};
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::ComboBox& combo = Model();
        const QStringList items = ListOf({combo.Items().begin(), combo.Items().end()});
        QStringList shown;
        for (int i = 0; i < widget_->count(); ++i) shown << widget_->itemText(i);
        if (shown != items) {
            widget_->clear();
            widget_->addItems(items);
        }
        widget_->setCurrentIndex(combo.ItemIndex());
        if (widget_->lineEdit() && widget_->lineEdit()->text() != ToQt(combo.Text()))
            widget_->lineEdit()->setText(ToQt(combo.Text()));
    }
};

// A combo whose list is read from the model just before it drops down.
class LookupComboWidget final : public QComboBox {
public:
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

class LookupComboBinding final : public Typed<ui::DBLookupComboBox, LookupComboWidget> {
public:
    LookupComboBinding(FormWindow& w, ui::DBLookupComboBox& c) : Typed(w, c, new LookupComboWidget)
    {
        widget_->setFocusPolicy(Qt::ClickFocus);
        widget_->beforePopup = [this] { DropDown(); };
        QObject::connect(widget_, &QComboBox::activated, Guard(), [this](int index) {
            if (Syncing() || !Binding::Model()) return;
            ui::DBLookupComboBox& combo = Model();
            Act([&combo, index] { ui::input::ChooseLookup(combo, index); });
        });
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        ui::DBLookupComboBox& combo = Model();
        const QString text = ToQt(combo.Text());
        if (!loaded_ || (widget_->findText(text) < 0 && !text.isEmpty())) Load();
        widget_->setCurrentIndex(widget_->findText(text));
    }

private:
    void Load()
    {
        loaded_ = true;
        std::vector<std::string> texts;
        for (const auto& item : Model().Items()) texts.push_back(item.text);
        FormWindow::SyncScope scope(Window());
        widget_->clear();
        widget_->addItems(ListOf(texts));
    }
    void DropDown()
    {
        if (!Binding::Model()) return;
        ui::DBLookupComboBox& combo = Model();
        if (combo.OnDropDown) Act([&combo] { ui::TheScreen().Deliver(combo, [&combo] { combo.OnDropDown(&combo); }); });
        if (!Binding::Model()) return;
        Load();
        FormWindow::SyncScope scope(Window());
        widget_->setCurrentIndex(widget_->findText(ToQt(Model().Text())));
    }
    bool loaded_ = false;
};

// ---- Containers

// A panel: a raised frame that shows its caption in the middle, as the host's panels do.
class PanelWidget final : public QFrame {
public:
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(alignment | Qt::AlignVCenter), caption);
    }
};

// A panel one or two pixels thin with nothing in it is the forms' separator: a sunken line.
constexpr int kSeparatorThickness = 2;
bool IsSeparator(const ui::Panel& panel)
{
    const bool thin = panel.Width() <= kSeparatorThickness || panel.Height() <= kSeparatorThickness;
    return thin && panel.Caption().empty() && panel.ControlCount() == 0;
}

class PanelBinding final : public Typed<ui::Panel, PanelWidget> {
public:
    PanelBinding(FormWindow& w, ui::Panel& c) : Typed(w, c, new PanelWidget) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    void Sync(std::string_view) override
    {
        ui::Panel& panel = Model();
        widget_->setFrameStyle(
            IsSeparator(panel) ? (panel.Width() <= kSeparatorThickness ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken
            : panel.BevelOuter() ? (QFrame::Panel | QFrame::Raised)
                                 : QFrame::NoFrame);
        widget_->caption = PlainCaption(panel.Caption());
        widget_->alignment = HorizontalOf(panel.GetAlignment());
        widget_->update();
    }
};

class GroupBoxBinding final : public Typed<ui::GroupBox, QGroupBox> {
public:
    GroupBoxBinding(FormWindow& w, ui::GroupBox& c) : Typed(w, c, new QGroupBox) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override { widget_->setTitle(ToQt(Model().Caption())); }
};

class ToolBarBinding final : public Typed<ui::ToolBar, QFrame> {
public:
    ToolBarBinding(FormWindow& w, ui::ToolBar& c) : Typed(w, c, new QFrame)
    {
        EnsureLayout(AlignLayout::Mode::ToolBar);
    }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override
    {
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        Layout()->SetToolBarButtons({Model().ButtonWidth(), Model().ButtonHeight()});
    }
};

class TabSheetBinding final : public Typed<ui::TabSheet, QWidget> {
public:
    TabSheetBinding(FormWindow& w, ui::TabSheet& c) : Typed(w, c, new QWidget) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override {}
};

// A page control: a tab bar over a stack of its pages. Only pages whose tab is visible have a
// tab; the page in front is the model's active page, also one whose tab is hidden.
class PageControlBinding final : public Typed<ui::PageControl, QWidget> {
public:
    PageControlBinding(FormWindow& w, ui::PageControl& c) : Typed(w, c, new QWidget)
    {
        auto* column = new QVBoxLayout(widget_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        bar_ = new QTabBar(widget_);
        bar_->setObjectName(ToQt(c.Name() + "_tabs"));
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setExpanding(false);
        stack_ = new QStackedWidget(widget_);
        stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        column->addWidget(bar_);
        column->addWidget(stack_, 1);
        QObject::connect(bar_, &QTabBar::currentChanged, Guard(), [this](int index) { TabClicked(index); });
    }
    void Adopt(Binding& child) override
    {
        if (!dynamic_cast<ui::TabSheet*>(child.Model())) return Binding::Adopt(child);
        if (QWidget* page = child.Widget(); page && stack_->indexOf(page) < 0) stack_->addWidget(page);
    }

protected:
    void Sync(std::string_view) override
    {
        ui::PageControl& pages = Model();
        std::vector<ui::TabSheet*> tabs;
        QStringList captions;
        for (ui::TabSheet* page : pages.Pages())
            if (page->TabVisible()) {
                tabs.push_back(page);
                captions << ToQt(page->Caption());
            }
        QStringList shown;
        for (int i = 0; i < bar_->count(); ++i) shown << bar_->tabText(i);
        if (shown != captions || tabs != tabs_) {
            while (bar_->count() > 0) bar_->removeTab(0);
            for (const QString& caption : captions) bar_->addTab(caption);
        }
        tabs_ = tabs;
        bar_->setVisible(!tabs_.empty());
        const auto front = std::find(tabs_.begin(), tabs_.end(), pages.ActivePage());
        if (front != tabs_.end()) bar_->setCurrentIndex(static_cast<int>(front - tabs_.begin()));
        if (pages.ActivePage())
            if (QWidget* page = Window().WidgetOf(*pages.ActivePage())) stack_->setCurrentWidget(page);
    }

private:
    void TabClicked(int index)
    {
        if (Syncing() || !Binding::Model() || index < 0 || index >= static_cast<int>(tabs_.size())) return;
        ui::PageControl& pages = Model();
        ui::TabSheet* page = tabs_[static_cast<std::size_t>(index)];
        Act([&pages, page] { ui::input::SelectTab(pages, *page); });
    }
    QTabBar* bar_;
    QStackedWidget* stack_;
    std::vector<ui::TabSheet*> tabs_;
};

// A tab control: its row of tabs over the area that holds its controls.
class TabControlBinding final : public Typed<ui::TabControl, QWidget> {
public:
    TabControlBinding(FormWindow& w, ui::TabControl& c) : Typed(w, c, new QWidget)
    {
        auto* column = new QVBoxLayout(widget_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        bar_ = new QTabBar(widget_);
        bar_->setObjectName(ToQt(c.Name() + "_tabs"));
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setExpanding(false);
        area_ = new QFrame(widget_);
        area_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        column->addWidget(bar_);
        column->addWidget(area_, 1);
        EnsureLayout();
        QObject::connect(bar_, &QTabBar::currentChanged, Guard(), [this](int index) { TabClicked(index); });
    }
    QWidget* ChildArea() const override { return area_; }

protected:
    void Sync(std::string_view) override
    {
        ui::TabControl& tabs = Model();
        QStringList captions;
        for (const std::string& tab : tabs.Tabs()) captions << ToQt(tab);
        QStringList shown;
        for (int i = 0; i < bar_->count(); ++i) shown << bar_->tabText(i);
        if (shown != captions) {
            while (bar_->count() > 0) bar_->removeTab(0);
            for (const QString& caption : captions) bar_->addTab(caption);
        }
        bar_->setCurrentIndex(tabs.TabIndex());
    }

private:
    void TabClicked(int index)
    {
        if (Syncing() || !Binding::Model() || index < 0) return;
        ui::TabControl& tabs = Model();
        Act([&tabs, index] { ui::input::SelectTab(tabs, index); });
    }
    QTabBar* bar_;
    QFrame* area_;
};

// ---- Progress bar, image, bevel

class ProgressBinding final : public Typed<ui::ProgressBar, QProgressBar> {
public:
    ProgressBinding(FormWindow& w, ui::ProgressBar& c) : Typed(w, c, new QProgressBar)
    {
        widget_->setTextVisible(false);
        widget_->setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Sync(std::string_view) override
    {
        widget_->setRange(Model().Min(), std::max(Model().Min(), Model().Max()));
        widget_->setValue(Model().Position());
    }
};

class ImageBinding final : public Typed<ui::Image, QLabel> {
public:
    ImageBinding(FormWindow& w, ui::Image& c) : Typed(w, c, new QLabel) {}
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    void Sync(std::string_view) override
    {
        // A picture that is a file is shown, else the icon it names; a name of neither leaves the
        // place empty.
        const QString picture = ToQt(Model().Picture());
        if (picture != picture_) {
            picture_ = picture;
            const QSize size(std::max(Model().Width(), 16), std::max(Model().Height(), 16));
            widget_->setPixmap(QFile::exists(picture) ? QPixmap(picture) : NamedIcon(Model().Picture()).pixmap(size));
        }
        widget_->setScaledContents(Model().Stretch());
        widget_->setAlignment(Model().Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }

private:
    QString picture_;
};

class BevelBinding final : public Typed<ui::Bevel, QFrame> {
public:
    BevelBinding(FormWindow& w, ui::Bevel& c) : Typed(w, c, new QFrame)
    {
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    void Sync(std::string_view) override
    {
        const std::string& shape = Model().Shape();
        if (shape == "bsTopLine" || shape == "bsBottomLine")
            widget_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        else if (shape == "bsLeftLine" || shape == "bsRightLine")
            widget_->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        else if (shape == "bsSpacer")
            widget_->setFrameStyle(QFrame::NoFrame);
        else
            widget_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
};

// ---- Anything else: a container when it holds controls, else a box with its caption.

class GenericContainerBinding final : public Typed<ui::Control, QFrame> {
public:
    GenericContainerBinding(FormWindow& w, ui::Control& c) : Typed(w, c, new QFrame) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    void Sync(std::string_view) override {}
};

class GenericBinding final : public Typed<ui::Control, QLabel> {
public:
    GenericBinding(FormWindow& w, ui::Control& c) : Typed(w, c, new QLabel)
    {
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        if (c.IsWindowed()) widget_->setFocusPolicy(Qt::ClickFocus);
    }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    void Sync(std::string_view) override { widget_->setText(PlainCaption(Model().Caption())); }
};

// ---- The table: the first entry whose class the control is wins, so the most derived come first.

struct Entry {
    bool (*matches)(ui::Control&);
    std::unique_ptr<Binding> (*create)(FormWindow&, ui::Control&);
};

template <class C, class B>
constexpr Entry Kind()
{
    return {[](ui::Control& c) { return dynamic_cast<C*>(&c) != nullptr; },
            [](FormWindow& w, ui::Control& c) -> std::unique_ptr<Binding> {
                return std::make_unique<B>(w, static_cast<C&>(c));
            }};
}

template <class C, std::unique_ptr<Binding> (*Factory)(FormWindow&, C&)>
constexpr Entry Made()
{
    return {[](ui::Control& c) { return dynamic_cast<C*>(&c) != nullptr; },
            [](FormWindow& w, ui::Control& c) { return Factory(w, static_cast<C&>(c)); }};
}

constexpr Entry kBindings[] = {
    Made<ui::DBGrid, BindDBGrid>(),
    Made<ui::GridControl, BindGridControl>(),
    Made<ui::DBVerticalGrid, BindVerticalGrid>(),
    Made<report::ReportViewer, BindReportViewer>(),
    Kind<ui::RichEdit, RichEditBinding>(),
    Kind<ui::Memo, MemoBinding>(),
    Kind<ui::CustomEdit, EditBinding>(),
    Kind<ui::Label, LabelBinding>(),
    Kind<ui::Button, ButtonBinding>(),
    Kind<ui::SpeedButton, SpeedButtonBinding>(),
    Kind<ui::CheckBox, CheckBoxBinding>(),
    Kind<ui::RadioButton, RadioButtonBinding>(),
    Kind<ui::RadioGroup, RadioGroupBinding>(),
    Kind<ui::ComboBox, ComboBinding>(),
    Kind<ui::DBLookupComboBox, LookupComboBinding>(),
    Kind<ui::TabSheet, TabSheetBinding>(),
    Kind<ui::PageControl, PageControlBinding>(),
    Kind<ui::TabControl, TabControlBinding>(),
    Kind<ui::ToolBar, ToolBarBinding>(),
    Kind<ui::Panel, PanelBinding>(),
    Kind<ui::GroupBox, GroupBoxBinding>(),
    Kind<ui::ProgressBar, ProgressBinding>(),
    Kind<ui::Image, ImageBinding>(),
    Kind<ui::Bevel, BevelBinding>(),
};

}  // namespace

std::unique_ptr<Binding> CreateBinding(FormWindow& window, ui::Control& control)
{
    for (const Entry& entry : kBindings)
        if (entry.matches(control)) return entry.create(window, control);
    if (control.AcceptsControls()) return std::make_unique<GenericContainerBinding>(window, control);
    return std::make_unique<GenericBinding>(window, control);
}

}  // namespace vorda::gui
