#include "tests/support/pasting.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

QAction* pasteAction(const QMenu& menu)
{
    // Qt's own words for it, in the language of the texts installed; any shortcut follows a tab.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section('\t', 0, 0) == paste)
            return action;
    return nullptr;
}

QMenu* openContextMenu(QLineEdit& field)
{
    const QPoint inside = field.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, field.mapToGlobal(inside));
    QApplication::sendEvent(&field, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool pasteFromMenu(QLineEdit& field)
{
    QMenu* menu = openContextMenu(field);
    if (!menu)
        return false;
    QAction* paste = pasteAction(*menu);
    if (paste)
        paste->trigger();
    menu->close();
    return paste != nullptr;
}

bool pasteInto(QLineEdit& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field.selectAll();
    return pasteFromMenu(field);
}

QString pastedDocument()
{
    const QString line = "Показания счётчика за январь: 208,14 Гкал; площадь 54,9 м²; ";
    return line.repeated(1024 * 1024 / line.size() + 1).left(1024 * 1024);
}
