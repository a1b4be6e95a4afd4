#pragma once

#include "pictures/PicBaseLabel.h"

#include <QtGui/QColor>

namespace Tovalin {

// One captured picture in a cell: selection frame, optional caption strip,
// background picture and, while loading, a placeholder with a badge.
class TOVALIN_EXPORT CPicLabel : public CPicBaseLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel MEMBER m_colorSel DESIGNABLE true)

public:
    explicit CPicLabel(QWidget *parent = nullptr);
    CPicLabel(int left, int top, int right, int bottom, QWidget *parent = nullptr);
    ~CPicLabel() override;

    // Takes the serial number always, the file only when it exists.
    void PutPicture(unsigned int uLsh, QString strPath) override;
    void PutPicture(unsigned int uLsh, const QPixmap &pixmap);
    void PutPicture(const QPixmap &pixmap);
    QPixmap GetPixmap() const;
    // Files read afterwards are held at the size the cell paints them
    // (smaller ones as they are), not whole: for lists of many cells that
    // only show their pictures. Off by default.
    void SetLoadAtCellSize(bool bOn);
    bool IsLoadAtCellSize() const { return m_bLoadAtCellSize; }
    void SetBackgroundPixmap(const QPixmap &pixmap);
    void SetSelColor(const QColor &color);
    QColor GetSelColor() const;
    void SetSelected(bool bSelected) override;
    void SetTips(const QString &text) override;
    // The caption is also the tooltip.
    void SetText(const QString &text);
    QString GetText() const { return m_strText; }
    void SetAnimationState(int iState) override;

    // The default picture's file, beside the program.
    static QString DefaultPicturePath();

signals:
    void SignalDoubleClicked(uint uLsh);
    void SignalPicLabelClicked();
    void SignalLeaveEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Paints frame, caption, background, picture and badge (subclasses
    // paint on top of it).
    void paintPicture();
    // Where the picture goes, and the picture at that size.
    QRect pictureRect() const;
    QPixmap scaledPicture(const QSize &size);

    QPixmap m_pixPicture;
    QPixmap m_pixBackground;
    QColor m_colorSel;
    int m_iLeftMargin;
    int m_iTopMargin;
    int m_iRightMargin;
    int m_iBottomMargin;
    QString m_strText;

private:
    QPixmap m_pixScaled;
    qint64 m_iScaledFrom = 0;
    bool m_bLoadAtCellSize = false;
};

} // namespace Tovalin
