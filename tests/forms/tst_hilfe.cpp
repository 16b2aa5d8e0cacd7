// The help menu of the main window: which items it offers, what each hands
// to the outside programs, and the file it leaves for the update program.

#include "FormsTestMain.h"
#include "HauptFixture.h"

// Only for the name's one constant: the hand-off must name the key the
// start-up watches.
#include "base/ProgramTitle.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// What stands at the update file's path before the update command runs; each value is one row of
// updateFileThatCannotBeWritten, built in its switch and checked after the command.
enum class InPlace { Folder, NoFolder, LinkToOwnFile, DanglingLink, OthersFile };

// The lines every test hands to f.start.
const QStringList vokabeln{QStringLiteral("Titel"), QStringLiteral("a"), QStringLiteral("b")};

// The list of changes; whether it exists beside the program decides if the changes item is
// enabled.
const QString History = QStringLiteral("History.txt");
// The suffix of this system's programs, none here.
const QString Versionsholer = QStringLiteral("Versionsholer");

// A file beside the test program, which stands for the program folder; it
// is gone again when the test ends, also when one went before it.
class BesideProgram
{
public:
    // Any file left by an earlier run is removed first, so a row that wants the file absent really
    // has it absent.
    explicit BesideProgram(const QString &name)
        : m_path(Programmordner() + name)
    {
        remove();
    }
    ~BesideProgram() { remove(); }
    BesideProgram(const BesideProgram &) = delete;
    BesideProgram &operator=(const BesideProgram &) = delete;

