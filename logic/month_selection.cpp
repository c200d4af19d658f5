#include "logic/month_selection.h"

#include "logic/parse_integer.h"

void selectMonth(CalculatorWindow& window)
{
    window.setMonthLabel(monthPrompt, LabelColour::windowText);
    for (const Control field :
         {Control::edt1, Control::edt2, Control::edt3, Control::edt4, Control::edt5})
        window.setText(field, "");

    // A text that is no number ends the selection here, with the fields already empty.
    const std::int32_t number = ParseInteger(window.text(Control::cbb1));
    for (const Month& month : monthTable) {
        if (month.number == number) {
            window.setText(Control::edt1, month.consumption);
            window.setMonthLabel(month.name, month.colour);
            return;
        }
    }
}
