// What the payment logic may do with the main window, and nothing more.
#pragma once

#include <string>
#include <string_view>

// The controls the logic reads, writes or moves the focus to.
enum class Control { edt1, edt2, edt3, edt4, edt5, btn1, cbb1, cbb2 };

// Colours of the month label: the user's window text colour, or a fixed one.
enum class LabelColour { windowText, blue, red };

// Texts are UTF-8. The main window implements this; tests implement it with a fake.
class CalculatorWindow {
public:
    virtual ~CalculatorWindow() = default;

    virtual std::string text(Control control) const = 0;
    // Replaces the whole text of an edit field; no key rule runs.
    virtual void setText(Control control, std::string_view text) = 0;
    // The caption and font colour of the month label, which then fits its width to it.
    virtual void setMonthLabel(std::string_view caption, LabelColour colour) = 0;
    virtual void moveFocus(Control control) = 0;
    // A modal notice with an OK button; returns once the user has closed it.
    virtual void ShowNotice(std::string_view text) = 0;
    // The current decimal separator: one character, as UTF-8.
    virtual std::string decimalSeparator() const = 0;
};
