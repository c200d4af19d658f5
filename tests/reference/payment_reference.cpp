// What the calculator shows for three entries, by the exact model: for each line
// "CONSUMPTION<TAB>AREA<TAB>TARIFF" read from standard input (UTF-8, the decimal comma), one
// line written at once: the texts of edt3, edt4 and edt5 as far as the calculation got,
// separated by tabs, then "notice: TEXT" or "error: MESSAGE" where it stopped.
//   "208,14\t54,9\t2238" -> "0,0291954216461875\t1,60282864837569\t3587,1305150648"
//   "\t54,9\t2238"       -> "notice: Не введены Гигакалории за месяц! Повторить."
//   "208,14\t54,9\tx"    -> "0,0291954216461875\t1,60282864837569\terror: 'x' is not a valid floating point value"
// The random-input check asks it while it runs (tests/e2e/monkey.py), so it answers each line
// as it comes.
#include "exact_reference.h"

#include <iostream>
#include <string>
#include <vector>

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') // from a Windows pipe
            line.pop_back();
        std::vector<std::string> entries;
        std::string::size_type start = 0;
        for (std::string::size_type tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1)
            entries.push_back(line.substr(start, tab - start));
        entries.push_back(line.substr(start));
        if (entries.size() != 3) {
            std::cerr << "payment_reference: a line holds three entries, tab-separated\n";
            return 2;
        }
        const exact::CalculationResult result =
            exact::calculate(entries[0], entries[1], entries[2], ",");
        std::string shown;
        for (const std::string& field : result.fields)
            shown += (shown.empty() ? "" : "\t") + field;
        const auto stop = [&](const std::string& what) {
            shown += (shown.empty() ? "" : "\t") + what;
        };
        for (const std::string& notice : result.notices)
            stop("notice: " + notice);
        if (!result.failure.empty())
            stop("error: " + result.failure);
        std::cout << shown << std::endl; // flushed: the asker waits for it
    }
}
