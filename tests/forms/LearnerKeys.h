#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMetaType>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What the learner does at the keyboard in the window tests: every key goes
// to whichever control has the focus at that moment.

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

inline void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(focused(), c.toLatin1());
}

// The vocabulary file most window tests train with: a title and three entries.
inline const QStringList tiere{QStringLiteral("Tiere"), QStringLiteral("Hund"),
                               QStringLiteral("dog"),   QStringLiteral("Katze"),
                               QStringLiteral("cat"),   QStringLiteral("Maus"),
                               QStringLiteral("mouse")};

// The ways a learner ends a dialog of O&K and Abbrechen, and ending it so.
enum class Closing { OkClick, Enter, AbbrechenClick, Escape, TitleBar };
Q_DECLARE_METATYPE(Closing)

inline void closeDialog(Closing closing, QDialog &dialog, QAbstractButton *ok,
                        QAbstractButton *abbrechen)
{
    switch (closing) {
    case Closing::OkClick:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Closing::Enter:
        press(Qt::Key_Return);
        break;
    case Closing::AbbrechenClick:
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        break;
    case Closing::Escape:
        press(Qt::Key_Escape);
        break;
    case Closing::TitleBar:
        dialog.close();
        break;
    }
}
