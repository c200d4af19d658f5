// A window for the logic tests: holds the control texts and records what the logic did.
#pragma once

#include "logic/calculator_window.h"

#include <map>
#include <string>
#include <vector>

class FakeWindow : public CalculatorWindow {
public:
    std::map<Control, std::string> texts;
    std::string separator = ",";
    std::string monthCaption;
    LabelColour monthColour = LabelColour::windowText;
    std::vector<std::string> notices;
    std::vector<Control> focusMoves;
    // Every action in order, e.g. "edt3=0,5" or "notice:Повторить"; nothing while recording
    // is off, as in a benchmark's loop.
    std::vector<std::string> log;
    bool recording = true;

    std::string text(Control control) const override
    {
        const auto it = texts.find(control);
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(Control control, std::string_view text) override
    {
        texts[control].assign(text); // in place: a benchmark reuses the same strings
        if (recording)
            log.push_back(name(control) + "=" + std::string(text));
    }
    void setMonthLabel(std::string_view caption, LabelColour colour) override
    {
        monthCaption = std::string(caption);
        monthColour = colour;
        if (recording)
            log.push_back("label=" + monthCaption);
    }
    void moveFocus(Control control) override
    {
        focusMoves.push_back(control);
        if (recording)
            log.push_back("focus:" + name(control));
    }
    void ShowNotice(std::string_view text) override
    {
        notices.emplace_back(text);
        if (recording)
            log.push_back("notice:" + std::string(text));
    }
    std::string decimalSeparator() const override { return separator; }

    static std::string name(Control control)
    {
        static const std::map<Control, std::string> names = {
            {Control::edt1, "edt1"}, {Control::edt2, "edt2"}, {Control::edt3, "edt3"},
            {Control::edt4, "edt4"}, {Control::edt5, "edt5"}, {Control::btn1, "btn1"},
            {Control::cbb1, "cbb1"}, {Control::cbb2, "cbb2"}};
        return names.at(control);
    }
};
