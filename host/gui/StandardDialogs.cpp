#include "host/gui/StandardDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "host/gui/QtConvert.h"

namespace vorda::gui {
namespace {

constexpr std::array<std::pair<ui::ModalResult, QMessageBox::StandardButton>, 11> kButtons{{
    {ui::mrOk, QMessageBox::Ok},
    {ui::mrCancel, QMessageBox::Cancel},
    {ui::mrAbort, QMessageBox::Abort},
    {ui::mrRetry, QMessageBox::Retry},
    {ui::mrIgnore, QMessageBox::Ignore},
    {ui::mrYes, QMessageBox::Yes},
    {ui::mrNo, QMessageBox::No},
    {ui::mrClose, QMessageBox::Close},
    {ui::mrHelp, QMessageBox::Help},
    {ui::mrYesToAll, QMessageBox::YesToAll},
    {ui::mrNoToAll, QMessageBox::NoToAll},
}};

QMessageBox::Icon IconOf(ui::MsgDlgType kind)
{
    switch (kind) {
        case ui::MsgDlgType::Warning:
            return QMessageBox::Warning;
        case ui::MsgDlgType::Error:
            return QMessageBox::Critical;
        case ui::MsgDlgType::Information:
            return QMessageBox::Information;
        case ui::MsgDlgType::Confirmation:
            return QMessageBox::Question;
        case ui::MsgDlgType::Custom:
            break;
    }
    return QMessageBox::NoIcon;
}

QPushButton* AddButton(QMessageBox& box, ui::ModalResult result)
{
    for (const auto& [mr, standard] : kButtons)
        if (mr == result) return box.addButton(standard);
    // "All" has no standard button of its own, nor a text in Qt's translation.
    return box.addButton(QStringLiteral("&Todos"), QMessageBox::AcceptRole);
}

bool Has(const ui::MessageBoxRequest& request, ui::ModalResult result)
{
    return std::find(request.buttons.begin(), request.buttons.end(), result) != request.buttons.end();
}

// Icons and type names from the file's name only. Qt's own provider reads each file it lists to
// guess its type; on Linux the close of that read releases every lock the process holds on the
// file, so a dialog showing the folder of the open database would drop SQLite's locks on it.
class IconsByName final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir()) return QFileIconProvider::icon(QFileIconProvider::Folder);
        const QMimeType type = Type(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(),
                                                                  QFileIconProvider::icon(QFileIconProvider::File)));
    }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QFileIconProvider::type(info) : Type(info).comment();
    }
    using QFileIconProvider::icon;

private:
    QMimeType Type(const QFileInfo& info) const { return types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension); }
    QMimeDatabase types_;
};

// Qt's file dialogs keep their last folder, history and side bar in the user's QtProject.conf,
// shared by every Qt program of the desktop. Ours keep them in a folder of their own.
void KeepDialogStateApart()
{
    static const bool kept = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vorda";
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
        return true;
    }();
    (void)kept;
}

// Where a file dialog opens: the folder it is given when that exists, else the user's home.
QString StartFolder(const ui::FileDialogRequest& request)
{
    const QString given = ToQt(request.initialDir);
    if (!given.isEmpty() && QFileInfo(given).isDir()) return QDir(given).absolutePath();
    return QDir::homePath();
}

// Room that a window manager's frame takes beside a title: the window's icon and its buttons.
constexpr int kFrameRoom = 120;

