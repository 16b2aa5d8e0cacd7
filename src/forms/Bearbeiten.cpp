/*
 * The entry editor dialog builds its fields, buttons and clipboard menu in code and lays them out
 * when it is first shown. DateiBearbeiten presets the fields, reads the file through Laden and
 * runs the dialog modally. Button1Click checks the line count and the file name, then writes,
 * appends or overwrites, and closes the dialog only after a successful write. The event filter
 * adds Shift+F10 for the menu and tells the screen reader output which field the focus entered;
 * m_opening makes sure the first entry after showing is always announced.
 */
#include "forms/Bearbeiten.h"

#include "access/ScreenReaderOutput.h"
#include "base/FileAccess.h"
#include "base/FileError.h"
#include "base/TrimBlanks.h"
#include "data/folders/Datenordner.h"
#include "data/folders/FileNameCheck.h"
#include "data/text/Lines.h"
#include "data/text/TextDateiLesen.h"
#include "data/text/TextDateiSchreiben.h"
#include "data/vocab/EditorText.h"
#include "forms/FontAndColour.h"
#include "forms/Layout.h"
#include "forms/ModalDialogs.h"
#include "forms/SharedFont.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

const ColourKinds BearbeitenFarbarten = ColourKind::Label | ColourKind::Edit | ColourKind::ListView
    | ColourKind::ListBox | ColourKind::CheckBox | ColourKind::RichText;

// Put between the title and the entries and after appended data, so the written text has Windows
// line ends.
const QString CrLf = QStringLiteral("\r\n");

// Returns the item so the form can keep it and enable or disable it before each popup.
QAction *popupItem(QMenu *menu, const char *name, const QString &caption,
                   const QKeySequence &shortcut)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    // Shown beside the caption; the field itself acts on the keys.
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WidgetShortcut);
    return item;
}

} // namespace

// Builds and wires every control, then runs CaptionZuweisen and Edit1Change, so texts and the
// Speichern state are right before the first show. Sizes and positions wait for SchalterEinrichten
// in showEvent.
TBearbeitenForm::TBearbeitenForm(ModalDialogs &dialogs, ScreenReaderOutput &screenReader,
                                 QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_screenReader(screenReader)
{
    setObjectName(QStringLiteral("BearbeitenForm"));
    // A fixed dialog frame: the size comes only from the layout.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // No wrapping, with both scroll bars always there, so each entry stays on the one line it has
    // in the file.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the buttons; a tab in an entry would be a line break anyway.
    Memo1->setTabChangesFocus(true);
    // The labels' Alt letters move the focus to their fields.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Memo1);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter in the title field saves; in the entries field it still starts a new line.
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    setTabOrder(Edit1, Memo1);
    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Button2);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PuAllesMarkieren = popupItem(PopupMenu1, "PuAllesMarkieren", QStringLiteral("Alles &markieren"),
                                 QKeySequence::SelectAll);
    PuKopieren =
        popupItem(PopupMenu1, "PuKopieren", QStringLiteral("&Kopieren"), QKeySequence::Copy);
    PuAusschneiden =
        popupItem(PopupMenu1, "PuAusschneiden", QStringLiteral("&Ausschneiden"), QKeySequence::Cut);
    PuEinfuegen =
        popupItem(PopupMenu1, "PuEinfuegen", QStringLiteral("&Einfügen"), QKeySequence::Paste);
    // Every item acts only on the entries field, never on the title.
    connect(PuAllesMarkieren, &QAction::triggered, Memo1, &QPlainTextEdit::selectAll);
    connect(PuKopieren, &QAction::triggered, Memo1, &QPlainTextEdit::copy);
    connect(PuAusschneiden, &QAction::triggered, Memo1, &QPlainTextEdit::cut);
    connect(PuEinfuegen, &QAction::triggered, Memo1, &QPlainTextEdit::paste);
    // A menu the form keeps and pops up itself stays readable by a screen
    // reader at every opening; the Menu key and Shift+F10 open it too.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, &TBearbeitenForm::PopupMenu1Popup);

    // Changes in either field recheck whether Speichern may be pressed.
    connect(Edit1, &QLineEdit::textChanged, this, &TBearbeitenForm::Edit1Change);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TBearbeitenForm::Edit1Change);
    connect(Button1, &QPushButton::clicked, this, &TBearbeitenForm::Button1Click);
    // Abbrechen rejects, so DateiBearbeiten answers false.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Both fields get their focus announced; only Memo1 also gets Shift+F10.
    Edit1->installEventFilter(this);
    Memo1->installEventFilter(this);

    CaptionZuweisen();
    // Both fields are still empty here, so Speichern starts disabled.
    Edit1Change();
}

