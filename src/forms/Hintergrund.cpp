/*
 * A background-colour chooser: the list is filled from Hintergrundfarben(), and its current row is
 * the chosen colour number. SchalterEinrichten lays out the two buttons and the list from FRand
 * and FBtnWidth. It runs on each change of either value and on each opening that the program
 * itself causes. That opening also remembers the current row and focuses the list, and the list's
 * focus-in queues an announcement of the selected name. done() puts the remembered row back on any
 * result other than Accepted.
 */
#include "forms/Hintergrund.h"

#include "forms/FocusedCell.h"
#include "forms/FontAndColour.h"
#include "forms/Layout.h"
#include "forms/SharedFont.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The dialog's controls that take the background colour and the whole font.
constexpr ColourKinds HintergrundFarbarten =
    ColourKind::Label | ColourKind::Edit | ColourKind::ListBox | ColourKind::CheckBox;

constexpr int ListRows = 20;

} // namespace

THintergrundForm::THintergrundForm(QWidget *AOwner, int ABtnWidth, int ARand)
    : QDialog(AOwner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , FBtnWidth(ABtnWidth)
    , FRand(ARand)
{
    setObjectName(QStringLiteral("HintergrundForm"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setAccessibleName(QStringLiteral("Schrifthintergrund"));
    // The filter lets eventFilter see the list's FocusIn, so the selected colour can be announced
    // after the list itself.
    ListBox1->installEventFilter(this);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);
    // The list is filled here as well, so a row is selected from construction on.
    CaptionZuweisen(QStringLiteral("Schrifthintergrund wählen"), QStringLiteral("O&K"),
                    QStringLiteral("&Abbrechen"));
}

void THintergrundForm::CaptionZuweisen(const QString &ACaption, const QString &ABtn1Caption,
                                       const QString &ABtn2Caption)
{
    setWindowTitle(ACaption);
    Button1->setText(ABtn1Caption);
    Button2->setText(ABtn2Caption);
    ListBox1->clear();
    for (const BenannteFarbe &farbe : Hintergrundfarben())
        ListBox1->addItem(farbe.name);
    // Each refill drops the earlier choice and selects row 0, which keeps a row selected.
    ListBox1->setCurrentRow(0);
}

int THintergrundForm::HintergrundNr() const
{
    return ListBox1->currentRow();
}

void THintergrundForm::setHintergrundNr(int nr)
{
    // For example, -1 or any number at or past the row count selects row 0.
    ListBox1->setCurrentRow(nr < 0 || nr >= ListBox1->count() ? 0 : nr);
}

QColor THintergrundForm::HintergrundFarbe() const
{
    // Row i indexes the same table the list was filled from, so the row and the colour match.
    return Hintergrundfarben()[std::size_t(HintergrundNr())].farbe;
}

void THintergrundForm::setRand(int rand)
{
    FRand = rand;
    SchalterEinrichten();
}

void THintergrundForm::setBtnWidth(int width)
{
    FBtnWidth = width;
    SchalterEinrichten();
}

void THintergrundForm::SchriftartZuweisen(const FontWithColour &AFont, const QColor &AColor)
{
    ApplyFontAndColour(*this, HintergrundFarbarten, AFont, AColor);
}

void THintergrundForm::SchalterEinrichten()
{
    const int r = FRand;
    // Both buttons as wide as the longest caption and two letters M; a later
    // caption counts only when it is strictly longer.
    QString longest;
    for (QPushButton *button : {Button1, Button2}) {
        // This pass sets only the heights from each button's font; the second pass below replaces
        // the widths.
        button->resize(FBtnWidth, SteuerelementHoehe(button->font(), ControlKind::Button));
        const QString caption = StripAmpersands(button->text());
        if (caption.size() > longest.size())
            longest = caption;
    }
    // With r = 8 and a work area 800 wide, each button is capped at (800 - 24) / 2 = 388.
    const QSize most = WorkAreaClientSize(*this);
    // In large print no wider than the work area.
    const int w = qMin(TextBreite(Button1->font(), longest + QStringLiteral("MM")),
                       (most.width() - 3 * r) / 2);
    for (QPushButton *button : {Button1, Button2})
        button->resize(w, button->height());
    const int bh = Button1->height();

    Button1->move(r, 0);
    Button2->move(2 * r + Button1->width(), 0);
    // The client width is r + w + r + w + r: with w = 100 and r = 8 it is 324.
    const int CW = Button2->x() + Button2->width() + r;
    // Twenty rows; in large print the list gives up rows before the dialog
    // grows past the work area, and scrolls.
    const int lineHeight = LineHeight(ListBox1->font());
    // With a line height of 20, a work area 300 high, r = 8 and bh = 30, the list gets 246 instead
    // of 400, and never less than one line.
    ListBox1->setGeometry(
        r, r, CW - 2 * r,
        qMax(lineHeight, qMin(ListRows * lineHeight, most.height() - 3 * r - bh)));
    const int top = ListBox1->y() + ListBox1->height() + r;
    Button1->move(Button1->x(), top);
    Button2->move(Button2->x(), top);
    // Fixed size, so the learner cannot resize it; the height covers the list, the button row and
    // the margins.
    setFixedSize(CW, top + bh + r);
    FensterEinrichten();
}

void THintergrundForm::FensterEinrichten()
{
    PlaceDialog(*this);
}

void THintergrundForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system's own showings (back from minimised) are no opening.
    if (event->spontaneous())
        return;
    SchalterEinrichten();
    // This is the row that done() puts back when the dialog is cancelled.
    MerkItemIndex = HintergrundNr();
    ListBox1->setFocus(Qt::OtherFocusReason);
}

bool THintergrundForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1 && event->type() == QEvent::FocusIn)
        // Queued: after the list's own focus event, which names the list but
        // not the chosen colour.
        QMetaObject::invokeMethod(
            this, [this] { AnnounceFocusedCell(*ListBox1, 0); }, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void THintergrundForm::done(int result)
{
    // The base call hides the dialog first. After a cancel, the row is then set back, so
    // HintergrundNr() returns the opening row.
    QDialog::done(result);
    if (result != QDialog::Accepted)
        setHintergrundNr(MerkItemIndex);
}
