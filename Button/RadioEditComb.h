#pragma once

#include "widgets/Frame.h"

class QValidator;

namespace Tovalin {

class CLabel;
class CRadioButton;
class CValidateLineEdit;

// One labelled choice that shows itself as a radio button, as an editable
// line (to rename it in place) or as a plain label, all with the same text.
// The host keeps the selection, answering SignalSelected with SetSelected.
class TOVALIN_EXPORT CRadioEditComb : public CFrame
{
    Q_OBJECT

public:
    enum ShowOption
    {
        ShowNone = 0, // nothing chosen yet: all three parts visible
        ShowRadio = 1,
        ShowEdit = 2,
        ShowLabel = 3
    };
    Q_ENUM(ShowOption)

    explicit CRadioEditComb(QWidget *parent = nullptr);
    explicit CRadioEditComb(const QString &text, QWidget *parent = nullptr);
    CRadioEditComb(const QString &text, QWidget *parent, int leftMargin, int rightMargin);
    ~CRadioEditComb() override;

    void SetShowOption(CRadioEditComb::ShowOption option);
    CRadioEditComb::ShowOption GetShowOption() const;
    void SetLRMargins(int left, int right);
    void SetSubWidgetFixedSize(const QSize &size);

    void SetText(const QString &text);
    QString GetText() const;

    // With restyle, the object name tells style sheets the state
    // ("SelectRadioEditComb" / "RadioEditComb").
    void SetSelected(bool selected, bool restyle);
    bool IsSelected() const;
    void SetId(int id);
    int GetId() const;

    // Focus to the part shown.
    void SetFocus();
    void SetMaxLength(int length);
    const QValidator *Validator() const;
    // A bubble at the line edit, without time-out.
    void ShowTooltip(const QString &text);

signals:
    void SignalSelected(int id);
    void SignalEditingFinished();
    void SignalMousePressLabel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void OnSetSelected();
    void OnSetText(QString strText);

private:
    void setUp();
    QWidget *shownPart() const;
    void applyShownMinimumWidth();

    ShowOption m_showOption = ShowNone;
    CRadioButton *m_radioButton = nullptr;
    CValidateLineEdit *m_lineEdit = nullptr;
    CLabel *m_label = nullptr;
    QString m_text;
    int m_id = -1;
    bool m_selected = false;
    int m_leftMargin = 5;
    int m_rightMargin = 5;
};

} // namespace Tovalin
