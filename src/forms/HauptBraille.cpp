// The braille keyboard in the main window: its menu item, where its chords
// go and what switches its hook. The rules are BrailleKeyboard's.

#include "forms/Haupt.h"

#include "forms/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

void TForm1::BrailleTabelleLaden()
{
    FBraille.BrlTab.Load(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("Brailletastatur.tab")));
}

void TForm1::MenuDateiBrailletastaturClick()
{
    setBrailleKeyboardS(!BrailleKeyboardS());
}

bool TForm1::BrailleKeyboardChecked() const
{
    return MenuDateiBrailletastatur->isChecked();
}

void TForm1::SetBrailleKeyboardChecked(bool checked)
{
    MenuDateiBrailletastatur->setChecked(checked);
}

bool TForm1::ChordsReachAnswer() const
{
    const QWidget *focused = focusWidget();
    return (focused == Edit1 || focused == Edit2 || focused == RichEdit1) && !Edit2->isReadOnly()
        && QApplication::activeWindow() == this;
}

void TForm1::BrailleZeichenEinfuegen(char16_t character)
{
    const bool entering = focusWidget() != Edit2;
    if (entering) {
        Edit2->setFocus(Qt::OtherFocusReason);
        // Entered from elsewhere, the caret goes to the end at once, so the
        // character lands there.
        Edit1Enter();
    }
    const QString text = character ? QString(QChar(character)) : QString();
    Edit2->insert(text);
    // The learner hears what went in, once. Entering the field, the screen
    // reader reads it whole, the new character with it; said again, it
    // would be heard twice. A blank alone would be heard as nothing.
    if (text.isEmpty())
        Announce(QStringLiteral("Kein Zeichen"));
    else if (!entering)
        Announce(QChar(character).isSpace() ? QStringLiteral("Leerzeichen") : text);
}

void TForm1::connectBrailleHookSwitches()
{
    m_dialogs.OnModalWindows = [this](bool open) { FBraille.ModalWindowsOpen(open); };
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    FBraille.ApplicationActivated();
                else
                    FBraille.ApplicationDeactivated();
            });
    // A menu stands for the window system's notice that a menu opened or
    // closed: while the learner moves through the menus the keys are theirs.
    for (QMenu *menu : {MenuDatei, MenuAkt, MenuEinst, MenuHilfe}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { FBraille.MenuOpened(); });
        connect(menu, &QMenu::aboutToHide, this, [this] { FBraille.MenuClosed(); });
    }
}
