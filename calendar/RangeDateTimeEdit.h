#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtCore/QDateTime>

class QHBoxLayout;

namespace Tovalin {

class CIconPushButton;
class CLabel;
class SeDateTimeEdit;

// A begin and an end date-time editor joined by "-" ("connectLabel"),
// framed as one themed input box with a calendar and a clear button. The
// stored pair is the last accepted range, which CheckInputDate brings back
// when the typed range is reversed. Left and Right hop between the editors.
class TOVALIN_EXPORT RangeDateTimeEdit : public CCustomBoderEdit
{
    Q_OBJECT
public:
    explicit RangeDateTimeEdit(QWidget *parent = nullptr);
    ~RangeDateTimeEdit() override;

    SeDateTimeEdit *BeginDateTimeEdit() const;
    SeDateTimeEdit *EndDateTimeEdit() const;
    CIconPushButton *IconPushButton() const;
    // Null while the editor is empty.
    QDateTime GetBeginDateTime() const;
    QDateTime GetEndDateTime() const;
    // An invalid date-time is refused: the editor shows its stored value again.
    void SetBeginDateTime(QDateTime dateTime);
    void SetEndDateTime(QDateTime dateTime);
    bool IsBeginDateTimeEditEmpty() const;
    bool IsEndDateTimeEditEmpty() const;
    void SetConnectLabelShow(bool show);
    void SetDateReadOnly(bool readOnly);
    void ClearAllFocus();
    void resetAllFocus();
    // Removes both buttons for good.
    void deleteClearBtn();

    static QString defaultBeginPlaceholderText();
    static QString defaultEndPlaceholderText();
    // For fields built afterwards.
    static void setDefaultPlaceholderText(const QString &begin, const QString &end);

signals:
    void IconButtonClicked();
    void DateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void LineContentClicked();
    void LineContentsClear();

public slots:
    void BeginDateTimeChanged(const QDateTime &dateTime);
    void EndDateTimeChanged(const QDateTime &dateTime);
    void ClearContent();
    // False, re-emitting the stored pair, when the end lies before the begin.
    bool CheckInputDate();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitWidget();
    SeDateTimeEdit *makeEditor(const QString &placeholder);

    CIconPushButton *m_pIconButton = nullptr;
    CIconPushButton *m_pClearButton = nullptr;
    CLabel *m_pConnectLabel = nullptr;
    SeDateTimeEdit *m_pBeginEdit = nullptr;
    SeDateTimeEdit *m_pEndEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QDateTime m_beginDateTime;
    QDateTime m_endDateTime;

    static QString m_beginPlaceholder;
    static QString m_endPlaceholder;
};

} // namespace Tovalin
