// The text caret blinks while the user is at work and stands still once they leave the
// window alone, as GNOME's caret does after its blink timeout. An idle window then does no
// timed work at all; left to itself, Qt redraws the caret of the focused field twice a
// second for as long as the program runs.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class CaretBlinking final : public QObject {
public:
    // GNOME's default for how long the caret goes on blinking after the last key or click.
    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

    // Takes over the application's caret flash time: steady until the first key press, click
    // or input-method text, then blinking at the desktop's rate until timeout has passed
    // without any. Where the desktop asks for a caret that never blinks, it never does.
    explicit CaretBlinking(QObject* parent, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~CaretBlinking() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBlinking(bool blinking);

    int m_desktopFlashTime;
    QTimer m_timeout;
};
