#pragma once

#include "charts/Slider.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStyle>

namespace Tovalin {

class CLineEdit;

// A horizontal slider with two handles on one groove and a coloured span
// between them. Handles move by mouse, arrow keys, or two small edit
// windows floating over them. The handles may cross: the span is the
// absolute difference.
class TOVALIN_EXPORT CDoubleSlider : public CSlider
{
    Q_OBJECT
public:
    explicit CDoubleSlider(QWidget *parent = nullptr);
    ~CDoubleSlider() override;

    int Range() const;
    int minRange() const;
    int maxRange() const;
    int minValue() const;
    int maxValue() const;
    void setSingleStep(int step);

    // The two value edits, for hosts and tests.
    CLineEdit *minEdit() const { return m_pMinEdit; }
    CLineEdit *maxEdit() const { return m_pMaxEdit; }

public slots:
    void setMinValue(int val);
    void setMaxValue(int val);
    void setEditVisible(bool visible = true);

signals:
    void minValueChanged(int value);
    void maxValueChanged(int value);
    void rangechanged(int range);
    void EditStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintValueLabel(QPainter *painter);

private slots:
    void onMinEditFinshed();
    void onMaxEditFinshed();
    void MinEditChanged(QString Curstring);
    void MaxEditChanged(QString Curstring);
    void redrawEdit();
    void setChangeRange(int Vmin, int Vmax);

protected:
    enum Handle { LowerHandle = 0, UpperHandle = 1, NoHandle = 2 };

private:
    int hitHandle(const QPoint &pos) const;
    QStyle::SubControl newHoverControl(const QPoint &pos);
    bool updateHoverControl(const QPoint &pos);
    void placeEdits();
    void watchWindow();
    void markOutOfRange(CLineEdit *edit, const QString &text);
    void finishEdit(CLineEdit *edit, float &value, float rangeEnd, bool upper);
    void storeValue(bool upper, float value);

protected:
    float m_fMinRange = 0;
    float m_fMaxRange = 99;
    float m_fSingleStep = 1;
    float m_fMinValue = 0;
    float m_fMaxValue = 99;
    QRect m_rectMinHandle;
    QRect m_rectMaxHandle;
    int m_iActiveHandle = NoHandle;
    QStyle::SubControl m_hoverControl = QStyle::SC_None;
    QRect m_rectHover;
    CLineEdit *m_pMaxEdit = nullptr;
    CLineEdit *m_pMinEdit = nullptr;

private:
    // The window the edits follow when it moves.
    QPointer<QWidget> m_watchedWindow;
};

} // namespace Tovalin
