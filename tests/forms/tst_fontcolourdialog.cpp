// The font dialog of the font command, run for real from inside its own
// loop: the colour beside underline and strike-out, what confirming and
// cancelling give back, and a name for every control a screen reader meets.

#include "support/FormFixture.h"

#include "forms/FontColourDialog.h"
#include "forms/QtModalDialogs.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

// Each value chooses what the timer callback in confirmingAndCancelling does to the open dialog:
// tick both check boxes and pick Gelb then accept, make the same changes then reject, or accept
// with nothing changed.
enum class Learner { ConfirmsGelbUnderlinedStruckOut, ChangesAllAndCancels, ConfirmsUntouched };

// Collects the text of every row in row order, so the whole colour list can be compared with one
// QCOMPARE; an empty list gives an empty QStringList.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

} // namespace

// Lets Learner values go into a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(Learner)

class TestFontColourDialog : public QObject
{
    Q_OBJECT

private slots:
    void colourListShowsWhatTheFontHas_data();
    void colourListShowsWhatTheFontHas();
    void confirmingAndCancelling_data();
    void confirmingAndCancelling();
    void storedFamilyKeptUnlessAnotherIsPicked_data();
    void storedFamilyKeptUnlessAnotherIsPicked();
    void everyControlHasAName();
};

// An invalid QColor stands for the system text colour, two rows use colours from the basic list,
// and the last uses one that is in no list. "first" is the expected top row and "current" the
// expected selected row.
void TestFontColourDialog::colourListShowsWhatTheFontHas_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("current");

    QTest::newRow("system text colour") << QColor() << "Standard"
                                        << "Standard";
    QTest::newRow("Gelb, a basic colour") << QColor(255, 255, 0) << "Schwarz"
                                          << "Gelb";
    QTest::newRow("Braun, the second") << QColor(128, 0, 0) << "Schwarz"
                                       << "Braun";
    QTest::newRow("another colour") << QColor(1, 2, 3) << "Benutzerdefiniert"
                                    << "Benutzerdefiniert";
}

void TestFontColourDialog::colourListShowsWhatTheFontHas()
{
    QFETCH(QColor, colour);
    QFETCH(QString, first);
    QFETCH(QString, current);
    // The dialog is built straight from a font and colour, with no modal loop, so its list and
    // selected() can be read at once.
    FontColourDialog dialog({QFont(QStringLiteral("Arial"), 16), colour});
    QStringList basic;
    for (const BenannteFarbe &farbe : Schriftfarben())
        basic.append(farbe.name);
    // Pins the sixteen basic colours and their order; the tail check below depends on exactly this
    // count.
    QCOMPARE(basic,
             (QStringList{"Schwarz", "Braun", "Grün", "Olivgrün", "Marineblau", "Purpur",
                          "Blaugrün", "Grau", "Silber", "Rot", "Gelbgrün", "Gelb", "Blau", "Lila",
                          "Türkis", "Weiß"}));
    // The list holds leading rows and then the basic colours, so the top row differs by case:
    // Standard for the system colour, Benutzerdefiniert for an unlisted colour, otherwise Schwarz.
    const QStringList items = itemsOf(dialog.FontColour);
    QCOMPARE(items.first(), first);
    // mid(size - 16) takes the last sixteen rows: with 18 rows, for example, mid(2) compares rows
    // 2 to 17 against the basic names.
    QCOMPARE(items.mid(items.size() - 16), basic);
    // For Braun the top row stays Schwarz while the selected row is Braun, so the selection
    // follows the colour and not the position.
    QCOMPARE(dialog.FontColour->currentItem()->text(), current);
    // Untouched, the colour comes back as it was.
    QCOMPARE(dialog.selected().colour, colour);
}

// confirmed is what FontDialog must return: true when the callback accepts, false when it rejects.
void TestFontColourDialog::confirmingAndCancelling_data()
{
    QTest::addColumn<Learner>("learner");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("Gelb, underlined, struck out, O&K")
        << Learner::ConfirmsGelbUnderlinedStruckOut << QColor() << true;
    QTest::newRow("all changed, then Abbrechen")
        << Learner::ChangesAllAndCancels << QColor(255, 0, 0) << false;
    QTest::newRow("O&K untouched keeps the system colour")
        << Learner::ConfirmsUntouched << QColor() << true;
}

