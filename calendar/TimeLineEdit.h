#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtCore/QTime>

class QHBoxLayout;
class QSpacerItem;

namespace Tovalin {

class CIconPushButton;
class SeTimeEdit;

// One nullable time editor framed as a themed input box with a clock button
// ("iconButton") and, while the mouse is over a filled field, a clear button
// ("clearButton"). It opens nothing itself: a click into the text or on the
// clock button raises LineContentClicked.
class TOVALIN_EXPORT CTimeLineEdit : public CCustomBoderEdit
{
    Q_OBJECT
public:
    explicit CTimeLineEdit(QWidget *parent = nullptr);
    ~CTimeLineEdit() override;

    SeTimeEdit *TimeEdit() const;
    CIconPushButton *IconPushButton() const;
    // 00:00:00 while the editor is empty: IsTimeLineEditIsEmpty tells the two apart.
    QTime GetTime() const;
    // An invalid time empties the field.
    void SetTime(QTime time);
    // Freezes the editor (no focus, read-only) while a pop-up is open.
    void ClearAllFocus();
    void ResetAllFocus();

    static QString defaultPlaceholderText();
    // For fields built afterwards.
    static void setDefaultPlaceholderText(const QString &text);

signals:
    void IconButtonClicked();
    void SingleTimeChange(QTime dt);
    void LineContentClicked();
    void LineContentsClear();

public slots:
    void ClearContent();
    // Removes both buttons for good.
    void deleteClearBtn();
    bool IsTimeLineEditIsEmpty();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitWidget();

    CIconPushButton *m_pIconButton = nullptr;
    CIconPushButton *m_pClearButton = nullptr;
    SeTimeEdit *m_pTimeEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QSpacerItem *m_pSpacer = nullptr;

    static QString m_placeholderText;
};

} // namespace Tovalin