    // Succeeds only if all three bytes were written; the menu looks only at whether the file
    // exists, not at what it holds.
    bool create() const
    {
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write("x\r\n") == 3;
    }
    // True when nothing is at the path afterwards, either because nothing was there or because
    // removing it worked.
    bool remove() const { return !QFileInfo::exists(m_path) || QFile::remove(m_path); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// The temporary folder the program sees, for as long as the test runs.
class TempFolderSetTo
{
public:
    // Both the old value and whether the variable was set at all are kept, so the destructor can
    // either restore the value or unset the variable.
    explicit TempFolderSetTo(const QString &folder)
        : m_old(qgetenv("TMPDIR"))
        , m_had(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempFolderSetTo()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    TempFolderSetTo(const TempFolderSetTo &) = delete;
    TempFolderSetTo &operator=(const TempFolderSetTo &) = delete;

private:
    QByteArray m_old;
    bool m_had;
};

// Opens the help menu as the learner does, by its key, and closes it again.
bool openHilfe(TForm1 &form)
{
    // Alt+H opens the menu through its accelerator. Closing the menu and clearing the menu bar's
    // active action lets the next Alt+H open it again. The result is true only if the menu both
    // opened and closed again.
    QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
    const bool opened = QTest::qWaitFor([&form] { return form.MenuHilfe->isVisible(); });
    form.MenuHilfe->close();
    form.menuBar()->setActiveAction(nullptr);
    return opened && QTest::qWaitFor([&form] { return !form.MenuHilfe->isVisible(); });
}

// A file that cannot be opened gives marker text rather than an empty array, so a comparison with
// expected bytes fails visibly.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Registered so that InPlace can serve as a QTest data column type.
Q_DECLARE_METATYPE(InPlace)

class TestHilfe : public QObject
{
    Q_OBJECT

private slots:
    void itemsFollowTheFilesBesideTheProgram_data();
    void itemsFollowTheFilesBesideTheProgram();
    void addressesOpenInTheDesktopsPrograms_data();
    void addressesOpenInTheDesktopsPrograms();
    void changesOpenInATextEditor();
    void informationBox();
    void updateHandsOverItsFile();
    void updateFontSizeAsTheSettingsKeepIt();
    void updateFileThatCannotBeWritten_data();
    void updateFileThatCannotBeWritten();
};

// The four rows cover every combination of the two files present or absent.
void TestHilfe::itemsFollowTheFilesBesideTheProgram_data()
{
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<bool>("withUpdater");
    QTest::newRow("both") << true << true;
    QTest::newRow("no list of changes") << false << true;
    QTest::newRow("no update program") << true << false;
    QTest::newRow("neither") << false << false;
}

void TestHilfe::itemsFollowTheFilesBesideTheProgram()
{
    QFETCH(bool, withHistory);
    QFETCH(bool, withUpdater);
    // Both files are settled before the fixture starts, so the first opening of the menu sees
    // exactly the row's files.
    const BesideProgram history(History);
    const BesideProgram updater(Versionsholer);
    // With the short-circuit, a file is created only in the rows that want it.
    QVERIFY(!withHistory || history.create());
    QVERIFY(!withUpdater || updater.create());

    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    QVERIFY(openHilfe(form));
    // A missing change list disables its item, while a missing update program hides its item, so
    // the two are checked through different properties.
    QCOMPARE(form.MenuHilfeAenderungen->isEnabled(), withHistory);
    QCOMPARE(form.MenuHilfeUpdate->isVisible(), withUpdater);
    // These four items depend on no file and must be enabled and visible in every row; QVERIFY2
    // names the one that fails.
    for (QAction *always :
         {form.MenuHilfeInfo, form.MenuHilfeHomepage, form.MenuHilfeMail, form.MenuHilfeSpenden})
        QVERIFY2(always->isEnabled() && always->isVisible(), qPrintable(always->objectName()));

    // Files that come or go while the program runs count at the next opening.
    QVERIFY(withHistory ? history.remove() : history.create());
    // Each file flips state, removed if present and created if absent, so the second opening must
    // show the opposite of the first.
    QVERIFY(withUpdater ? updater.remove() : updater.create());
    QVERIFY(openHilfe(form));
    QCOMPARE(form.MenuHilfeAenderungen->isEnabled(), !withHistory);
    QCOMPARE(form.MenuHilfeUpdate->isVisible(), !withUpdater);
}

void TestHilfe::addressesOpenInTheDesktopsPrograms_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");
    QTest::newRow("homepage") << "MenuHilfeHomepage"
                              << "https://lernwendel.example/";
    QTest::newRow("donation") << "MenuHilfeSpenden"
                              << "https://lernwendel.example/spenden.htm";
    QTest::newRow("mail") << "MenuHilfeMail"
                          << "mailto:autor@lernwendel.example?subject=Lernwendel V1.23";
}

void TestHilfe::addressesOpenInTheDesktopsPrograms()
{
    QFETCH(QString, item);
    QFETCH(QString, address);
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // The item is looked up by the object name in the row. Triggering it must record exactly one
    // open request: the form's window, the row's address as the file, no parameters or folder, the
    // normal show mode and the verb "open". No text file is opened and no message appears.
    auto *action = form.findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(f.programs.opened.size(), 1);
    const RecordingExternalPrograms::Opened &opened = f.programs.opened.first();
    QCOMPARE(opened.window, WindowId(form.winId()));
    QCOMPARE(opened.file, address);
    QCOMPARE(opened.parameters, QString());
    QCOMPARE(opened.showMode, ExternalPrograms::SW_SHOWNORMAL);
    QCOMPARE(opened.verb, QStringLiteral("open"));
    QCOMPARE(opened.folder, QString());
    QVERIFY(f.programs.textFiles.isEmpty());
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void TestHilfe::changesOpenInATextEditor()
{
    const BesideProgram history(History);
    QVERIFY(history.create());
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    // The change list goes through the recorder's text-file route, not the general open call, so
    // opened stays empty.
    f.form->MenuHilfeAenderungen->trigger();
    QCOMPARE(f.programs.textFiles, QStringList{history.path()});
    QVERIFY(f.programs.opened.isEmpty());
}

void TestHilfe::informationBox()
{
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    // The single scripted answer closes the information box; unexpected staying 0 shows that no
    // other dialog came up.
    f.dialogs.answers = {MsgResult::Ok};
    f.form->MenuHilfeInfo->trigger();

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageScript::Message &box = f.dialogs.messages.first();
    QCOMPARE(box.text,
             QStringLiteral("Lernwendel V1.23\r\n"
                            "Ein blindenfreundlicher Lernwendel.\r\n"
                            "Freie Software für blinde und sehbehinderte Lernende.\r\n"
                            "Homepage: https://lernwendel.example/\r\n"
                            "E-Mail: autor@lernwendel.example"));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(f.dialogs.unexpected, 0);
    QVERIFY(f.programs.opened.isEmpty());
}

void TestHilfe::updateHandsOverItsFile()
{
    // TMPDIR points at a fresh folder before the fixture starts, so the program writes
    // Lernwendel.cfg there.
    QTemporaryDir temp;
    const TempFolderSetTo tmp(temp.path());
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    TForm1 &form = *f.form;
    // The settings gave the shared font: Arial at 16, as stored by default.
    QCOMPARE(Schriftart().font.family(), QStringLiteral("Arial"));
    QCOMPARE(Schriftart().font.pointSize(), 16);

    const QString file = temp.filePath(QStringLiteral("Lernwendel.cfg"));
    // Five lines, each ending in CR LF: the title twice, the program's own path in file-name
    // encoding, the hand-off key name, then the point size and the family.
    const QByteArray expected = "Lernwendel V1.23\r\nLernwendel V1.23\r\n"
        + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\r\n"
        + HandOverKeyName.toLatin1() + "\r\n16 Arial\r\n";
    // The substring pins the key name's line to "Lernwendel", the line just before "16 Arial".
    QVERIFY(expected.contains("\r\nLernwendel\r\n16 Arial\r\n"));

    form.MenuHilfeUpdate->trigger();
    QCOMPARE(contentOf(file), expected);
    // The second command writes the same file anew, whatever it held.
    QVERIFY(QFile::resize(file, 3));
    form.MenuHilfeUpdate->trigger();
    QCOMPARE(contentOf(file), expected);

    // Two triggers give two launches, each of the update program beside the program, with the
    // cfg's bare file name as the parameter.
    QCOMPARE(f.programs.opened.size(), 2);
    for (const RecordingExternalPrograms::Opened &opened : f.programs.opened) {
        QCOMPARE(opened.window, WindowId(form.winId()));
        QCOMPARE(opened.file, Programmordner() + Versionsholer);
        QCOMPARE(opened.parameters, QStringLiteral("Lernwendel.cfg"));
        QCOMPARE(opened.showMode, ExternalPrograms::SW_SHOWNORMAL);
        QCOMPARE(opened.verb, QStringLiteral("open"));
        QCOMPARE(opened.folder, QString());
    }
    QCOMPARE(f.dialogs.messages.size(), 0);
}

void TestHilfe::updateFontSizeAsTheSettingsKeepIt()
{
    QTemporaryDir temp;
    const TempFolderSetTo tmp(temp.path());
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    // A font given in pixels, as the font dialog's own start font is.
    QFont font(QStringLiteral("Times New Roman"));
    // A font set in pixels has no point size (pointSize returns -1). The test fixes no number; it
    // only requires the file to use the same size that the settings store as FontSize.
    font.setPixelSize(21);
    Schriftart().font = font;

    f.form->MenuHilfeUpdate->trigger();
    // After this call the test reads FontSize from the fixture's registry and compares it with the
    // handed-over file.
    f.form->RegistryLadenSpeichern(false);
    const QStringList stored = f.registry.Content(QStringLiteral("\\Software\\Lernwendel"))
                                   .filter(QStringLiteral("FontSize:dword="));
    QCOMPARE(stored.size(), 1);
    // The text after '=' is the stored number. Splitting at '\n' keeps each '\r', so the fifth
    // line, at index 4, is compared with the number, a space, the family and '\r'. If the file has
    // fewer lines, value gives an empty array and the comparison fails.
    const QString size = stored.first().section(u'=', 1);
    const QList<QByteArray> lines =
        contentOf(temp.filePath(QStringLiteral("Lernwendel.cfg"))).split('\n');
    QCOMPARE(lines.value(4), (size + QStringLiteral(" Times New Roman\r")).toLatin1());
}

void TestHilfe::updateFileThatCannotBeWritten_data()
{
    // What stands at the file's path in a temporary folder that other
    // accounts share.
    QTest::addColumn<InPlace>("inPlace");
    QTest::newRow("a folder") << InPlace::Folder;
    QTest::newRow("nothing, the temporary folder is missing") << InPlace::NoFolder;
    QTest::newRow("a link to a read-only file of the learner's") << InPlace::LinkToOwnFile;
    QTest::newRow("a dangling link") << InPlace::DanglingLink;
    QTest::newRow("a file of another account") << InPlace::OthersFile;
}

void TestHilfe::updateFileThatCannotBeWritten()
{
    QFETCH(InPlace, inPlace);
    QTemporaryDir temp;
    // For the NoFolder row, TMPDIR names a subfolder that is never created.
    const QString folder =
        inPlace == InPlace::NoFolder ? temp.filePath(QStringLiteral("fehlt")) : temp.path();
    const QString file = folder + QStringLiteral("/Lernwendel.cfg");
    QTemporaryDir learners;
    const QString own = learners.filePath(QStringLiteral("Vokabeln.dat"));
    const QByteArray ownBytes("Tiere\r\nHund\r\ndog\r\n");
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner;
    switch (inPlace) {
    case InPlace::Folder:
        // mkpath on the file's own path puts a directory where the file should go.
        QVERIFY(QDir().mkpath(file));
        break;
    case InPlace::NoFolder:
        break;
    case InPlace::LinkToOwnFile:
        writeTestFile(own, ownBytes);
        QVERIFY(QFile::setPermissions(own, readOnly));
        // The link points at a read-only file outside the temporary folder. The checks below
        // require the link to remain and the target's content and owner permissions to stay
        // unchanged.
        QVERIFY(QFile::link(own, file));
        break;
    case InPlace::DanglingLink:
        // The target does not exist; the check that own is still absent shows the write did not
        // create it through the link.
        QVERIFY(QFile::link(own, file));
        break;
    case InPlace::OthersFile:
        // Changing a file's owner needs root, so the row is skipped otherwise, and chown must
        // report success.
        if (geteuid() != 0)
            QSKIP("only root can give a file to another account");
        writeTestFile(file, ownBytes);
        QCOMPARE(chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
        break;
    }
    const TempFolderSetTo tmp(folder);
    HauptFixture f;
    QVERIFY(f.start({vokabeln}, true));
    // One Ok answer for the error box the failed write is expected to raise.
    f.dialogs.answers = {MsgResult::Ok};
    f.form->MenuHilfeUpdate->trigger();

    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageScript::Message &box = f.dialogs.messages.first();
    QCOMPARE(box.text,
             QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
                            "Die Datei \"%1\" konnte nicht gespeichert werden.")
                 .arg(file));
    QCOMPARE(box.icon, MsgIcon::Error);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    // A failed write must not launch the update program.
    QVERIFY(f.programs.opened.isEmpty());
    // Whatever stood there stands as it was, and nothing was put beside it.
    QCOMPARE(QFileInfo(file).isDir(), inPlace == InPlace::Folder);
    QCOMPARE(QFileInfo(file).isSymLink(),
             inPlace == InPlace::LinkToOwnFile || inPlace == InPlace::DanglingLink);
    if (inPlace == InPlace::LinkToOwnFile) {
        QCOMPARE(contentOf(own), ownBytes);
        QCOMPARE(QFile::permissions(own) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                 readOnly);
    }
    if (inPlace == InPlace::OthersFile)
        QCOMPARE(contentOf(file), ownBytes);
    QVERIFY(!QFileInfo::exists(own) || inPlace == InPlace::LinkToOwnFile);
    // Besides the unchanged entry, the folder holds nothing, hidden and system entries included,
    // so no temporary or partial file is left behind. In the NoFolder row the folder does not
    // exist and is not listed.
    if (inPlace != InPlace::NoFolder)
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                        | QDir::NoDotAndDotDot),
                 QStringList{"Lernwendel.cfg"});
}

LW_FORMS_TEST_MAIN(TestHilfe, oneScreen)
#include "tst_hilfe.moc"
