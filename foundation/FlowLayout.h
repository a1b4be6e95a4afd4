#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

namespace Tovalin {

// Places its items left to right and wraps them into rows; optionally pins the
// last item against the right edge of its row. A negative spacing is taken
// from the style.
class TOVALIN_EXPORT CFlowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit CFlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit CFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~CFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    // Takes effect at the next layout pass.
    void setLastItemRight(bool right);
    bool isLastItemRight() const { return m_bLastItemRight; }

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QLayoutItem *takeAt(int index) override;

private:
    // Places the items in rect (only measures with testOnly); returns the height used.
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> m_items;
    int m_nHorizontalSpacing = -1;
    int m_nVerticalSpacing = -1;
    bool m_bLastItemRight = false;
};

} // namespace Tovalin
