// Keeps a one-line field free of line breaks: of a pasted or dropped text with several lines,
// only the first goes in, as the single-line fields of other desktop programs do.
//   "" + pasted "54,9\n"           -> "54,9"
//   "5|9" + pasted "4,\r\n1\n2"     -> "54,9" (the caret after the comma)
//   "" + pasted "1\u2029 2"         -> "1"
#pragma once

#include <QValidator>

class FirstLineValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Never refuses a text; one with a line break loses the rest of the inserted text from it.
    State validate(QString& input, int& position) const override;
};
