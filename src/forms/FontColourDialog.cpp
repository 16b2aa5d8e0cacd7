#include "forms/FontColourDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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
        for (int row = 1; row < grid->rowCount(); ++row) {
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
{
    setOption(QFontDialog::DontUseNativeDialog);
    nameColumnsByTheirLabels(*this);
    FontColour = new QComboBox(this);
    FontColour->setObjectName(QStringLiteral("FontColour"));
    if (!font.colour.isValid())
        FontColour->addItem(QStringLiteral("Standard"), QColor());
    else {
        bool basic = false;
        for (const BenannteFarbe &farbe : Schriftfarben())
            basic = basic || farbe.farbe == font.colour;
        if (!basic)
            FontColour->addItem(QStringLiteral("Benutzerdefiniert"), font.colour);
    }
    for (const BenannteFarbe &farbe : Schriftfarben())
        FontColour->addItem(farbe.name, farbe.farbe);
    FontColour->setCurrentIndex(qMax(0, FontColour->findData(font.colour)));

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
    connect(FontColour, &QComboBox::currentIndexChanged, this,
            &FontColourDialog::showColourInSample);
    showColourInSample();
}

FontWithColour FontColourDialog::selected() const
{
    return {selectedFont(), FontColour->currentData().value<QColor>()};
}

void FontColourDialog::showColourInSample()
{
    const QColor colour = FontColour->currentData().value<QColor>();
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
