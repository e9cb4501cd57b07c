#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Screen.h"

class QWidget;

// The model's message boxes and file dialogs as Qt's own.
namespace vorda::gui {

// The object names under which the boxes and dialogs appear (for whoever looks for them).
inline constexpr const char* kMessageBoxName = "vorda_message_box";
inline constexpr const char* kFileDialogName = "vorda_file_dialog";

// A Qt message box with the request's caption, text, icon and buttons (in the request's order),
// its default button and Esc on Cancel or No when there is one. Returns the pressed button's
// modal result; a box closed without a button answers its Esc button, else its first.
ui::ModalResult RunMessageBox(const ui::MessageBoxRequest& request, QWidget* parent);

// Qt's (non-native) open or save dialog for the request; nothing when cancelled.
std::optional<std::string> RunFileDialog(const ui::FileDialogRequest& request, QWidget* parent);

// The host's filter text ("Excel|*.xls;*.xlsx|Todos|*.*") as Qt's name filters
// ("Excel (*.xls *.xlsx)", "Todos (*.*)").
QStringList NameFilters(std::string_view filter);

}  // namespace vorda::gui
