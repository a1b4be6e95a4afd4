// Internal header: not installed, not part of the library's interface.
#pragma once

#include "navigation/AnchorBar.h"

#include <QtWidgets/QFrame>

class QHBoxLayout;
class QLabel;

namespace Tovalin {

// One entry of CAnchorBar: a dot and a title, 36 pixels high.
class CAnchor : public QFrame
{
    Q_OBJECT
public:
    CAnchor(AnchorLevel level, QWidget *parent);

    AnchorLevel level() const { return m_level; }
    void setIndexes(int first, int second);
    int firstIndex() const { return m_firstIndex; }
    int secondIndex() const { return m_secondIndex; }
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    void setPackUp(bool packUp);
    void setDisabledFlag(bool disabled);
    bool isDisabledFlag() const { return m_disabled; }
    bool isSelected() const { return m_selected; }
    // Marks the anchor selected and lets it report so, as a click would.
    void select();
    void deselect();
    // Sizes the anchor and its title for a bar of the given width.
    void fitToWidth(int barWidth);

    // The look of an anchor at rest (not selected, hovered or pressed). The
    // bar carries it once for all its anchors; an anchor sets a sheet of its
    // own only while its state differs, as a sheet per widget costs a style
    // of its own each.
    static QString restingStyleSheet();

    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }

signals:
    void selectAchor(AnchorLevel anchorLevel, int nFirstIndex, int nSecondIndex);
    void loadStyle();

public slots:
    void on_LoadStateStyle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTitle();
    void applyTitleAlignment();
    void stateChanged();

    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    int m_firstIndex = -1;
    int m_secondIndex = -1;
    AnchorLevel m_level;
    bool m_hover = false;
    bool m_pressed = false;
    bool m_selected = false;
    bool m_disabled = false;
    bool m_packUp = false;
    bool m_justDeselected = false;
    QString m_title;
};

} // namespace Tovalin
