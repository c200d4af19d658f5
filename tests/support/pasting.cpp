/*
 * Goes through the context menu rather than calling paste(): pasteInto fills the clipboard and
 * selects everything, then pasteFromMenu builds the menu, finds its Paste and triggers it.
 */
#include "tests/support/pasting.h"

#include "shell/controls/entry_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

#include <memory>

QAction* pasteAction(const QMenu& menu)
{
    // Qt's own words for it, in the language of the texts installed; any shortcut follows a tab.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section('\t', 0, 0) == paste)
            return action;
    return nullptr;
}

std::unique_ptr<QMenu> contextMenu(QLineEdit& field)
{
    if (auto* entry = qobject_cast<EntryEdit*>(&field))
        return std::unique_ptr<QMenu>(entry->createContextMenu());
    return std::unique_ptr<QMenu>(field.createStandardContextMenu());
}

bool pasteFromMenu(QLineEdit& field)
{
    const std::unique_ptr<QMenu> menu = contextMenu(field);
    QAction* paste = pasteAction(*menu);
    if (!paste)
        return false;
    paste->trigger();
    return true;
}

bool pasteInto(QLineEdit& field, const QString& text)
{
    // Comes first because Qt's standard menu enables Paste only if the clipboard has text when the
    // menu is built.
    QApplication::clipboard()->setText(text);
    field.selectAll();
    return pasteFromMenu(field);
}

QString pastedDocument()
{
    const QString line = "Показания счётчика за январь: 208,14 Гкал; площадь 54,9 м²; ";
    // Rounded down, 1048576 / 60 is 17476; one copy more gives 1048620 characters, cut to exactly
    // 1048576.
    return line.repeated(1024 * 1024 / line.size() + 1).left(1024 * 1024);
}
