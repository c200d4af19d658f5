/*
 * Turns colours into luminances and those into a contrast ratio, then holds three pairs of text
 * and ground to the threshold. The first pair that falls short settles the answer.
 */
#include "shell/readable_colours.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB curve, which is straight up to 0.04045 and a power above it.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool readsWellOn(const QPalette& labels, const QPalette& fields, const QPalette& buttons,
                 const QColor& background)
{
    const auto readable = [](const QColor& text, const QColor& ground) {
        return contrastRatio(text, ground) >= kReadableContrast;
    };
    // The disabled group is left out, so faint disabled texts do not fail a palette.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        if (!readable(labels.color(group, QPalette::WindowText), background) ||
            !readable(fields.color(group, QPalette::Text), fields.color(group, QPalette::Base)) ||
            !readable(buttons.color(group, QPalette::ButtonText),
                      buttons.color(group, QPalette::Button)))
            return false;
    return true;
}
