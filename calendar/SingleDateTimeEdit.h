#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

class QHBoxLayout;
class QSpacerItem;

namespace Tovalin {

class CIconPushButton;
class SeDateTimeEdit;

// One nullable date-time editor framed as a themed input box with a
// calendar button ("iconButton") and, while the mouse is over a filled
// field, a clear button ("clearButton"). It opens no calendar itself: a
// click into the text or on the calendar button raises LineContentClicked.
class TOVALIN_EXPORT SingleDateTimeEdit : public CCustomBoderEdit
{
    Q_OBJECT
public:
    explicit SingleDateTimeEdit(QWidget *parent = nullptr);
    ~SingleDateTimeEdit() override;

    SeDateTimeEdit *DateTimeEdit() const;
    CIconPushButton *IconPushButton() const;
    // Null while the editor is empty.
    QDateTime GetDateTime() const;
    QDate GetDate() const;
    // An invalid date-time is refused: the editor shows its stored value again.
    void SetDateTime(QDateTime dateTime);
    // An invalid date empties the field.
    void SetDate(QDate date);
    void SetTime(const QTime &time);
    // Freezes the editor (no focus, read-only) while a calendar is open.
    void ClearAllFocus();
    void resetAllFocus();

    static QString defaultPlaceholderText();

signals:
    void IconButtonClicked();
    void SingleDateTimeChange(QDateTime dt);
    void LineContentClicked();
    void LineContentsClear();

public slots:
    void ClearContent();
    // Removes both buttons for good.
    void deleteClearBtn();
    bool CurTimeIsEmpty();
    // For fields built afterwards.
    static void setDefaultPlaceholderText(QString text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitWidget();

    CIconPushButton *m_pIconButton = nullptr;
    CIconPushButton *m_pClearButton = nullptr;
    SeDateTimeEdit *m_pDateTimeEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QSpacerItem *m_pSpacer = nullptr;

    static QString m_placeholderText;
};

} // namespace Tovalin
