#pragma once

#include "widgets/CustomBoderEdit.h"

#include <QtCore/QDate>

class QHBoxLayout;

namespace Tovalin {

class CIconPushButton;
class CLabel;
class SeDateEdit;

// A begin and an end date editor joined by "-" ("connectLabel"), framed as
// one themed input box with a calendar and a clear button. The stored pair
// is the last accepted range, which CheckInputDate brings back when the
// typed range is reversed. Left and Right hop between the editors.
class TOVALIN_EXPORT RangeDateEdit : public CCustomBoderEdit
{
    Q_OBJECT
public:
    explicit RangeDateEdit(QWidget *parent = nullptr);
    ~RangeDateEdit() override;

    SeDateEdit *BeginDateEdit() const;
    SeDateEdit *EndDateEdit() const;
    CIconPushButton *IconPushButton() const;
    // Null while the editor is empty.
    QDate GetBeginDate() const;
    QDate GetEndDate() const;
    void SetBeginDate(QDate date);
    void SetEndDate(QDate date);
    bool IsBeginDateEditEmpty() const;
    bool IsEndDateEditEmpty() const;
    void SetConnectLabelShow(bool show);
    void SetDateReadOnly(bool readOnly);
    void ClearAllFocus();
    void resetAllFocus();
    void deleteClearBtn();

    static QString defaultBeginPlaceholderText();
    static QString defaultEndPlaceholderText();

signals:
    void IconButtonClicked();
    void DateChanged(QDate dtBegin, QDate dtEnd);
    void LineContentClicked();
    void LineContentsClear();

public slots:
    void BeginDateChanged(const QDate &date);
    void EndDateChanged(const QDate &date);
    void ClearContent();
    // False, re-emitting the stored pair, when begin lies after end.
    bool CheckInputDate();
    static void setDefaultPlaceholderText(const QString &begin, const QString &end);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void InitWidget();
    SeDateEdit *makeEditor(const QString &placeholder);

    CIconPushButton *m_pIconButton = nullptr;
    CIconPushButton *m_pClearButton = nullptr;
    CLabel *m_pConnectLabel = nullptr;
    SeDateEdit *m_pBeginDateEdit = nullptr;
    SeDateEdit *m_pEndDateEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    QDate m_beginDate;
    QDate m_endDate;

    static QString m_beginPlaceholder;
    static QString m_endPlaceholder;
};

} // namespace Tovalin
