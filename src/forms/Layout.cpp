/*
 * Measures text in a given font and turns the measures into control heights, button widths and
 * window positions, with no state of its own. Window set-up code measures first, then sizes, then
 * places. For buttons, FittingButtonWidth gives one width, ButtonRowsFor chooses how many fit per
 * row, ButtonRowsHeight reserves their height, and PlaceButtonRows moves them row by row with
 * ButtonRowGap and ButtonRowLefts. PlaceDialog combines ScreenArea and DialogPosition, then pulls
 * the frame inside the work area.
 */
#include "forms/Layout.h"

#include <QFont>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace {

// The size the text takes laid out on one line, in whole pixels.
QSizeF oneLine(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A huge width keeps the text from wrapping; naturalTextWidth then gives the width of the text
    // itself, not the line's.
    line.setLineWidth(1e9);
    layout.endLayout();
    return QSizeF(line.naturalTextWidth(), line.height());
}

} // namespace

int LineHeight(const QFont &font)
{
    // The height is rounded up, so 15.2 pixels becomes 16.
    return int(std::ceil(oneLine(font, QStringLiteral("M")).height()));
}

int SteuerelementHoehe(int lineHeight, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
        // With a line height of 16, an edit field is 24 high and a button 28.
        return lineHeight + 8;
    case ControlKind::Button:
        return lineHeight + 12;
    case ControlKind::StatusBar:
        return lineHeight + 6;
    case ControlKind::RadioGroup:
    case ControlKind::CheckBox:
        return lineHeight + 8;
    case ControlKind::Other:
        break;
    }
    // Other breaks out of the switch to the bare line height.
    return lineHeight;
}

int SteuerelementHoehe(const QFont &font, ControlKind kind)
{
    return SteuerelementHoehe(LineHeight(font), kind);
}

int TextBreite(const QFont &font, const QString &text)
{
    // The appended blank adds a space's width as padding, and rounding up keeps a fractional width
    // from cutting off the last pixel.
    return int(std::ceil(oneLine(font, text + u' ').width()));
}

QString StripAmpersands(const QString &text)
{
    QString stripped = text;
    // QString::remove works on the copy; the caller's text is left unchanged.
    return stripped.remove(u'&');
}

QPoint DialogPosition(QSize screen, QSize window)
{
    // On a 1920x1080 screen, a 400x300 window gives left 759 and top 389; a window larger than the
    // screen gives a negative value, clamped to 0.
    const int top = (screen.height() - window.height()) / 2 - 1;
    const int left = (screen.width() - window.width()) / 2 - 1;
    return QPoint(left < 0 ? 0 : left, top < 0 ? 0 : top);
}

QPoint MainWindowPosition(const QRect &workArea, QSize window, bool maximised)
{
    if (maximised)
        return workArea.topLeft();
    // The work area's offset is added because a desktop panel can move its corner away from 0,0;
    // nothing is clamped here.
    return QPoint((workArea.width() - window.width()) / 2 + workArea.left(),
                  (workArea.height() - window.height()) / 2 + workArea.top());
}

int ButtonRowGap(int clientWidth, int count, int buttonWidth)
{
    // At 400 client width with 2 buttons of 125, the gap is (400-250)/3 = 50; it turns negative
    // when the buttons do not fit.
    return (clientWidth - count * buttonWidth) / (count + 1);
}

QVector<int> ButtonRowLefts(int gap, int count, int buttonWidth)
{
    QVector<int> lefts;
    for (int i = 0; i < count; ++i)
        lefts.append(gap + i * (buttonWidth + gap));
    return lefts;
}

int ButtonRowWidth(int gap, int count, int buttonWidth)
{
    // Truncation in ButtonRowGap can make this up to count pixels less than the width the gap came
    // from.
    return count * buttonWidth + (count + 1) * gap;
}

StatusPanels StatusBarPanels(int statusBarWidth)
{
    // The second panel takes the remainder, so the two always sum to the width: 403 gives 100 and
    // 303.
    const int first = statusBarWidth / 4;
    return {first, statusBarWidth - first};
}

QRect ScreenArea(const QWidget &window)
{
    // A window not yet shown may have no screen.
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->geometry();
}

void PlaceDialog(QWidget &dialog)
{
    const QRect area = ScreenArea(dialog);
    const QSize frame = dialog.frameGeometry().size();
    // DialogPosition is relative, so the screen's corner is added for screens that do not start at
    // 0,0.
    QPoint place = area.topLeft() + DialogPosition(area.size(), frame);
    const QRect work = dialog.screen() ? dialog.screen()->availableGeometry() : area;
    // Clamped only on an axis where the frame fits; right() is inclusive, hence the +1.
    if (frame.width() <= work.width())
        place.setX(qBound(work.left(), place.x(), work.right() + 1 - frame.width()));
    if (frame.height() <= work.height())
        place.setY(qBound(work.top(), place.y(), work.bottom() + 1 - frame.height()));
    dialog.move(place);
}

QSize WorkAreaClientSize(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Frame size minus client size is the decoration, taken off the available area.
    return screen->availableGeometry().size() - (window.frameGeometry().size() - window.size());
}

int FittingButtonWidth(const QList<QPushButton *> &buttons)
{
    // Starting at ButtonWidth means the result is never below it.
    int width = ButtonWidth;
    // The caption with a blank, and a margin for the style's frame.
    for (const QPushButton *button : buttons)
        width = qMax(width, TextBreite(button->font(), StripAmpersands(button->text())) + Margin);
    return width;
}

ButtonRows ButtonRowsFor(int clientWidth, int count, int buttonWidth)
{
    int perRow = count;
    // With 300 width and 3 buttons of 125, 3 per row gives a gap of -18, so it drops to 2 (gap
    // 16). It never goes below one per row.
    while (perRow > 1 && ButtonRowGap(clientWidth, perRow, buttonWidth) < Margin)
        --perRow;
    // Ceiling division: 3 buttons at 2 per row make 2 rows.
    return {perRow, (count + perRow - 1) / perRow};
}

int ButtonRowsHeight(const ButtonRows &rows, int buttonHeight)
{
    // Margin goes between rows only, none below the last.
    return rows.rows * buttonHeight + (rows.rows - 1) * Margin;
}

int PlaceButtonRows(const QList<QPushButton *> &buttons, int clientWidth, int top)
{
    const int count = int(buttons.size());
    // Size comes from the first button, so all must be sized alike beforehand.
    const int w = buttons.constFirst()->width();
    const int bh = buttons.constFirst()->height();
    const ButtonRows rows = ButtonRowsFor(clientWidth, count, w);
    int rowTop = top;
    for (int first = 0; first < count; first += rows.perRow) {
        const int inRow = qMin(rows.perRow, count - first);
        // A shorter last row gets its own gap, spreading its buttons evenly.
        const QVector<int> lefts = ButtonRowLefts(ButtonRowGap(clientWidth, inRow, w), inRow, w);
        for (int i = 0; i < inRow; ++i)
            buttons[first + i]->move(lefts[i], rowTop);
        // rowTop advances only between rows, so the caller adds the button height itself.
        if (first + rows.perRow < count)
            rowTop += bh + Margin;
    }
    return rowTop;
}
