#pragma once

#include "widgets/FancyLineEdit.h"

#include <memory>

class QGridLayout;

namespace Tovalin {

class CFilterLineEdit;

// A 30-pixel search field: a filter edit with its auto-hiding clear button
// fills the widget, with a magnifier at its start and the placeholder
// "Search". Return emits SignalSearch, also with an empty text.
class TOVALIN_EXPORT CSearchLineEdit : public CFancyLineEdit
{
    Q_OBJECT
public:
    explicit CSearchLineEdit(QWidget *parent = nullptr);
    ~CSearchLineEdit() override;

    void ClearFilterText();
    QString GetCurrentFilterText() const;
    void SetCurrentFilterText(const QString &text) const;
    bool LineEditHasFocus();
    void SetFocusToLineEdit();
    void SetMaxLineEditLength(int length);
    void SetPlaceholderText(const QString &text);
    void SetSelectContent(int start, int length);
    void SetTooltipToLineEdit(const QString &text);
    // Kept for callers; the field has no button that takes the focus.
    void SetFocusToButton();

signals:
    void SignalFilterChanged(QString);
    void SignalSearch();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        CFilterLineEdit *m_pFilterLineEdit = nullptr;
    };
    std::unique_ptr<Form> m_form;
};

} // namespace Tovalin
