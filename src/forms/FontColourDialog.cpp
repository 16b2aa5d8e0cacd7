#include "forms/FontColourDialog.h"

#include "forms/FocusedCell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QGroupBox *effectsGroup(QFontDialog &dialog)
{
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>())
        if (group->findChild<QCheckBox *>())
            return group;
    return nullptr;
}

// Qt's dialog names the family, style and size columns by a label above
// each, tied to one control only; the field and the list below it are read
// without a name. Each takes its column's label as its name.
void nameColumnsByTheirLabels(QFontDialog &dialog)
{
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QLayoutItem *top = grid->itemAtPosition(0, column);
        const auto *label = top ? qobject_cast<QLabel *>(top->widget()) : nullptr;
        if (!label)
            continue;
        // The field below the label and the list below that.
        for (int row = 1; row <= 2; ++row) {
            const QLayoutItem *item = grid->itemAtPosition(row, column);
            QWidget *control = item ? item->widget() : nullptr;
            if (control && control->accessibleName().isEmpty())
                control->setAccessibleName(label->text().remove(u'&'));
        }
    }
}

} // namespace

FontColourDialog::FontColourDialog(const FontWithColour &font, QWidget *parent)
    : QFontDialog(font.font, parent)
    , m_storedFamily(font.font.family())
{
    setOption(QFontDialog::DontUseNativeDialog);
    m_shownFamily = currentFont().family();
    nameColumnsByTheirLabels(*this);
    FontColour = new QListWidget(this);
    FontColour->setObjectName(QStringLiteral("FontColour"));
    // A list is read by its own name, not by its label's.
    FontColour->setAccessibleName(QStringLiteral("Farbe"));
    const auto addColour = [this](const QString &name, const QColor &colour) {
        auto *item = new QListWidgetItem(name, FontColour);
        item->setData(Qt::UserRole, colour);
    };
    if (!font.colour.isValid())
        addColour(QStringLiteral("Standard"), QColor());
    else {
        bool basic = false;
        for (const BenannteFarbe &farbe : Schriftfarben())
            basic = basic || farbe.farbe == font.colour;
        if (!basic)
            addColour(QStringLiteral("Benutzerdefiniert"), font.colour);
    }
    for (const BenannteFarbe &farbe : Schriftfarben())
        addColour(farbe.name, farbe.farbe);
    for (int row = 0; row < FontColour->count(); ++row)
        if (FontColour->item(row)->data(Qt::UserRole).value<QColor>() == font.colour)
            FontColour->setCurrentRow(row);
    // A few rows high; it scrolls.
    FontColour->setFixedHeight(5 * FontColour->sizeHintForRow(0) + 2 * FontColour->frameWidth());
    FontColour->installEventFilter(this);

    auto *label = new QLabel(QStringLiteral("&Farbe:"), this);
    label->setBuddy(FontColour);
    // Beside underline and strike-out, as the effects they are; Tab reaches
    // it after them.
    if (QGroupBox *effects = effectsGroup(*this)) {
        if (auto *column = qobject_cast<QBoxLayout *>(effects->layout())) {
            column->addWidget(label);
            column->addWidget(FontColour);
        }
        const QList<QCheckBox *> boxes = effects->findChildren<QCheckBox *>();
        if (!boxes.isEmpty())
            setTabOrder(boxes.last(), FontColour);
    }
    connect(FontColour, &QListWidget::currentRowChanged, this,
            &FontColourDialog::showColourInSample);
    showColourInSample();
}

FontWithColour FontColourDialog::selected() const
{
    QFont chosen = selectedFont();
    // Confirming the family shown for the stored name is no change of name.
    if (chosen.family() == m_shownFamily)
        chosen.setFamily(m_storedFamily);
    return {chosen, chosenColour()};
}

QColor FontColourDialog::chosenColour() const
{
    const QListWidgetItem *item = FontColour->currentItem();
    return item ? item->data(Qt::UserRole).value<QColor>() : QColor();
}

bool FontColourDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FontColour && event->type() == QEvent::FocusIn)
        // Queued: after the list's own focus event, which names the list but
        // not the chosen colour.
        QMetaObject::invokeMethod(
            this, [this] { AnnounceFocusedCell(*FontColour, 0); }, Qt::QueuedConnection);
    return QFontDialog::eventFilter(watched, event);
}

void FontColourDialog::showColourInSample()
{
    const QColor colour = chosenColour();
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // The sample is the one field in a group box of its own.
        if (!qobject_cast<QGroupBox *>(edit->parentWidget()))
            continue;
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text,
                         colour.isValid() ? colour : this->palette().color(QPalette::Text));
        edit->setPalette(palette);
    }
}
