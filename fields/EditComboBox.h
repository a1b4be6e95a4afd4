#pragma once

#include "fields/BaseComboBox.h"

namespace Tovalin {

class CLineEdit;

// The standard combo box with a line edit laid over its whole area: it shows
// the current row's text (read-only by default, elided with the full text
// as tooltip) and, made editable, lets the user type while the library's
// drop list stays the pop-up. It starts with no choice.
class TOVALIN_EXPORT CEditComboBox : public CBaseComboBox
{
    Q_OBJECT
public:
    explicit CEditComboBox(QWidget *parent = nullptr);
    ~CEditComboBox() override;

    virtual void setPlaceholder(const QString &text);
    QString placeholder() const;
    CLineEdit *lineEdit() const { return m_lineEdit; }
    // The line edit's read-only state; QComboBox's own editable mode stays off.
    void setEditable(bool editable);
    // On: a typed text stays when the list closes without a choice.
    void setContentUnique(bool unique) { m_contentUnique = unique; }

protected slots:
    void onIndexChanged(int index) override;
    void onItemSelect(const QModelIndex &index) override;

protected:
    void showListView() override;
    void hideListView() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initSubControl();
    QString elideText(const QString &text);
    // The text as the line edit shows it: in full when editable.
    QString shownText(const QString &text);
    bool listCheckable() const;
    void followLayoutDirection();

    bool m_resetFirstIndex = true;
    CLineEdit *m_lineEdit = nullptr;
    bool m_contentUnique = false;
};

} // namespace Tovalin
