// The main window's components as tests and the training find them: each
// by its component name, and each control and command the training names
// reaching its own widget or menu item.

#include "FormsTestMain.h"
#include "HauptFixture.h"

#include "forms/Announcement.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

// Declared as metatypes so QTest data columns and QFETCH can carry these enums.
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Command)

namespace {

// Every test in this file starts the training from this same list.
const QStringList vokabeln{QStringLiteral("Titel"), QStringLiteral("a"), QStringLiteral("b")};

// The components of the window itself by this name; the dialogs it owns
// (the colour dialog from the start) name their own controls alike.
QList<QObject *> componentsNamed(TForm1 &form, const QString &name)
{
    // Searches recursively by object name and keeps only hits with no QDialog between them and the
    // form, the hit itself included; an empty result means no own component bears the name.
    QList<QObject *> own;
    for (QObject *found : form.findChildren<QObject *>(name)) {
        bool inDialog = false;
        // Walks up until the form or a parentless object; once a dialog is seen the flag stays
        // set.
        for (QObject *up = found; up && up != &form; up = up->parent())
            inDialog = inDialog || qobject_cast<QDialog *>(up);
        if (!inDialog)
            own.append(found);
    }
    return own;
}

} // namespace

class TestHauptComponents : public QObject
{
    Q_OBJECT

private slots:
    void everyComponentCarriesItsName();
    void trainingReachesEachControl_data();
    void trainingReachesEachControl();
    void trainingSwitchesEachCommand_data();
    void trainingSwitchesEachCommand();
};

void TestHauptComponents::everyComponentCarriesItsName()
{
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // Each expected object name paired with the member the code uses for it.
    const QList<QPair<QString, QObject *>> components{
        {"Edit1", form.Edit1},
        {"Edit2", form.Edit2},
        {"RichEdit1", form.RichEdit1},
        {"StatusBar1", form.StatusBar1},
        {"StatusPanel1", form.StatusPanel1},
        {"StatusPanel2", form.StatusPanel2},
        {"Button1", form.Button1},
        {"Button2", form.Button2},
        {"Button3", form.Button3},
        {"Button4", form.Button4},
        {"Announcement", form.Ansage},
        {"MainMenu1", form.menuBar()},
        {"MenuDatei", form.MenuDatei},
        {"MenuDateiBrailletastatur", form.MenuDateiBrailletastatur},
        {"MenuDateiSpeichern", form.MenuDateiSpeichern},
        {"MenuDateiBeenden", form.MenuDateiBeenden},
        {"MenuAkt", form.MenuAkt},
        {"MenuAktPruefen", form.MenuAktPruefen},
        {"MenuAktNeu", form.MenuAktNeu},
        {"MenuAktWeiter", form.MenuAktWeiter},
        {"MenuAktFertig", form.MenuAktFertig},
        {"MenuEinst", form.MenuEinst},
        {"MenuEinstOptionen", form.MenuEinstOptionen},
        {"MenuEinstDateien", form.MenuEinstDateien},
        {"MenuEinstOrdner", form.MenuEinstOrdner},
        {"MenuEinstEigeneDateien", form.MenuEinstEigeneDateien},
        {"MenuEinstProgrammordner", form.MenuEinstProgrammordner},
        {"MenuEinstSchrift", form.MenuEinstSchrift},
        {"MenuEinstHintergrund", form.MenuEinstHintergrund},
        {"MenuHilfe", form.MenuHilfe},
        {"MenuHilfeInfo", form.MenuHilfeInfo},
        {"MenuHilfeHomepage", form.MenuHilfeHomepage},
        {"MenuHilfeUpdate", form.MenuHilfeUpdate},
        {"MenuHilfeAenderungen", form.MenuHilfeAenderungen},
        {"MenuHilfeMail", form.MenuHilfeMail},
        {"MenuHilfeSpenden", form.MenuHilfeSpenden},
        {"PuEinfuegen", form.PuEinfuegen},
    };
    for (const auto &[name, component] : components) {
        // Comparing with a one-element list fails both on a second component of the same name and
        // on a missing one.
        QVERIFY2(componentsNamed(form, name) == QList<QObject *>{component}, qPrintable(name));
    }
    // The separators are named too, though nothing refers to them.
    for (const char *name : {"MenuEinstStrich1", "MenuEinstStrich2"}) {
        // Separators are QActions; a null result or a plain action fails the check.
        const auto *separator = form.findChild<QAction *>(QLatin1String(name));
        QVERIFY2(separator && separator->isSeparator(), name);
    }
}

