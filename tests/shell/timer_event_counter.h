// Counting the timed work a window does while it waits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <chrono>

// Counts the timer events that reach any object of the program while it waits for `span`.
class TimerEventCounter final : public QObject {
public:
    int over(std::chrono::milliseconds span, QObject* only = nullptr)
    {
        m_only = only;
        m_count = 0;
        qApp->installEventFilter(this);
        QTest::qWait(int(span.count()));
        qApp->removeEventFilter(this);
        return m_count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A field's caret runs on a timer of the field's own text control, a child object.
        if (event->type() == QEvent::Timer &&
            (!m_only || watched == m_only || watched->parent() == m_only))
            ++m_count;
        return false;
    }

private:
    QObject* m_only = nullptr;
    int m_count = 0;
};
