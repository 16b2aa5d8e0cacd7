#include "support/NativeKeys.h"

#include "platform/KeyboardHooks.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcut>
#include <QtTest>

#include <memory>

namespace {

// A hook that records what it hears and swallows or passes it on.
class RecordingHook : public KeyboardHookReceiver
{
public:
    explicit RecordingHook(KeyboardHooks &hooks)
        : m_hooks(hooks)
        , handle(hooks.Install(*this))
    {}
    ~RecordingHook() { m_hooks.Remove(handle); }

    struct Heard
    {
        bool down;
        KeyRecord record;
        unsigned modifiers;
    };
    QList<Heard> heard;
    bool swallow = false;

    std::intptr_t HookCallback(int code, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        heard.append({wParam == KeyDownMessage, *reinterpret_cast<const KeyRecord *>(lParam),
                      m_hooks.HeldModifiers()});
        return swallow ? 1 : m_hooks.CallNext(handle, code, wParam, lParam);
    }

private:
    KeyboardHooks &m_hooks;

public:
    const HookHandle handle;
};

// Every key event the application passes to its widgets.
class KeyCounter : public QObject
{
public:
    int keys = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            ++keys;
        return false;
    }
};

} // namespace

class KeyboardHooksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void records_data();
    void records();
    void swallowedBeforeEverything_data();
    void swallowedBeforeEverything();
    void heldKeyRepeats();
    void chainAndModifiers();
    void madeKeysUnheard();

private:
    std::unique_ptr<KeyboardHooks> hooks;
    std::unique_ptr<QLineEdit> field;
    NativeKeyboard keyboard;
};

void KeyboardHooksTest::init()
{
    hooks = KeyboardHooks::Create();
    field = std::make_unique<QLineEdit>();
    field->show();
    field->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field.get()));
}

void KeyboardHooksTest::cleanup()
{
    field.reset();
    hooks.reset();
}

void KeyboardHooksTest::records_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::uint32_t>("scanCode");
    QTest::addColumn<bool>("extended");

    QTest::newRow("F") << "f" << 33u << false;
    QTest::newRow("the key right of L") << ";" << 39u << false;
    QTest::newRow("left Ctrl") << "ctrl" << 29u << false;
    QTest::newRow("right Ctrl") << "rctrl" << 0x1Du << true;
    QTest::newRow("Up") << "up" << 0x48u << true;
    QTest::newRow("keypad Enter") << "kpenter" << 0x1Cu << true;
    QTest::newRow("Enter") << "return" << 0x1Cu << false;
}

void KeyboardHooksTest::records()
{
    QFETCH(QString, key);
    QFETCH(std::uint32_t, scanCode);
    QFETCH(bool, extended);
    RecordingHook hook(*hooks);
    keyboard.tap(key.toLatin1().constData());
    // Once each, though Qt hands a key to the filter at the window, the
    // widget and for the shortcut check.
    QCOMPARE(hook.heard.size(), 2);
    QVERIFY(hook.heard[0].down);
    QVERIFY(!hook.heard[1].down);
    for (const RecordingHook::Heard &heard : hook.heard) {
        QCOMPARE(heard.record.scanCode, scanCode);
        QCOMPARE(heard.record.flags, extended ? ExtendedKeyFlag : 0u);
    }
}

void KeyboardHooksTest::swallowedBeforeEverything_data()
{
    QTest::addColumn<bool>("swallow");
    QTest::newRow("passed on") << false;
    QTest::newRow("swallowed") << true;
}

// A swallowed key reaches no filter installed before the hook, no shortcut
// and no widget; one passed on reaches all of them.
void KeyboardHooksTest::swallowedBeforeEverything()
{
    QFETCH(bool, swallow);
    KeyCounter earlier;
    qApp->installEventFilter(&earlier);
    int shortcuts = 0;
    QShortcut shortcut(QKeySequence(Qt::Key_Return), field.get());
    connect(&shortcut, &QShortcut::activated, this, [&shortcuts] { ++shortcuts; });
    RecordingHook hook(*hooks);
    hook.swallow = swallow;

    keyboard.tap("f");
    keyboard.tap("return");
    QCOMPARE(field->text(), swallow ? QString() : QStringLiteral("f"));
    QCOMPARE(shortcuts, swallow ? 0 : 1);
    QCOMPARE(earlier.keys > 0, !swallow);
    QCOMPARE(hook.heard.size(), 4);
    qApp->removeEventFilter(&earlier);
}

// A held key is heard as key-downs and one key-up, also where the window
// system repeats it by release and press.
void KeyboardHooksTest::heldKeyRepeats()
{
    RecordingHook hook(*hooks);
    hook.swallow = true;
    keyboard.down("f");
    keyboard.down("f");
    keyboard.repeatPair("f");
    keyboard.up("f");
    QList<bool> downs;
    for (const RecordingHook::Heard &heard : hook.heard)
        downs.append(heard.down);
    QCOMPARE(downs, (QList<bool>{true, true, true, false}));
    QCOMPARE(field->text(), QString());
}

// The newest hook hears a key first and hands it to the one before; the
// modifiers held are those that came with the key.
void KeyboardHooksTest::chainAndModifiers()
{
    RecordingHook first(*hooks);
    RecordingHook second(*hooks);
    keyboard.down("shift");
    keyboard.tap("f");
    keyboard.up("shift");
    QCOMPARE(second.heard.size(), 4);
    QCOMPARE(first.heard.size(), 4);
    QCOMPARE(second.heard[1].modifiers, unsigned(ShiftHeld));
    QCOMPARE(second.heard[3].modifiers, 0u);
    QCOMPARE(field->text(), QStringLiteral("F"));

    second.swallow = true;
    keyboard.tap("d");
    QCOMPARE(first.heard.size(), 4);
}

// Keys that the program makes itself come from no keyboard.
void KeyboardHooksTest::madeKeysUnheard()
{
    RecordingHook hook(*hooks);
    hook.swallow = true;
    QTest::keyClick(field.get(), Qt::Key_F);
    QVERIFY(hook.heard.isEmpty());
    QCOMPARE(field->text(), QStringLiteral("f"));
}

QTEST_MAIN(KeyboardHooksTest)
#include "tst_keyboardhooks.moc"