void TestHauptComponents::trainingReachesEachControl_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("widget");
    QTest::newRow("Edit1") << Control::Edit1 << "Edit1";
    QTest::newRow("Edit2") << Control::Edit2 << "Edit2";
    QTest::newRow("RichEdit1") << Control::RichEdit1 << "RichEdit1";
    QTest::newRow("Button1") << Control::Button1 << "Button1";
    QTest::newRow("Button2") << Control::Button2 << "Button2";
    QTest::newRow("Button3") << Control::Button3 << "Button3";
    QTest::newRow("Button4") << Control::Button4 << "Button4";
}

// SetFocus by the training's Control must land on the widget of that name, and ActiveControl must
// map the focus back to the same Control.
void TestHauptComponents::trainingReachesEachControl()
{
    QFETCH(Control, control);
    QFETCH(QString, widget);
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // A disabled button takes no focus.
    for (Command button : {Command::Button1, Command::Button2, Command::Button3, Command::Button4})
        form.SetEnabled(button, true);
    // From a control of another row, so staying put does not pass.
    form.SetFocus(control == Control::Button4 ? Control::Edit2 : Control::Button4);

    form.SetFocus(control);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), widget);
    QCOMPARE(form.ActiveControl(), control);
}

void TestHauptComponents::trainingSwitchesEachCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("object");
    QTest::newRow("Button1") << Command::Button1 << "Button1";
    QTest::newRow("Button2") << Command::Button2 << "Button2";
    QTest::newRow("Button3") << Command::Button3 << "Button3";
    QTest::newRow("Button4") << Command::Button4 << "Button4";
    QTest::newRow("MenuAktPruefen") << Command::MenuAktPruefen << "MenuAktPruefen";
    QTest::newRow("MenuAktNeu") << Command::MenuAktNeu << "MenuAktNeu";
    QTest::newRow("MenuAktWeiter") << Command::MenuAktWeiter << "MenuAktWeiter";
    QTest::newRow("MenuAktFertig") << Command::MenuAktFertig << "MenuAktFertig";
    QTest::newRow("MenuDateiSpeichern") << Command::MenuDateiSpeichern << "MenuDateiSpeichern";
}

// Switches one command off, on and off again through SetEnabled, checking that the object of that
// name follows each time while the other eight keep their state.
void TestHauptComponents::trainingSwitchesEachCommand()
{
    QFETCH(Command, command);
    QFETCH(QString, object);
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // value(0) gives null when nothing carries the name, which the check below catches.
    QObject *target = componentsNamed(form, object).value(0);
    QVERIFY(target);
    // Every other command keeps its state.
    QList<QObject *> others;
    QList<bool> before;
    for (const char *name :
         {"Button1", "Button2", "Button3", "Button4", "MenuAktPruefen", "MenuAktNeu",
          "MenuAktWeiter", "MenuAktFertig", "MenuDateiSpeichern"}) {
        // QString compares with the C string by content, so only the target itself is left out.
        if (name != object) {
            others.append(componentsNamed(form, QLatin1String(name)).value(0));
            // The enabled property is read through QObject, so buttons and menu actions are
            // handled alike.
            before.append(others.last()->property("enabled").toBool());
        }
    }

    // Three changes in turn, so a setter that only disables or only enables fails; the sequence
    // ends with the command off.
    for (const bool enabled : {false, true, false}) {
        form.SetEnabled(command, enabled);
        QCOMPARE(target->property("enabled").toBool(), enabled);
    }
    // The eight other objects keep the state recorded before any change.
    for (qsizetype i = 0; i < others.size(); ++i)
        QCOMPARE(others[i]->property("enabled").toBool(), before[i]);
}

LW_FORMS_TEST_MAIN(TestHauptComponents, oneScreen)

#include "tst_haupt_components.moc"
