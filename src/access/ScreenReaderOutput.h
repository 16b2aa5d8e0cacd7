#pragma once

#include <QString>

class TTolkSRD;

// What the windows say to the learner's screen reader beyond what it reads
// by itself (a field's name when the focus enters a group). The composition
// hands in the front end that reaches the running screen reader.
class ScreenReaderOutput
{
public:
    virtual ~ScreenReaderOutput() = default;
    // Speaks text (and shows it on the braille display); Interrupt cuts off
    // what is being said.
    virtual void Output(const QString &text, bool Interrupt) = 0;
};

// The windows' way to the program's front end, which knows no Qt.
class TolkOutput final : public ScreenReaderOutput
{
public:
    explicit TolkOutput(TTolkSRD &tolk)
        : m_tolk(tolk)
    {}
    void Output(const QString &text, bool Interrupt) override;

private:
    TTolkSRD &m_tolk;
};