// A box is at least as wide as its whole title in the frame ("Informação — vorda-host", in the
// bold the frames use): one of a short text would be narrower, and its title cut short.
void KeepTitleWhole(QMessageBox& box)
{
    QString title = box.windowTitle();
    const QString program = QApplication::applicationDisplayName();
    if (!program.isEmpty() && title != program) title += QStringLiteral(" — ") + program;
    QFont bold = box.font();
    bold.setBold(true);
    const int wide = QFontMetrics(bold).horizontalAdvance(title) + kFrameRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// A file dialog opens wide enough for its columns' Portuguese headings and texts ("Data de
// modificação", "640 bytes"), within the screen's free area.
constexpr QSize kFileDialogSize{880, 500};
// Room in a heading beside its text: the margins and the sort arrow.
constexpr int kHeadingRoom = 32;

// Each column of the file list at least as wide as its heading (Qt's are 100 pixels, or as the
// dialog last left them, and "Data de modificação" is wider), the size column as "1000 bytes" and
// the type column as a text file's type, "Documento de texto".
void WidenFileColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !list->header() || !list->header()->model()) return;
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = header->model()->headerData(column, Qt::Horizontal).toString();
        int wide = header->fontMetrics().horizontalAdvance(heading) + kHeadingRoom;
        const QString sample = column == 1   ? QStringLiteral("1000 bytes")
                               : column == 2 ? QStringLiteral("Documento de texto")
                                             : QString();
        if (!sample.isEmpty()) wide = std::max(wide, list->fontMetrics().horizontalAdvance(sample) + 16);
        if (header->sectionSize(column) < wide) header->resizeSection(column, wide);
    }
}

}  // namespace

ui::ModalResult RunMessageBox(const ui::MessageBoxRequest& request, QWidget* parent)
{
    const QString caption = request.caption.empty() ? QApplication::applicationDisplayName() : ToQt(request.caption);
    QMessageBox box(IconOf(request.kind), caption, ToQt(request.text), QMessageBox::NoButton, parent);
    box.setObjectName(kMessageBoxName);
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, ui::ModalResult> results;
    std::vector<ui::ModalResult> buttons =
        request.buttons.empty() ? std::vector<ui::ModalResult>{ui::mrOk} : request.buttons;
    for (ui::ModalResult result : buttons) {
        QPushButton* button = AddButton(box, result);
        button->setObjectName(ToQt(ui::ModalResultName(result)));
        results[button] = result;
        if (result == request.defaultButton) box.setDefaultButton(button);
    }
    ui::ModalResult escape = Has(request, ui::mrCancel) ? ui::mrCancel : Has(request, ui::mrNo) ? ui::mrNo : ui::mrNone;
    for (const auto& [button, result] : results)
        if (result == escape) box.setEscapeButton(button);
    KeepTitleWhole(box);
    box.exec();
    const auto pressed = results.find(box.clickedButton());
    if (pressed != results.end()) return pressed->second;
    return escape != ui::mrNone ? escape : buttons.front();
}

QStringList NameFilters(std::string_view filter)
{
    QStringList out;
    const QStringList parts = ToQt(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << parts[i] + " (" + patterns + ")";
    }
    return out;
}

std::optional<std::string> RunFileDialog(const ui::FileDialogRequest& request, QWidget* parent)
{
    KeepDialogStateApart();
    const QString start = StartFolder(request);
    QFileDialog dialog(parent, ToQt(request.title), start);
    dialog.setObjectName(kFileDialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    IconsByName icons;
    dialog.setIconProvider(&icons);
    // The dialog's remembered folder never wins over the one it is given.
    dialog.setDirectory(start);
    const bool save = request.kind == ui::FileDialogRequest::Kind::Save;
    const bool folder = request.kind == ui::FileDialogRequest::Kind::Folder;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (folder) {
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // The dialog's "create folder" button is there only when the chooser offers it.
        dialog.setOption(QFileDialog::ReadOnly, !request.createFolder);
    }
    if (const QStringList filters = NameFilters(request.filter); !filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(ToQt(request.defaultExt).remove(0, request.defaultExt[0] == '.' ? 1 : 0));
    if (!request.fileName.empty() && !folder) dialog.selectFile(ToQt(request.fileName));
    QSize size = dialog.sizeHint().expandedTo(kFileDialogSize);
    if (const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
    WidenFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQt(dialog.selectedFiles().front());
}

}  // namespace vorda::gui
