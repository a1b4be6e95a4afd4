#pragma once

#include "foundation/Global.h"

#include <QtCore/QMap>
#include <QtGui/QColor>
#include <QtWidgets/QProxyStyle>

namespace Tovalin {

// The application's style with a border painted around the widget before its
// control is drawn. Borders are kept by key: 0 for every state (always drawn
// solid), any other key a widget state that must match the option's exactly.
class TOVALIN_EXPORT BorderProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    struct BorderStyleData
    {
        int width = 1;
        int radius = 0;
        QColor color;
        int style = 4; // a CSS border style of Qt's style sheets; 4 is solid
    };

    ~BorderProxyStyle() override;

    void SetBorderStyle(int key, BorderStyleData data);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    QMap<int, BorderStyleData> m_borderStyles;
};

} // namespace Tovalin
