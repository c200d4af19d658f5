// The fixture of the window suites: the application prepared as the program prepares it, and
// before each test a fresh main window, shown and active as the user meets it. A guard
// watches throughout: a notice or error box that no ModalDialogAnswerer announced fails the
// test at once and is closed, so that no test hangs on it.
#pragma once

#include "modal_dialog_answerer.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/support/form_controls.h"
#include "tests/support/pasting.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QtTest>

#include <memory>

// Watches by the dialogs' show events, with no timer of its own: idle windows stay idle.
class UnannouncedDialogGuard : public QObject {
public:
    UnannouncedDialogGuard() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal() ||
            ModalDialogAnswerer::watching())
            return false;
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            text = box->text();
        else
            for (QLabel* label : dialog->findChildren<QLabel*>())
                text += label->text();
        QTest::qFail(
            qPrintable(
                QStringLiteral("a dialog no test announced came up: \"%1\"").arg(text.left(200))),
            __FILE__, __LINE__);
        // Closed once its own event loop runs, so that the test goes on at once.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

class WindowTest : public QObject {
    Q_OBJECT

protected:
    static void prepare() { prepareApplication(*qobject_cast<QApplication*>(qApp)); }
    // A fresh window in m_form, shown and made active; on Wayland only shown, since a
    // compositor without a seat activates nothing. Whether it came up.
    [[nodiscard]] bool openWindow()
    {
        m_guard = std::make_unique<UnannouncedDialogGuard>();
        m_form = std::make_unique<TForm1>();
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            m_form->show();
            return QTest::qWaitForWindowExposed(m_form.get());
        }
        return showActive(*m_form);
    }
    void closeWindow()
    {
        m_form.reset();
        m_guard.reset();
    }
    // Types the consumption and the area into their fields, and picks the first tariff,
    // "2238", by the keyboard where asked.
    void typeEntries(const QString& consumption, const QString& area, bool pickFirstTariff)
    {
        QTest::keyClicks(edit(*m_form, "edt1"), consumption);
        QTest::keyClicks(edit(*m_form, "edt2"), area);
        if (pickFirstTariff) {
            auto* tariff = control<QComboBox>(*m_form, "cbb2");
            tariff->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tariff, Qt::Key_Down); // from no item to the first, "2238"
            QCOMPARE(tariff->currentText(), QString("2238"));
        }
    }

    std::unique_ptr<TForm1> m_form;

private Q_SLOTS:
    // A suite with a set-up of its own declares these slots itself, with prepare(),
    // openWindow() and closeWindow().
    void initTestCase() { prepare(); }
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

private:
    std::unique_ptr<UnannouncedDialogGuard> m_guard;
};
