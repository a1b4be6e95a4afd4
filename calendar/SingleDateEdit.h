#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

class QHBoxLayout;
class QSpacerItem;

namespace Tovalin {

class CIconPushButton;
class SeDateEdit;

// One nullable date editor framed as a themed input box with a calendar
// button ("iconButton") and, while the mouse is over a filled field, a
// clear button ("clearButton"). It opens no calendar itself: a click into
// the text or on the calendar button raises LineContentClicked.
class TOVALIN_EXPORT SingleDateEdit : public CCustomBoderEdit
{
    Q_OBJECT
public:
    explicit SingleDateEdit(QWidget *parent = nullptr);
    ~SingleDateEdit() override;

    SeDateEdit *DateEdit() const;
    CIconPushButton *IconPushButton() const;
    // Null while the editor is empty.
    QDate GetDate() const;
    void SetDate(QDate date);
    void SetDateTime(QDateTime dateTime);
    bool IsDateEditEmpty() const;
    // Freezes the editor (no focus, read-only) while a calendar is open.
    void ClearAllFocus();
    void resetAllFocus();
    // Removes both buttons for good.
    void deleteClearBtn();

    static QString defaultPlaceholderText();

signals:
    void IconButtonClicked();
    void SingleDateChange(QDate dt);
    void LineContentClicked();
    void LineContentsClear();

public slots:
    void ClearContent();
    // For fields built afterwards.
    static void setDefaultPlaceholderText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitWidget();

    CIconPushButton *m_pIconButton = nullptr;
    CIconPushButton *m_pClearButton = nullptr;
    SeDateEdit *m_pDateEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QSpacerItem *m_pSpacer = nullptr;

    static QString m_placeholderText;
};

} // namespace Tovalin
