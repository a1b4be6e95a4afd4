#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QTabBar>

namespace Tovalin {

// A tab bar whose tabs share one height and either one width or a width that
// follows the text up to that width. The wheel never changes the tab; a tab's
// tip is the library's themed tip.
class TOVALIN_EXPORT CTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit CTabBar(QWidget *parent = nullptr);

    void setTabHeight(int height) { m_tabHeight = height; }
    int tabHeight() const { return m_tabHeight; }
    void setTabWidth(int width) { m_tabWidth = width; }
    int tabWidth() const { return m_tabWidth; }
    void setAutoWidth(bool autoWidth) { m_autoWidth = autoWidth; }
    bool autoWidth() const { return m_autoWidth; }

protected:
    bool event(QEvent *event) override;
    QSize tabSizeHint(int index) const override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_tabHeight = 32;
    int m_tabWidth = 192;
    bool m_autoWidth = true;
};

} // namespace Tovalin