void TBearbeitenForm::CaptionZuweisen()
{
    setWindowTitle(QStringLiteral("Einträge bearbeiten und speichern"));
    Label1->setText(QStringLiteral("&Titelzeile:"));
    Label2->setText(QStringLiteral("&Einträge:"));
    Button1->setText(QStringLiteral("&Speichern"));
    Button2->setText(QStringLiteral("&Abbrechen"));
}

void TBearbeitenForm::SchriftartZuweisen()
{
    ApplyFontAndColour(*this, BearbeitenFarbarten, Schriftart(), Schrifthintergrund());
}

void TBearbeitenForm::SchalterEinrichten()
{
    const QSize screen = ScreenArea(*this).size();
    // The window as large as the screen: its client area is what is left
    // inside the frame.
    const int CW = screen.width() - (frameGeometry().width() - width());
    const QList<QPushButton *> buttons{Button1, Button2};
    // 125 wide unless a caption in large print needs more.
    const int w = qMin(FittingButtonWidth(buttons), CW - 2 * Margin);
    for (QPushButton *button : buttons)
        button->resize(w, SteuerelementHoehe(button->font(), ControlKind::Button));
    const int bh = Button1->height();

    Label1->adjustSize();
    Label2->adjustSize();
    const int lw = qMax(Label1->width(), Label2->width());
    // Both fields start right of the wider label, so they share one left edge.
    const int fieldLeft = Margin + lw + LabelGap;
    const int fieldWidth = CW - fieldLeft - Margin;
    Edit1->setGeometry(fieldLeft, Margin, fieldWidth, Edit1->sizeHint().height());
    // Ten title lines high; in large print the entries field gives up height
    // before the dialog grows past the work area, down to one line.
    const int top = Edit1->y() + Edit1->height() + Margin;
    const int buttonRows = ButtonRowsHeight(ButtonRowsFor(CW, 2, w), bh);
    const int room = WorkAreaClientSize(*this).height() - top - Margin - buttonRows - Margin;
    // Example: with Edit1 25 high and 180 pixels of room the entries get qMin(250, 180) = 180;
    // with room below 25 they still get 25.
    Memo1->setGeometry(fieldLeft, top, fieldWidth,
                       qMax(Edit1->height(), qMin(10 * Edit1->height(), room)));
    // The title label is centred on its field; the entries label lines up with the field's top.
    Label1->move(Margin, Edit1->y() + (Edit1->height() - Label1->height()) / 2);
    Label2->move(Margin, Memo1->y());

    const int lastRow = PlaceButtonRows(buttons, CW, Memo1->y() + Memo1->height() + Margin);
    // Fixed to the laid-out size: lastRow is the top of the last button row, plus one button
    // height and a margin.
    setFixedSize(CW, lastRow + bh + Margin);
    FensterEinrichten();
}

void TBearbeitenForm::FensterEinrichten()
{
    PlaceDialog(*this);
}

