#pragma once

#include "foundation/Global.h"

#include <QtCore/QSize>
#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

class QButtonGroup;
class QHBoxLayout;

namespace Tovalin {

class CPushButton;

// A segmented selector: a row of joined, exclusive push buttons (text items
// or icon items). The group manages their shared borders and rounded outer
// corners itself, mirrored in right-to-left layout.
class TOVALIN_EXPORT CRadioGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CRadioGroup(QWidget *parent = nullptr);

    void addItem(QString text);
    void addButton(QIcon normal, QIcon hover, QIcon pressed, QIcon checked, QIcon disabled);
    void setButtonIcon(int index, QIcon normal, QIcon hover, QIcon pressed, QIcon checked, QIcon disabled);

    // Apply to the items present now; items added later keep the defaults.
    void setButtonHeight(int height);
    void setButtonSize(const QSize &size);

    // Checks the item and reports it through buttonClicked().
    void setCheckedItem(int index);
    // The checked id, -1 when none.
    int checkedItem() const;
    void setDisabledItem(int index);
    void setEnabledItem(int index);
    // Shown when the pointer rests on a disabled text item.
    void setDisabledItemToolTips(const QString &text);

signals:
    void buttonClicked(int index);

protected slots:
    void onButtonClicked(int index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Joins a new item to the end of the row.
    void appendItem(CPushButton *item);
    void setItemStyle(int index, const QString &styleSheet);

    QButtonGroup *m_buttonGroup;
    int m_textItemHeight = 32;
    QSize m_iconItemSize = QSize(32, 32);
    QString m_disabledToolTip;
    QHBoxLayout *m_layout;
};

} // namespace Tovalin
