/*
 * Copies a model popup menu into a temporary QMenu and runs it until the user chooses or dismisses
 * it. OnPopup goes first through `act`, so the copy shows whatever the handler changed. A chosen
 * action clicks its model item, again through `act`; the actions hold bare item pointers, so the
 * items must live until the menu closes.
 */
#include "host/gui/PopupMenus.h"

#include <QMenu>
#include <QPointer>

#include "host/gui/QtConvert.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui {
namespace {

using Act = std::function<void(const std::function<void()>&)>;

void AddItems(QMenu& qmenu, const ui::MenuItemList& items, const Act& act)
{
    for (ui::MenuItem* item : items.Items()) {
        if (!item->Visible()) continue;
        if (item->Caption() == "-") {
            qmenu.addSeparator();
            continue;
        }
        QString text = ToQt(item->Caption());
        // Qt draws what follows a tab in the shortcut column and binds no key to it.
        if (const QString keys = ShortCutLabel(item->GetShortCut()); !keys.isEmpty()) text += '\t' + keys;
        if (item->Count() > 0) {
            QMenu* sub = qmenu.addMenu(text);
            sub->setEnabled(item->Enabled());
            AddItems(*sub, *item, act);
            continue;
        }
        QAction* action = qmenu.addAction(text);
        action->setObjectName(ToQt(item->Name()));
        action->setEnabled(item->Enabled());
        // Only a checked item is made checkable, and that comes first because Qt ignores
        // setChecked on an action that is not.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        action->setToolTip(ToQt(item->Hint()));
        QObject::connect(action, &QAction::triggered, action,
                         [item, act] { act([item] { ui::input::Click(*item); }); });
    }
}

}  // namespace

void ShowPopupMenu(ui::PopupMenu& menu, QPoint where, const Act& act)
{
    if (menu.OnPopup) act([&menu] { ui::TheScreen().Deliver(menu, [&menu] { menu.OnPopup(&menu); }); });
    QMenu qmenu;
    qmenu.setObjectName(ToQt(menu.Name()));
    AddItems(qmenu, menu, act);
    if (!qmenu.isEmpty()) qmenu.exec(where);
}

}  // namespace vorda::gui