bool TBearbeitenForm::DateiBearbeiten(const QString &Datei, const QString &Titel,
                                      const QString &Eintraege)
{
    // Font and colours are set before showEvent lays the fields out, so the layout measures in the
    // current font.
    SchriftartZuweisen();
    Filename = Datei;
    Edit1->setText(Titel);
    Memo1->setPlainText(Eintraege);
    try {
        Laden();
    } catch (const FileError &e) {
        // The learner sees the error here, so the caller only gets false, as after a cancel.
        m_dialogs.MessageDlg(e.text, MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return m_dialogs.ShowModal(*this) == QDialog::Accepted;
}

void TBearbeitenForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program starts sets up layout and focus; a spontaneous one comes from the
    // window system and keeps what the learner left.
    if (event->spontaneous())
        return;
    SchalterEinrichten();
    // Set before the focus moves, so the title field is announced whatever reason Qt gives for the
    // focus.
    m_opening = true;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TBearbeitenForm::Laden()
{
    // With no file the preset texts stay; a file without its own title keeps the preset title, but
    // its entries always replace the preset ones.
    if (!Filename.isEmpty()) {
        const EditorFields fields = EditorFieldsOfText(TextDateiLesen(Filename));
        if (fields.titel)
            Edit1->setText(*fields.titel);
        Memo1->setPlainText(fields.eintraege);
    }
    // Entries scrolled to their start and the title selected, so typing replaces the title.
    QTextCursor start = Memo1->textCursor();
    start.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(start);
    Edit1->selectAll();
}

void TBearbeitenForm::Edit1Change()
{
    // Speichern needs a title and some entries that are not only blanks.
    Button1->setEnabled(!trimBlanks(Edit1->text()).isEmpty()
                        && !trimBlanks(Memo1->toPlainText()).isEmpty());
}

void TBearbeitenForm::Button1Click()
{
    const QString titel = trimmedBlanks(Edit1->text());
    const QString zeilen = titel + CrLf + GetCheckZeilen(Memo1->toPlainText());
    // The title plus question and answer pairs make an odd line count, so an even count means an
    // unpaired line: a title and four entry lines pass, a title and three are refused.
    if (splitLines(zeilen).size() % 2 == 0) {
        m_dialogs.MessageDlg(QStringLiteral("Ungerade Datensatzanzahl!"), MsgIcon::Information,
                             MsgButtons::Ok);
        Memo1->setFocus(Qt::OtherFocusReason);
        QTextCursor start = Memo1->textCursor();
        start.movePosition(QTextCursor::Start);
        Memo1->setTextCursor(start);
        return;
    }

    // An edited file is written back in place, without the name check.
    if (!Filename.isEmpty()) {
        if (schreiben(Filename, zeilen, QStringLiteral("Daten erfolgreich geändert!")))
            accept();
        return;
    }

    // A new file is named after its title, and only inside the data folder.
    const QString refusal = fileNameRefusal(titel);
    // A non-empty refusal gives the reason the title cannot be a file name; the focus goes back to
    // the title so it can be changed.
    if (!refusal.isEmpty()) {
        m_dialogs.MessageDlg(refusal, MsgIcon::Error, MsgButtons::Ok);
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Datenordner() is joined without a separator, so it has to end with one.
    const QString path = Datenordner() + titel + QStringLiteral(".dat");
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        if (schreiben(path, zeilen,
                      QStringLiteral("Die Datei \"%1\" wurde erfolgreich angelegt!").arg(name)))
            accept();
        return;
    }

    // Whatever is chosen next, the file must be writable for it.
    removeFileAttributes(path);
    // Yes appends and No overwrites; Cancel or closing the box writes nothing and leaves the
    // editor open.
    const MsgResult answer =
        m_dialogs.MessageDlg(QStringLiteral("Die Datei \"%1\" existiert bereits!\r\n"
                                            "Soll an die bestehende Datei angehängt werden?\r\n"
                                            "Ja=Anhängen; Nein=Überschreiben")
                                 .arg(name),
                             MsgIcon::Confirmation, MsgButtons::YesNoCancel);
    const QString saved =
        QStringLiteral("Die Datei \"%1\" wurde erfolgreich gespeichert!").arg(name);
    if (answer == MsgResult::Yes) {
        QString merged;
        try {
            // The existing file is read first and the trimmed new text, ending in CR LF, is merged
            // into it; a read failure leaves the editor open with nothing written.
            merged = DatenEinfuegen(TextDateiLesen(path), trimmedBlanks(zeilen) + CrLf);
        } catch (const FileError &e) {
            m_dialogs.MessageDlg(e.text, MsgIcon::Error, MsgButtons::Ok);
            return;
        }
        if (schreiben(path, merged, saved))
            accept();
    } else if (answer == MsgResult::No) {
        if (schreiben(path, zeilen, saved))
            accept();
    }
}

bool TBearbeitenForm::schreiben(const QString &path, const QString &lines, const QString &message)
{
    try {
        TextDateiSchreiben(path, lines);
    } catch (const FileError &e) {
        m_dialogs.MessageDlg(e.text, MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    m_dialogs.MessageDlg(message, MsgIcon::Information, MsgButtons::Ok);
    return true;
}

void TBearbeitenForm::PopupMenu1Popup(const QPoint &at)
{
    // Items are enabled anew at each opening: select all needs text, copy and cut need a
    // selection, and paste needs text on the clipboard.
    const bool selected = Memo1->textCursor().hasSelection();
    PuAllesMarkieren->setEnabled(!Memo1->document()->isEmpty());
    PuKopieren->setEnabled(selected);
    PuAusschneiden->setEnabled(selected);
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    PuEinfuegen->setEnabled(clipboard && clipboard->hasText());
    PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at));
}

bool TBearbeitenForm::eventFilter(QObject *watched, QEvent *event)
{
    // Qt opens the menu for the Menu key only; Shift+F10 is the other key
    // for it everywhere else on the desktop.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Shift+F10 alone opens the menu; the menu appears below the text cursor, in the
        // viewport coordinates that a mouse request also uses.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            PopupMenu1Popup(Memo1->cursorRect().bottomLeft());
            // Consumed, so the field does not handle the key as well.
            return true;
        }
    }
    // Edit_Enters: the screen reader front end hears which field the focus
    // moved into, also when the editor opens; the window getting the
    // keyboard back (after a message box) is no move between its fields.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Example: Tab into the entries says "Einträge"; coming back from a message box or from
        // the menu says nothing, unless the dialog has just been shown.
        if (m_opening || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason))
            m_screenReader.Output(watched == Edit1 ? QStringLiteral("Titelzeile")
                                                   : QStringLiteral("Einträge"),
                                  false);
        // Cleared at any focus entry, so only the first one after showing is forced.
        m_opening = false;
    }
    // The base result lets every other event reach the fields as usual.
    return QDialog::eventFilter(watched, event);
}
