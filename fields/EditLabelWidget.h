#pragma once

#include "foundation/Global.h"
#include "widgets/Frame.h"

class QHBoxLayout;

namespace Tovalin {

class CDashedPushButton;
class CLabel;
class CLabelWidget;
class CLineEdit;

// Adds one tag in place: a dashed "add" button that turns into an edit of
// its size; finishing the edit shows the text as a label chip in the same
// place or, in signal mode, hands it to the host and brings the button back.
// Escape, or leaving an empty edit, cancels.
class TOVALIN_EXPORT CEditLabelWidget : public CFrame
{
    Q_OBJECT
public:
    enum EditLabelWidgetHeightType { EditLabelWidgetMedium = 0, EditLabelWidgetLarge = 1 };
    Q_ENUM(EditLabelWidgetHeightType)

    explicit CEditLabelWidget(QWidget *parent = nullptr);
    ~CEditLabelWidget() override;

    void setAddButtonText(const QString &text);
    // On: a finished edit emits showLabelWidget instead of making the chip.
    void setEditFinishSignalEnable(bool on);
    void setHeightType(EditLabelWidgetHeightType type);
    CLabelWidget *getLabelWidget() const { return m_labelWidget; }

signals:
    void showLabelWidget(QString labelText);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onAddBtnClicked(bool checked);

private:
    void retranslate();
    void fitButton();
    void backToButton();
    void finishEdit();

    CDashedPushButton *m_addBtn = nullptr;
    CLineEdit *m_lineEdit = nullptr;
    CLabelWidget *m_labelWidget = nullptr;
    CLabel *m_addBtnLabel = nullptr;
    QHBoxLayout *m_btnLayout = nullptr;
    bool m_labelMade = false;
    bool m_editFinishSignal = false;
};

} // namespace Tovalin
