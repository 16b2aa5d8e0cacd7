// The real message box, run and answered from inside its own event loop:
// what it shows and what a screen reader reads is the text as given.

#include "forms/QtModalDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct ShownBoxes : QObject
{
    int shown = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++shown;
        return false;
    }
};

} // namespace

class TestQtModalDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageTextIsPlain_data();
    void messageTextIsPlain();
    void aBoxWaitsForTheKeyThatOpenedIt_data();
    void aBoxWaitsForTheKeyThatOpenedIt();
    void keysTypedAheadReachTheBoxThatOpens();
};

void TestQtModalDialogs::messageTextIsPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup in a file name")
        << QStringLiteral("In \"/home/lw/<b>.dat\" befindet sich eine ungerade Datensatzanzahl!");
    QTest::newRow("markup and line breaks")
        << QStringLiteral("<i>Das Training ist abgeschlossen!\r\nEinträge: 3\r\nRichtig: 1");
    QTest::newRow("an entity") << QStringLiteral("Eintrag &lt;leer&gt;\r\nzweite Zeile");
}

void TestQtModalDialogs::messageTextIsPlain()
{
    QFETCH(QString, text);
    QtModalDialogs dialogs;
    QString read;
    Qt::TextFormat format = Qt::AutoText;
    bool found = false;
    // Runs once the box is up in its own loop; "Nein" ends it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        found = true;
        format = box->textFormat();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label))
                read = iface->text(QAccessible::Name);
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Nein"))
                button->click();
        }
    });

    const MsgResult result = dialogs.MessageDlg(text, MsgIcon::Confirmation, MsgButtons::YesNo);

    QVERIFY(found);
    QCOMPARE(result, MsgResult::No);
    QCOMPARE(read, text);
    QCOMPARE(format, Qt::PlainText);
}

void TestQtModalDialogs::aBoxWaitsForTheKeyThatOpenedIt_data()
{
    QTest::addColumn<bool>("released");
    QTest::newRow("released soon") << true;
    QTest::newRow("held on") << false;
}

void TestQtModalDialogs::aBoxWaitsForTheKeyThatOpenedIt()
{
    // Enter went down on the box before, which then closed; this box opens
    // only once Enter is up again, or after a bounded wait when it stays down.
    QFETCH(bool, released);
    QtModalDialogs dialogs;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool releaseSent = false;
    QList<bool> shownAfterRelease;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownAfterRelease << releaseSent;
            box->buttons().constFirst()->click();
        }
    });
    poll.start(10);
    dialogs.MessageDlg(QStringLiteral("vorher"), MsgIcon::Information, MsgButtons::Ok);

    QTest::keyPress(&window, Qt::Key_Return);
    if (released)
        QTimer::singleShot(100, this, [&] {
            releaseSent = true;
            QTest::keyRelease(&window, Qt::Key_Return);
        });
    QElapsedTimer clock;
    clock.start();
    dialogs.MessageDlg(QStringLiteral("Sollen die nicht gewussten Einträge angezeigt werden?"),
                       MsgIcon::Confirmation, MsgButtons::YesNo);
    QCOMPARE(shownAfterRelease, (QList<bool>{false, released}));
    // Never kept away long by a key held down.
    QVERIFY(clock.elapsed() < 5000);
}

void TestQtModalDialogs::keysTypedAheadReachTheBoxThatOpens()
{
    // Enter on a form's default button saves, opens a box and then closes the
    // form. A second Enter typed 150 ms later, while the box still waits for
    // the first to come up, closes the box and never presses the button
    // behind it again.
    QtModalDialogs dialogs;
    QDialog form;
    auto *save = new QPushButton(QStringLiteral("&Speichern"), &form);
    save->setDefault(true);
    int saves = 0;
    connect(save, &QPushButton::clicked, this, [&] {
        ++saves;
        dialogs.MessageDlg(QStringLiteral("gespeichert"), MsgIcon::Information, MsgButtons::Ok);
        form.accept();
    });

    // Keys as the window system reports them: to the window with the focus.
    const auto key = [](QEvent::Type type) {
        QWindow *focus = QGuiApplication::focusWindow();
        if (type == QEvent::KeyPress)
            QTest::keyPress(focus, Qt::Key_Return);
        else
            QTest::keyRelease(focus, Qt::Key_Return);
    };
    QTimer::singleShot(200, this, [&] {
        QTimer::singleShot(40, this, [&] { key(QEvent::KeyRelease); });
        QTimer::singleShot(150, this, [&] { key(QEvent::KeyPress); });
        QTimer::singleShot(190, this, [&] { key(QEvent::KeyRelease); });
        key(QEvent::KeyPress);
    });
    // Counts the boxes shown; a second one, or one left open for long, is
    // closed by the test, so the test ends.
    ShownBoxes boxes;
    qApp->installEventFilter(&boxes);
    bool closedByTest = false;
    int ticks = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        ++ticks;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && (boxes.shown > 1 || ticks > 300)) {
            closedByTest = true;
            box->buttons().constFirst()->click();
        } else if (!box && ticks > 600) {
            form.reject();
        }
    });
    poll.start(10);

    QCOMPARE(dialogs.ShowModal(form), int(QDialog::Accepted));
    QCOMPARE(saves, 1);
    QCOMPARE(boxes.shown, 1);
    QVERIFY(!closedByTest);
}

QTEST_MAIN(TestQtModalDialogs)
#include "tst_qtmodaldialogs.moc"
