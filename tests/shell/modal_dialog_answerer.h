// Announces the modal dialog that an action opens: answers it, records what the user saw in
// it, and fails the test when the answer closed it by another button than the one it meant.
// While one watches, the window fixture's guard lets dialogs be (window_test.h). A test
// never hangs on a dialog: one that is still up after the answer is closed by force.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>
#include <utility>

struct SeenDialog {
    QString objectName;
    QString title;
    QString text;
    QSize textSize; // of the notice's text
    bool hasIcon = false;
    QStringList buttons;
    bool appModal = false;
    QAccessible::Role role = QAccessible::NoRole;
    QString pressed; // the button that closed it; empty when it was closed without one
};

class ModalDialogAnswerer {
public:
    // What the answer does to the dialog, and the button that this should press (empty for
    // none), where the answer means one.
    struct Answer {
        template <typename Act> Answer(Act act) : act(std::move(act)) {}
        Answer(std::function<void(QDialog*)> act, std::function<QString(QDialog*)> presses)
            : act(std::move(act)), presses(std::move(presses))
        {
        }
        std::function<void(QDialog*)> act;
        std::function<QString(QDialog*)> presses;
    };

    // Watches from now on; every modal dialog that appears is answered with `answer`.
    explicit ModalDialogAnswerer(Answer answer)
        : m_answer(std::move(answer)), m_outer(std::exchange(watching(), this))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }
    ~ModalDialogAnswerer() { watching() = m_outer; }
    ModalDialogAnswerer(const ModalDialogAnswerer&) = delete;
    ModalDialogAnswerer& operator=(const ModalDialogAnswerer&) = delete;

    // The innermost answerer that watches now, or null.
    static ModalDialogAnswerer*& watching()
    {
        static ModalDialogAnswerer* innermost = nullptr;
        return innermost;
    }

    const std::optional<SeenDialog>& seen() const { return m_seen; }
    int count() const { return m_count; }

    // Enter presses the focused button or else the default one; Escape the message box's
    // escape button, and closes any other dialog without a button.
    static Answer pressKey(Qt::Key key)
    {
        auto act = [key](QDialog* dialog) {
            QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, key);
        };
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return {act, [](QDialog* dialog) { return enterButton(dialog); }};
        if (key == Qt::Key_Escape)
            return {act, [](QDialog* dialog) { return escapeButton(dialog); }};
        return act;
    }
    static Answer clickOk()
    {
        return {[](QDialog* dialog) {
                    for (QPushButton* button : dialog->findChildren<QPushButton*>())
                        if (button->text().remove('&') == "OK")
                            QTest::mouseClick(button, Qt::LeftButton);
                },
                [](QDialog*) { return QStringLiteral("OK"); }};
    }
    static Answer closeBox()
    {
        return {[](QDialog* dialog) { dialog->close(); },
                [](QDialog* dialog) { return escapeButton(dialog); }};
    }

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog == m_answered) {
            // Still up after its answer: the answer did not close it.
            if (++m_ticksSinceAnswer > 100)
                dialog->reject();
            return;
        }
        ++m_count;
        m_seen = describe(dialog);
        m_answered = dialog;
        m_ticksSinceAnswer = 0;
        const QString meant = m_answer.presses ? m_answer.presses(dialog) : QString();
        QString pressed;
        QList<QMetaObject::Connection> clicks;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            clicks << QObject::connect(button, &QPushButton::clicked, button, [&pressed, button] {
                pressed = button->text().remove('&');
            });
        // The answer may destroy the dialog: it is looked at only through these afterwards.
        const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(dialog);
        m_answer.act(dialog);
        if (!m_answered || !m_answered->isVisible()) {
            // A message box closed by its close box presses no button but records one.
            if (box && box->clickedButton())
                pressed = box->clickedButton()->text().remove('&');
            m_seen->pressed = pressed;
            if (m_answer.presses && pressed != meant)
                QTest::qFail(qPrintable(QStringLiteral("the answer meant to press \"%1\", but "
                                                       "\"%2\" closed the dialog")
                                            .arg(meant, pressed)),
                             __FILE__, __LINE__);
        }
        for (const QMetaObject::Connection& click : clicks)
            QObject::disconnect(click);
    }

    static QString enterButton(QDialog* dialog)
    {
        if (auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget()))
            return focused->text().remove('&');
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isDefault())
                return button->text().remove('&');
        return {};
    }
    static QString escapeButton(QDialog* dialog)
    {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return {};
        if (box->escapeButton())
            return box->escapeButton()->text().remove('&');
        const QList<QAbstractButton*> buttons = box->buttons();
        return buttons.size() == 1 ? buttons[0]->text().remove('&') : QString();
    }

    static SeenDialog describe(QDialog* dialog)
    {
        SeenDialog seen;
        seen.objectName = dialog->objectName();
        seen.title = dialog->windowTitle();
        seen.appModal = dialog->windowModality() == Qt::ApplicationModal;
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog))
            seen.role = accessible->role();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            seen.text = box->text();
            seen.hasIcon = box->icon() != QMessageBox::NoIcon;
        } else {
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    seen.text = label->text();
                    seen.textSize = label->size();
                }
                if (!label->pixmap().isNull())
                    seen.hasIcon = true;
            }
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            seen.buttons << button->text().remove('&');
        return seen;
    }

    Answer m_answer;
    ModalDialogAnswerer* m_outer;
    QTimer m_timer;
    std::optional<SeenDialog> m_seen;
    QPointer<QDialog> m_answered;
    int m_ticksSinceAnswer = 0;
    int m_count = 0;
};
