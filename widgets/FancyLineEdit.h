#pragma once

#include "widgets/LineEdit.h"

#include <QtGui/QPixmap>

class QMenu;

namespace Tovalin {

class CFancyLineEditPrivate;

// A line edit with an icon button inside each end. A button shows an SVG,
// emits a click signal or pops up a menu, and can fade out while the field
// is empty; the text margins make room for the visible buttons. The Left
// side is the text's start: it lies at the right end in right-to-left
// layout.
class TOVALIN_EXPORT CFancyLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget *parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonPixmap(Side side, const QString &svgPath, const QSize &size);
    QPixmap ButtonPixmap(Side side) const;
    // A button with a menu opens it instead of emitting clicks. Not owned.
    void SetButtonMenu(Side side, QMenu *menu);
    QMenu *ButtonMenu(Side side) const;
    // Tabbing onto the button opens its menu; the focus stays in the text.
    void SetMenuTabFocusTrigger(Side side, bool trigger);
    bool HasMenuTabFocusTrigger(Side side) const;
    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    // One tool tip for both buttons: the last one set.
    void SetButtonToolTip(Side side, const QString &tip);
    QString ButtonToolTip() const;
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);
    // The button fades out while the field is empty.
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;
    // Extra room at one end, and at each end.
    void SetLabelSize(Side side, int size);
    void SetMargin(int margin);
    int GetMargin() const;

    void UpdateMargins();
    void UpdateButtonPositions();

signals:
    void SignalButtonClicked(CFancyLineEdit::Side enumSide);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnCheckButtons(const QString &text);
    void OnIconClicked();

private:
    CFancyLineEditPrivate *d;
    QString m_oldText;
    QString m_buttonToolTip;
    int m_labelSize[2] = {0, 0};
    int m_margin = 0;
};

} // namespace Tovalin
