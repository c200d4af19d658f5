/*
 * Runs three dependent steps, each parsing a text, calculating, storing a double and showing it
 * before the next step parses its own. A step that throws therefore leaves the earlier results
 * stored and shown, and its own and the later ones as they were.
 */
#include "logic/payment_calculation.h"

#include "logic/failures.h"
#include "logic/format_general.h"
#include "logic/parse_decimal.h"

#include <cmath>

namespace {

// Rounds an extended result to the stored double; one that does not fit is an overflow.
double store(const Extended& result)
{
    // The check comes before the caller's assignment, so an overflow does not put an infinity into
    // the results.
    const double stored = result.toDouble();
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

Extended parse(const CalculatorWindow& window, const std::string& text)
{
    return ParseDecimal(text, window.decimalSeparator());
}

void show(CalculatorWindow& window, Control field, double result)
{
    window.setText(field, FormatGeneral(result, window.decimalSeparator()));
}

} // namespace

void calculatePayment(CalculatorWindow& window, StoredResults& results)
{
    // Both texts are tested before either is parsed, so a missing area is noticed before the first
    // result changes.
    const std::string consumptionText = window.text(Control::edt1);
    const std::string areaText = window.text(Control::edt2);
    if (consumptionText.empty()) {
        window.ShowNotice("Не введены Гигакалории за месяц! Повторить.");
        return;
    }
    if (areaText.empty()) {
        window.ShowNotice("Не введена площадь квартиры! Повторить.");
        return;
    }

    const Extended consumption = parse(window, consumptionText);
    results.gcalPerMetre = store(consumption / buildingArea);
    show(window, Control::edt3, results.gcalPerMetre);

    const Extended area = parse(window, areaText);
    // Uses the stored double, not the extended quotient, so its rounding carries into this
    // product.
    results.gcalPerFlat = store(area * Extended(results.gcalPerMetre));
    show(window, Control::edt4, results.gcalPerFlat);

    const Extended tariff = parse(window, window.text(Control::cbb2));
    results.totalRub = store(tariff * Extended(results.gcalPerFlat));
    show(window, Control::edt5, results.totalRub);
}