void TestFontColourDialog::confirmingAndCancelling()
{
    QFETCH(Learner, learner);
    QFETCH(QColor, colour);
    QFETCH(bool, confirmed);
    // The point size is set separately, and the confirmed row checks that both family and size
    // come back unchanged.
    QFont start(QStringLiteral("Liberation Sans"));
    start.setPointSize(16);
    // before stays const so the rejected and untouched rows can compare the colour afterwards with
    // the one that went in.
    const FontWithColour before{start, colour};
    FontWithColour font = before;
    // FontDialog runs the dialog's own modal loop and blocks, so the test acts on the dialog from
    // inside that loop.
    QtModalDialogs dialogs;
    bool found = false;
    // A zero-delay single shot fires only once an event loop runs, which here is the modal loop
    // that FontDialog starts, so activeModalWidget is the font dialog by then. If no
    // FontColourDialog is modal, the callback closes nothing and found stays false.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<FontColourDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = true;
        // The start font has neither effect, so clicking every check box turns strike-out and
        // underline on.
        if (learner != Learner::ConfirmsUntouched) {
            // Its two effects: strike-out and underline.
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                box->click();
            // findItems with MatchExactly finds the Gelb row; value(0) gives a null pointer if no
            // row matches.
            dialog->FontColour->setCurrentItem(
                dialog->FontColour->findItems(QStringLiteral("Gelb"), Qt::MatchExactly).value(0));
        }
        if (learner == Learner::ChangesAllAndCancels)
            dialog->reject();
        else
            dialog->accept();
    });

    // The call returns only after the callback has closed the dialog; its result must match the
    // row.
    QCOMPARE(dialogs.FontDialog(font, nullptr), confirmed);
    // Proves that the checks below ran against a dialog the callback actually found and closed.
    QVERIFY(found);
    if (learner == Learner::ConfirmsGelbUnderlinedStruckOut) {
        QCOMPARE(font.colour, QColor(255, 255, 0));
        QVERIFY(font.font.underline());
        QVERIFY(font.font.strikeOut());
        // Family and size are checked as well, so confirming changes only the effects and colour
        // that were picked.
        QCOMPARE(font.font.family(), start.family());
        QCOMPARE(font.font.pointSize(), 16);
    } else {
        QCOMPARE(font.colour, before.colour);
        QCOMPARE(font.font.underline(), false);
        QCOMPARE(font.font.strikeOut(), false);
    }
}

void TestFontColourDialog::storedFamilyKeptUnlessAnotherIsPicked_data()
{
    QTest::addColumn<bool>("picksAnother");
    QTest::newRow("O&K untouched") << false;
    QTest::newRow("another family picked") << true;
}

// "Arial" is not installed here: the dialog shows the family it resolves
// to, and confirming that is no reason to store another name.
void TestFontColourDialog::storedFamilyKeptUnlessAnotherIsPicked()
{
    // false confirms the resolved family untouched; true picks some other installed family before
    // confirming.
    QFETCH(bool, picksAnother);
    FontWithColour font{QFont(QStringLiteral("Arial"), 16), QColor()};
    QtModalDialogs dialogs;
    QString picked;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<FontColourDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // shown is the family the dialog resolved Arial to. "Another" family means one that
        // differs from this, not from the stored name.
        const QString shown = dialog->currentFont().family();
        if (picksAnother) {
            // Keeps the first family in the database that differs from shown; picked stays empty
            // if there is none.
            for (const QString &family : QFontDatabase::families())
                if (family != shown && picked.isEmpty())
                    picked = family;
            dialog->setCurrentFont(QFont(picked, 16));
            // Read back after setCurrentFont, because the dialog may resolve the requested name to
            // a different family; the stored name must match what the dialog shows.
            picked = dialog->currentFont().family();
        }
        dialog->accept();
    });

    QVERIFY(dialogs.FontDialog(font, nullptr));
    // Untouched, the stored name stays exactly "Arial", even though the dialog showed a different
    // family.
    QCOMPARE(font.font.family(), picksAnother ? picked : QStringLiteral("Arial"));
    QCOMPARE(font.font.pointSize(), 16);
}

void TestFontColourDialog::everyControlHasAName()
{
    FontColourDialog dialog({QFont(QStringLiteral("Arial"), 16), QColor()});
    dialog.show();
    // The dialog is shown and exposed before its tab stops and their accessible names are queried.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList unnamed;
    // A widget that has no accessibility interface, or whose accessible name is empty, is listed
    // by class name, so a failure message reads like "QComboBox, QSpinBox".
    const QList<QWidget *> stops = TabStops(dialog);
    for (QWidget *stop : stops) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(stop);
        if (!iface || iface->text(QAccessible::Name).isEmpty())
            unnamed.append(QString::fromLatin1(stop->metaObject()->className()));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // The colour list must be reachable by Tab and be named exactly Farbe, not just carry some
    // name.
    QVERIFY(stops.contains(dialog.FontColour));
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.FontColour)->text(QAccessible::Name),
             QStringLiteral("Farbe"));
}

QTEST_MAIN(TestFontColourDialog)

#include "tst_fontcolourdialog.moc"
