#include "access/BrailleKeyboard.h"

#include <QChar>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// The dot keys by their PC set-1 scan codes: the home row, F D S for dots 1
// to 3, J K L for 4 to 6, A for 7 and the key right of L for 8. G and H
// between them are no dot keys.
struct DotKey
{
    std::uint32_t scanCode;
    int bit;
};
constexpr DotKey dotKeys[] = {{33, 1},  {32, 2},  {31, 4},  {36, 8},
                              {37, 16}, {38, 32}, {30, 64}, {39, 128}};

} // namespace

BrailleKeyboard::BrailleKeyboard(BrailleKeyboardWindow &window, KeyboardHooks &platform)
    : KeyHook(platform)
    , m_window(window)
    , m_platform(platform)
{
    KeyHook.OnPreExecute = [this](TCustomHook &Hook, THookMsg &Hookmsg) {
        KeyHookPreExecute(Hook, Hookmsg);
    };
}

bool BrailleKeyboard::BrailleKeyboardS() const
{
    return m_window.BrailleKeyboardChecked();
}

void BrailleKeyboard::setBrailleKeyboardS(bool V)
{
    m_window.SetBrailleKeyboardChecked(V);
    setHookS(V);
}

void BrailleKeyboard::setHookS(bool V)
{
    if (V && !BrailleKeyboardS())
        return;
    FHookS = V;
    KeyHook.setActive(V);
}

void BrailleKeyboard::HookOnAgain()
{
    try {
        setHookS(BrailleKeyboardS());
    } catch (const std::exception &) {
        // See the declaration: the keyboard simply works as usual.
    }
}

int BrailleKeyboard::BraillePunkt(const KeyRecord &record) const
{
    if (record.flags & ExtendedKeyFlag)
        return 0;
    if (m_platform.HeldModifiers() != 0)
        return 0;
    const auto key = std::find_if(std::begin(dotKeys), std::end(dotKeys),
                                  [&](const DotKey &k) { return k.scanCode == record.scanCode; });
    return key != std::end(dotKeys) ? key->bit : 0;
}

void BrailleKeyboard::KeyHookPreExecute(TCustomHook &, THookMsg &Hookmsg)
{
    Hookmsg.Result = 0;
    if (Hookmsg.Code != HookActionCode || !KeyHook.HookStruct() || !m_window.ChordsReachAnswer())
        return;
    const int bit = BraillePunkt(*KeyHook.HookStruct());
    if (bit == 0) {
        // Any other key drops a chord half typed and works as usual.
        Keys = 0;
        TempKeys = 0;
        return;
    }
    if (Hookmsg.WParam == KeyDownMessage) {
        // A held key repeats its key-down; that changes nothing.
        Keys |= bit;
        TempKeys |= bit;
    } else if (Hookmsg.WParam == KeyUpMessage) {
        TempKeys &= ~bit;
        if (TempKeys == 0) {
            const auto code = char16_t(BrlTab.BrailleZeichen(BraillePunkteText(Keys)) & 0xFFFF);
            Keys = 0;
            // Half of a surrogate pair is no character: it would go into
            // the answer, and into a saved file, as a broken one.
            m_window.BrailleZeichenEinfuegen(QChar::isSurrogate(code) ? u'\0' : code);
        }
    }
    Hookmsg.Result = 1;
}

void BrailleKeyboard::ApplicationActivated()
{
    // A modal window keeps the hook off until it closes.
    if (!m_modalOpen)
        HookOnAgain();
}

void BrailleKeyboard::ApplicationDeactivated()
{
    setHookS(false);
}

void BrailleKeyboard::ModalWindowsOpen(bool open)
{
    m_modalOpen = open;
    if (open)
        setHookS(false);
    else
        HookOnAgain();
}

void BrailleKeyboard::MenuOpened()
{
    setHookS(false);
}

void BrailleKeyboard::MenuClosed()
{
    HookOnAgain();
}
