#pragma once

#include "access/ScreenReaderOutput.h"
#include "access/SoundCues.h"
#include "help/ExternalPrograms.h"
#include "platform/SystemBeep.h"
#include "platform/WavePlayer.h"

#include <QStringList>

// What the windows said to the screen reader beyond the controls.
class RecordingScreenReader : public ScreenReaderOutput
{
public:
    struct Said
    {
        QString text;
        bool interrupt;
        bool operator==(const Said &o) const { return text == o.text && interrupt == o.interrupt; }
    };
    QList<Said> said;

    void Output(const QString &text, bool Interrupt) override { said.append({text, Interrupt}); }
};

// The programs the windows would have started, nothing started for real.
class RecordingExternalPrograms : public ExternalPrograms
{
public:
    struct Opened
    {
        WindowId window;
        QString file, parameters;
        int showMode;
        QString verb, folder;
    };
    QList<Opened> opened;
    QStringList textFiles;

    void ShellOpen(WindowId window, const QString &file, const QString &parameters, int showMode,
                   const QString &verb, const QString &folder) override
    {
        opened.append({window, file, parameters, showMode, verb, folder});
    }
    bool OpenTextFile(const QString &path) override
    {
        textFiles.append(path);
        return true;
    }
};

// The window's cues, none of which sounds: the folder they are looked for in
// holds no cue file. The beeps are counted.
class SilentCues : public WavePlayer, public SystemBeep, public SoundCues
{
public:
    SilentCues()
        : SoundCues(
            *this, *this, QStringLiteral("/nonexistent"), [] { return true; },
            [](int, const std::function<bool()> &) {})
    {}
    WaveOpenResult Open(const std::u16string &, std::u16string &) override
    {
        return WaveOpenResult::NoDevice;
    }
    void Play() override {}
    bool Playing() const override { return false; }
    int LengthMs() const override { return 0; }
    void Beep() override { ++beeps; }
    int beeps = 0;
};
