/*
 * Tests TLowLevelKeyboardHook over FakeKeyboardHooks. It checks how one key event runs through the
 * pre-execute handler, the rest of the hook chain and the post-execute handler. It checks how
 * activation, removal, a thread change and destruction install and remove the system hook. The
 * hook answers with the handler's Result when that is non-zero, and otherwise with the chain's
 * answer. The key record is reachable through HookStruct only while an event is being handled.
 */
#include "FakeKeyboardHooks.h"

#include "access/Hooks.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

class HooksTest : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void lifecycle_data();
    void lifecycle();
};

void HooksTest::dispatch_data()
{
    QTest::addColumn<QString>("handler"); // none, pass or swallow
    QTest::addColumn<bool>("postHandler");
    QTest::addColumn<std::intptr_t>("expectedAnswer");
    QTest::addColumn<int>("expectedPassedOn");
    QTest::addColumn<bool>("expectedPost");

    // Passed on, the rest of the chain answers: its value is the hook's.
    QTest::newRow("no handler passes") << "none" << true << std::intptr_t(7) << 1 << true;
    // A handler that leaves Result at 0 counts as passing, so 0 can never mean swallow.
    QTest::newRow("handler leaves 0") << "pass" << true << std::intptr_t(7) << 1 << true;
    // A non-zero Result swallows: the chain is not called and the post handler does not run.
    QTest::newRow("handler sets 1") << "swallow" << true << std::intptr_t(1) << 0 << false;
    QTest::newRow("no post handler") << "pass" << false << std::intptr_t(7) << 1 << false;
}

void HooksTest::dispatch()
{
    QFETCH(QString, handler);
    QFETCH(bool, postHandler);
    QFETCH(std::intptr_t, expectedAnswer);
    QFETCH(int, expectedPassedOn);
    QFETCH(bool, expectedPost);

    FakeKeyboardHooks keyboard;
    keyboard.nextAnswer = 7;
    TLowLevelKeyboardHook hook(keyboard);
    std::uint32_t seenScanCode = 0;
    if (handler != QLatin1String("none")) {
        // The handler checks it receives this hook, a key-down message and a Result starting at 0,
        // and reads the scan code through HookStruct while the event is in flight.
        hook.OnPreExecute = [&](TCustomHook &Hook, THookMsg &Hookmsg) {
            QCOMPARE(&Hook, &hook);
            QCOMPARE(Hookmsg.WParam, KeyDownMessage);
            QCOMPARE(Hookmsg.Result, std::intptr_t(0));
            seenScanCode = hook.HookStruct() ? hook.HookStruct()->scanCode : 0;
            if (handler == QLatin1String("swallow"))
                Hookmsg.Result = 1;
        };
    }
    bool post = false;
    const KeyRecord *recordInPost = nullptr;
    if (postHandler) {
        // By the time the post handler runs, Result holds the chain's answer, 7.
        hook.OnPostExecute = [&](TCustomHook &, THookMsg &Hookmsg) {
            post = true;
            recordInPost = hook.HookStruct();
            QCOMPARE(Hookmsg.Result, std::intptr_t(7));
        };
    }
    // HookStruct is null outside a key event.
    QVERIFY(!hook.HookStruct());
    hook.setActive(true);

    // Scan code 33 reaches the handler through the record the fake passes as the last argument.
    QCOMPARE(keyboard.key(true, 33), expectedAnswer);
    QCOMPARE(keyboard.passedOn, expectedPassedOn);
    QCOMPARE(post, expectedPost);
    if (handler != QLatin1String("none"))
        QCOMPARE(seenScanCode, 33u);
    if (post)
        QVERIFY(recordInPost); // still there while the post handler runs
    // After the event the pointer is cleared again, because the record lived only for the fake's
    // call.
    QVERIFY(!hook.HookStruct());
}

// Steps run in order; installs and removes count the calls the fake received.
void HooksTest::lifecycle_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("installs");
    QTest::addColumn<int>("removes");
    QTest::addColumn<bool>("active");
    QTest::addColumn<std::int32_t>("threadId");
    QTest::addColumn<QString>("error");

    const QString none;
    QTest::newRow("created inactive") << "" << 0 << 0 << false << 4711 << none;
    // Activating an active hook installs nothing more.
    QTest::newRow("on twice installs once") << "on on" << 1 << 0 << true << 4711 << none;
    QTest::newRow("off twice removes once") << "on off off" << 1 << 1 << false << 4711 << none;
    // A refused install throws runtime_error with this message and leaves the hook inactive.
    QTest::newRow("refused") << "refuse on" << 0 << 0 << false << 4711
                             << "TLowLevelKeyboardHook CREATION FAILED!";
    // Changing the thread of an active hook reinstalls it: one removal and a second install.
    QTest::newRow("thread of an active hook") << "on thread" << 2 << 1 << true << 99 << none;
    // On an inactive hook the thread is only stored, with no install.
    QTest::newRow("thread of an inactive hook") << "thread" << 0 << 0 << false << 99 << none;
    // Destroying an active hook removes it from the system.
    QTest::newRow("destroying an active hook") << "on destroy" << 1 << 1 << false << 4711 << none;
}

void HooksTest::lifecycle()
{
    QFETCH(QString, steps);
    QFETCH(int, installs);
    QFETCH(int, removes);
    QFETCH(bool, active);
    QFETCH(std::int32_t, threadId);
    QFETCH(QString, error);

    FakeKeyboardHooks keyboard;
    auto hook = std::make_unique<TLowLevelKeyboardHook>(keyboard);
    QString raised;
    for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
        // Errors are caught per step, so later steps still run and the last message is compared.
        try {
            if (step == QLatin1String("on"))
                hook->setActive(true);
            else if (step == QLatin1String("off"))
                hook->setActive(false);
            else if (step == QLatin1String("refuse"))
                keyboard.refuse = true;
            else if (step == QLatin1String("thread"))
                hook->setThreadID(99);
            else if (step == QLatin1String("destroy"))
                hook.reset();
        } catch (const std::runtime_error &e) {
            raised = QString::fromUtf8(e.what());
        }
    }
    QCOMPARE(raised, error);
    QCOMPARE(keyboard.installs, installs);
    QCOMPARE(keyboard.removes, removes);
    QCOMPARE(keyboard.installed(), active);
    // After destroy there is no hook to query, but the fake's counts still show the removal.
    if (hook) {
        QCOMPARE(hook->Active(), active);
        QCOMPARE(hook->ThreadID(), threadId);
    }
}

QTEST_GUILESS_MAIN(HooksTest)
#include "tst_hooks.moc"
