// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QAbstractButton>

namespace Tovalin {

// Title button of a page of CCustomToolBox, drawn as the style's tool box tab.
class CToolBoxButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CToolBoxButton(QWidget *parent = nullptr);

    void setExpanded(bool expanded) { m_expanded = expanded; }
    bool isExpanded() const { return m_expanded; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_expanded = false;
};

} // namespace Tovalin
