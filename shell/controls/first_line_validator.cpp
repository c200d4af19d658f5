#include "shell/controls/first_line_validator.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:   // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& position) const
{
    const auto lineBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (lineBreak == input.cend())
        return Acceptable;
    // The field held no line break before, so the break came with the text just inserted,
    // which ends at the caret; what followed the caret stays.
    const int cut = static_cast<int>(lineBreak - input.cbegin());
    const int insertedEnd = position > cut ? position : static_cast<int>(input.size());
    input.remove(cut, insertedEnd - cut);
    position = cut;
    return Acceptable;
}
