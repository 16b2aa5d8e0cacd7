#pragma once

#include "access/BrailleTable.h"
#include "access/Hooks.h"

#include <cstdint>

// What the braille keyboard needs of the main window.
class BrailleKeyboardWindow
{
public:
    // The check mark of the menu item "Braille&tastatur": the mode itself.
    virtual bool BrailleKeyboardChecked() const = 0;
    virtual void SetBrailleKeyboardChecked(bool checked) = 0;
    // Chords are typed: the focus is on the question, the answer or the log,
    // the answer field is writable and the main window is the active one.
    virtual bool ChordsReachAnswer() const = 0;
    // Gives the answer field the focus and puts the character at its caret
    // in place of its selection; 0 puts nothing there and only removes the
    // selection.
    virtual void BrailleZeichenEinfuegen(char16_t character) = 0;

protected:
    ~BrailleKeyboardWindow() = default;
};

// Braille chords on the ordinary keyboard: eight keys of the home row are the
// eight dots, the dots pressed together form a chord, and when the last of
// them goes up the chord's character from the table goes into the answer.
// The keys are taken by a low-level keyboard hook, which is on only while the
// mode is on, the program is active and no modal window or menu is open.
class BrailleKeyboard
{
public:
    BrailleKeyboard(BrailleKeyboardWindow &window, KeyboardHooks &platform);

    TLowLevelKeyboardHook KeyHook;
    BrailleTable BrlTab;
    // The dots pressed since the chord began, and those held down now; bit
    // n-1 stands for dot n.
    std::int32_t Keys = 0;
    std::int32_t TempKeys = 0;

    // The mode: the check mark, then the hook to match.
    bool BrailleKeyboardS() const;
    void setBrailleKeyboardS(bool V);
    // The hook; it goes on only while the mode is on. Switching it on throws
    // when the system refuses the hook.
    bool HookS() const { return FHookS; }
    void setHookS(bool V);

    // The dot of a key event (1 to 128), 0 for any other key: an extended
    // key, or one pressed with Alt, Shift or Ctrl, is no dot.
    int BraillePunkt(const KeyRecord &record) const;
    // The hook's handler: takes every dot key (Result 1), lets other keys go.
    void KeyHookPreExecute(TCustomHook &Hook, THookMsg &Hookmsg);

    // The events that switch the hook off, and on again to the mode.
    void ApplicationActivated();
    void ApplicationDeactivated();
    // The first modal window of the program opens, the last one closes.
    void ModalWindowsOpen(bool open);
    void MenuOpened();
    void MenuClosed();
    // The hook back on to the mode after a hook-off event. A failure here
    // goes unreported: the learner heard of it when switching the mode on,
    // and a message box would itself switch the hook on again as it closes.
    void HookOnAgain();

private:
    BrailleKeyboardWindow &m_window;
    KeyboardHooks &m_platform;
    bool FHookS = false;
    bool m_modalOpen = false;
};
