// Answers the modal dialog that an action opens, and records what the user saw in it.
// A test never hangs on a dialog: one that is still up after the answer is closed by force.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

struct SeenDialog {
    QString objectName;
    QString title;
    QString text;
    QSize textSize; // of the notice's text
    bool hasIcon = false;
    QStringList buttons;
    bool appModal = false;
    QAccessible::Role role = QAccessible::NoRole;
};

class ModalDialogAnswerer {
public:
    using Answer = std::function<void(QDialog*)>;

    // Watches from now on; the first modal dialog that appears is answered with `answer`.
    explicit ModalDialogAnswerer(Answer answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    const std::optional<SeenDialog>& seen() const { return m_seen; }
    int count() const { return m_count; }

    static Answer pressKey(Qt::Key key)
    {
        return [key](QDialog* dialog) {
            QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, key);
        };
    }
    static Answer clickOk()
    {
        return [](QDialog* dialog) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text().remove('&') == "OK")
                    QTest::mouseClick(button, Qt::LeftButton);
        };
    }
    static Answer closeBox()
    {
        return [](QDialog* dialog) { dialog->close(); };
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
        m_answer(dialog);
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
    QTimer m_timer;
    std::optional<SeenDialog> m_seen;
    QPointer<QDialog> m_answered;
    int m_ticksSinceAnswer = 0;
    int m_count = 0;
};
