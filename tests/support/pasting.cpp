#include "tests/support/pasting.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include <memory>

QAction* pasteAction(const QMenu& menu)
{
    const QString shortcut =
        '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions())
        if (action->text().endsWith(shortcut))
            return action;
    return nullptr;
}

bool pasteFromMenu(QLineEdit& field)
{
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QAction* paste = pasteAction(*menu);
    if (!paste)
        return false;
    paste->trigger();
    return true;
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
