// The calculator's only window, Form1, and the handlers behind its controls.
//
// How an action flows:
//   btn1 clicked  -> btn1Click -> runHandler -> calculatePayment(*this, m_results)
//                 -> text()/setText()/ShowNotice() below; a failure -> ShowError
//                 -> the three results written: m_announcement tells screen readers of them
//   btn2 clicked  -> btn2Click -> close(), as the close box and Alt+F4 do
//                 -> the last window is closed, so the event loop ends with 0
//   a character typed into edt1/edt2 -> EntryEdit -> edt1KeyPress/edt2KeyPress
//                 -> entryKeyPress: discard it, or on Enter moveFocus()/ShowNotice()
//   Enter or Space on a focused button -> ActionButton -> clicked, as above
//   cbb1 changed (SelectorComboBox) -> cbb1Change -> runHandler -> selectMonth(*this)
//                 -> setText()/setMonthLabel(); a text that is no number -> ShowError
//                 -> a month's name in the label: m_announcement tells screen readers of it
//   shown, or the screen's scale or work area changed -> fitToScreen/refit
//                 -> m_design laid out at the scale that fits -> placeFrameOnScreen
// The logic sees the window only through CalculatorWindow; texts cross as UTF-8.
#pragma once

#include "logic/calculator_window.h"
#include "logic/payment_calculation.h"
#include "shell/design_scaling.h"

#include <QHash>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <string>

class Announcement;
class QScreen;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget, public CalculatorWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    std::string text(Control control) const override;
    void setText(Control control, std::string_view text) override;
    void setMonthLabel(std::string_view caption, LabelColour colour) override;
    void moveFocus(Control control) override;
    void ShowNotice(std::string_view text) override;
    std::string decimalSeparator() const override { return m_decimalSeparator; }

    void btn1Click();
    void btn2Click();
    void edt1KeyPress(int& key);
    void edt2KeyPress(int& key);
    void cbb1Change();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QWidget* widget(Control control) const;
    // The design's sky blue over the desktop's colours while the texts read well on it,
    // else over the classic scheme's; under Windows' high contrast, the user's colours alone.
    void takeReadableColours();
    // The colours the design gives the control of its own, unless high contrast is on.
    void takeOwnColours(QWidget* control);
    // Undoes a maximised or fullscreen state: back to the design's size at its place.
    void keepDesignedSize();
    // Lays the design out at the largest scale up to the screen's own that fits the screen's
    // work area (fittingFactor), and puts the frame at corner, in screen pixels, moved the
    // least into the work area where it does not fit there.
    void fitToScreen(const QPoint& corner);
    // The layout alone, where the scale that fits has changed.
    void layOutToFit();
    // fittingDesignFactor for this window on its screen now.
    double fittingFactor();
    // Follows the scale and the work area of the screen the window is on.
    void followScreen(QScreen* screen);
    // Once the news of a change are all in: where the layout that fits or the scale is another
    // than the window's, the design is laid out anew and the frame stays where it is, moved
    // the least into the work area (refit).
    void refitSoon();
    void refit();

    std::unique_ptr<Ui::TForm1> ui;
    StoredResults m_results;
    std::string m_decimalSeparator;
    QPalette m_designColours;  // the sky blue alone; every other colour is the desktop's
    // The controls' own: the heading's teal, the tariff's red note and prompt, the month's.
    QHash<QWidget*, QPalette> m_ownColours;
    bool m_highContrast = false; // the window is in the colours of Windows' high contrast
    DesignLayout m_design;       // the form as it was made, for every layout
    int m_textHeight = 0;        // of the Tahoma found (windowFontTextHeight)
    double m_layoutFactor = 1;   // of the design's lengths as laid out, in Qt's pixels
    double m_placedRatio = 0;    // the screen's scale at the frame's last placing; 0 before
    QSize m_designedSize;        // of the client area, as laid out; fixed
    QMetaObject::Connection m_scaleChange;    // of the screen followed
    QMetaObject::Connection m_workAreaChange; // of the screen followed
    Announcement* m_announcement;             // what screen readers are told beyond what they find
    bool m_totalWritten = false;              // by the calculation under way
    bool m_frameUnknown = false; // when the window was placed, to place it again once known
    bool m_refitPending = false; // a refit is queued
};
