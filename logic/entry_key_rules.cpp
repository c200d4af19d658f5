/*
 * Filters typed keys for the entry fields, then lets an admitted Enter either move the focus or
 * raise a notice.
 */
#include "logic/entry_key_rules.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

Control nextInChain(Control field)
{
    return field == Control::edt1 ? Control::edt2 : Control::btn1;
}

} // namespace

bool entryFieldAdmits(int key)
{
    return key == kBackspace || key == kEnter || key == ',' || (key >= '0' && key <= '9');
}

void entryKeyPress(CalculatorWindow& window, Control field, int& key)
{
    if (!entryFieldAdmits(key)) {
        key = 0;
        return;
    }
    if (key != kEnter)
        return;
    // Only emptiness is tested, not whether the text is a number: a lone comma still moves the
    // focus on.
    if (window.text(field).empty())
        window.ShowNotice("значение ячейки не должно быть пустым!");
    else
        window.moveFocus(nextInChain(field));
}
