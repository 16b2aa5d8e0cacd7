#pragma once

#include <QProxyStyle>

// The platform's style, with the marks of check boxes and radio buttons as
// large as their text (the style keeps them at one small size whatever the
// font) and outlined in the text colour, so a learner sees whether a box is
// ticked on any background colour and in large print.
class LargePrintStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
