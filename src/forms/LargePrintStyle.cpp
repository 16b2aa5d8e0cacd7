#include "forms/LargePrintStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

int LargePrintStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // Two thirds of a line of the control's own font, never smaller
        // than the style's own size.
        return widget ? qMax(size, widget->fontMetrics().height() * 2 / 3) : size;
    default:
        return size;
    }
}

void LargePrintStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
        return;
    // The style outlines the mark a shade darker than the background: on
    // black, no outline at all.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(option->palette.color(QPalette::Text), 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF mark = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(mark);
    else
        painter->drawRect(mark);
    painter->restore();
}
