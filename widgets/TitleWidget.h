#pragma once

#include "foundation/Global.h"
#include "widgets/FancyTitle.h"

#include <QtGui/QPixmap>

class QLabel;

namespace Tovalin {

class CHBoxLayout;
class CTitleLabel;

// The ready-made title bar of dialogs: an optional icon ("pIconLabel"), the
// title ("pTitleLabel") and a row into which the owner adds its buttons.
class TOVALIN_EXPORT CTitleWidget : public CFancyTitle
{
    Q_OBJECT
public:
    explicit CTitleWidget(QWidget *parent = nullptr);
    ~CTitleWidget() override;

    void SetTitle(const QString &title);
    QString GetTitle() const;
    // A null pixmap hides the icon.
    void SetTitleIcon(const QPixmap &icon);
    // The title label paints the pixmap instead of the text.
    void SetTitlePixmap(const QPixmap &pixmap);
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    void setTitleAlignment(Qt::Alignment alignment);

    void AddWidget(QWidget *widget);
    void AddLayout(QLayout *layout);
    void SetLayoutSpacing(int spacing);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);

private:
    QLabel *m_iconLabel = nullptr;
    CTitleLabel *m_titleLabel = nullptr;
    CHBoxLayout *m_layout = nullptr;
};

} // namespace Tovalin
