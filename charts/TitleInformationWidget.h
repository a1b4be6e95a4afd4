#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QRgb>
#include <QtWidgets/QWidget>

namespace Tovalin {

// One legend entry: its text and swatch colour (alpha ignored).
struct TitleBar
{
    QString name;
    QRgb color;
};

// A legend strip: the entries side by side in one row. It is laid out once;
// later lists leave it as it is.
class TOVALIN_EXPORT CTitleInformationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleInformationWidget(QWidget *parent = nullptr);
    ~CTitleInformationWidget() override;

    void LayoutElements(const QList<TitleBar> &elements);

private:
    bool HasInit() const;
};

} // namespace Tovalin
